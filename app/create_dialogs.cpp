// create_dialogs.cpp: the create dialogs' decisions and texts, kept apart from the dialog procedures
#include "app/create_dialogs.h"

#include "model/grid.h"
#include "model/limits.h"
#include "model/status.h"
#include "texts/format.h"

bool sliderRequest(int code, int position, int pieceSize, int *requested)
{
    switch (code) {
    case SCROLL_LINE_UP: *requested = pieceSize - 1; return true;
    case SCROLL_LINE_DOWN: *requested = pieceSize + 1; return true;
    case SCROLL_PAGE_UP: *requested = pieceSize - 10; return true;
    case SCROLL_PAGE_DOWN: *requested = pieceSize + 10; return true;
    case SCROLL_THUMB_POSITION:
    case SCROLL_THUMB_TRACK: *requested = position & 0xFFFF; return true;
    case SCROLL_TOP: *requested = PIECE_SIZE_MIN; return true;
    case SCROLL_BOTTOM: *requested = PIECE_SIZE_MAX; return true;
    default: return false;
    }
}

SizeRefresh sizeRefreshFor(int change)
{
    SizeRefresh refresh;
    refresh.moveThumb = change != GRID_UNCHANGED;
    refresh.writeTexts = change == GRID_CHANGED;
    return refresh;
}

void pictureSizeText(char *text)
{
    formatText("%pImage: %i x %i", text, CREATE_TEXT_CAPACITY, jigsawStatus.pictureWidth, jigsawStatus.pictureHeight);
}

void pieceSizeText(char *text)
{
    formatText("%pPiece: %i x %i", text, CREATE_TEXT_CAPACITY, jigsawStatus.pieceWidth, jigsawStatus.pieceHeight);
}

void gridText(char *text)
{
    const JigsawStatus &js = jigsawStatus;
    formatText("%p%i x %i = %i pieces", text, CREATE_TEXT_CAPACITY, js.columns, js.rows, js.pieceCount);
}
