// create_dialogs.cpp: the create dialogs' decisions and texts, kept apart from the dialog procedures
#include "app/create_dialogs.h"

#include <string.h>

#include "imaging/picture.h"
#include "imaging/scaling.h"

#include "model/grid.h"
#include "model/limits.h"
#include "model/status.h"
#include "texts/format.h"
#include "texts/message_table.h"

// Steps count from the stored piece size, not from the thumb: at 40, a line down asks for 41 and a
// page up for 30. The result is not held to the slider's range here, so a page up from 5 asks for
// -5. On false, requested is left unwritten.
bool sliderRequest(int code, int position, int pieceSize, int *requested)
{
    switch (code) {
    case SCROLL_LINE_UP: *requested = pieceSize - 1; return true;
    case SCROLL_LINE_DOWN: *requested = pieceSize + 1; return true;
    case SCROLL_PAGE_UP: *requested = pieceSize - 10; return true;
    case SCROLL_PAGE_DOWN: *requested = pieceSize + 10; return true;
    case SCROLL_THUMB_POSITION:
    // The mask keeps the low 16 bits, so a position that arrived sign-extended as -1 is read as
    // 65535.
    case SCROLL_THUMB_TRACK: *requested = position & 0xFFFF; return true;
    case SCROLL_TOP: *requested = PIECE_SIZE_MIN; return true;
    case SCROLL_BOTTOM: *requested = PIECE_SIZE_MAX; return true;
    default: return false;
    }
}

SizeRefresh sizeRefreshFor(int change)
{
    SizeRefresh refresh;
    // A change that is neither GRID_UNCHANGED nor GRID_CHANGED moves the thumb alone.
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
    if (createView.choice == PICTURE_FIT_BOARD)
        formatText("%p%i x %i = %i pieces, picture %i x %i", text, CREATE_TEXT_CAPACITY, js.columns, js.rows,
                   js.pieceCount, js.pictureWidth, js.pictureHeight);
    else
        formatText("%p%i x %i = %i pieces", text, CREATE_TEXT_CAPACITY, js.columns, js.rows, js.pieceCount);
}

CreateView createView;

int defaultPictureChoice(int width, int height, int boardWidth, int boardHeight, bool asCopiedOffered)
{
    // One side too long is enough: on an 800 x 600 board, a 700 x 650 picture is fitted. A picture
    // of exactly the board's size still counts as fitting.
    if (!asCopiedOffered || width > boardWidth || height > boardHeight)
        return PICTURE_FIT_BOARD;
    return PICTURE_AS_COPIED;
}

int startPictureChoice(int boardWidth, int boardHeight, bool asCopiedOffered)
{
    const JigsawStatus &js = jigsawStatus;
    createView.boardWidth = boardWidth;
    createView.boardHeight = boardHeight;
    createView.asCopiedOffered = asCopiedOffered;
    // The view describes the picture as taken before choosePictureSize runs, because that call
    // reads these fields and leaves them standing if memory runs out. An earlier copiedPicture is
    // overwritten unfreed, so endPictureChoice must have closed the previous choice.
    createView.choice = PICTURE_AS_COPIED;
    createView.copiedPicture = nullptr;
    createView.copiedWidth = js.pictureWidth;
    createView.copiedHeight = js.pictureHeight;
    return choosePictureSize(defaultPictureChoice(js.pictureWidth, js.pictureHeight, boardWidth, boardHeight,
                                                  asCopiedOffered));
}

// The picture as taken, reduced to the board's fit into a new block whose
// row padding is zero, as a captured picture's is, so that one cut always
// writes the same file.
static BlockHandle fittedPicture(BlockHandle copied, int W, int H, PictureSides sides)
{
    BlockHandle fitted = createPictureBlock(sides.width, sides.height);
    if (!fitted)
        return nullptr;
    uint8_t *target = pictureBits(lockBlock(fitted));
    memset(target, 0, (size_t)(pictureStride(sides.width) * sides.height));
    reducePixels(pictureBits(lockBlock(copied)), W, H, target, sides.width, sides.height);
    unlockBlock(copied);
    unlockBlock(fitted);
    return fitted;
}

int choosePictureSize(int choice)
{
    JigsawStatus &js = jigsawStatus;
    CreateView &v = createView;
    // Reduction starts from the picture as taken, even while a fitted one is in use, so switching
    // back and forth loses no detail.
    BlockHandle copied = v.copiedPicture ? v.copiedPicture : pictureHandle;
    PictureSides sides = {v.copiedWidth, v.copiedHeight};
    if (choice == PICTURE_FIT_BOARD)
        sides = sidesToFit(v.copiedWidth, v.copiedHeight, v.boardWidth, v.boardHeight);
    BlockHandle chosen = copied;
    // Equal sides need no second block: the picture taken then serves for either choice.
    if (sides.width != v.copiedWidth || sides.height != v.copiedHeight) {
        chosen = fittedPicture(copied, v.copiedWidth, v.copiedHeight, sides);
        if (!chosen)
            return MSG_NO_MEMORY;
    }
    // Only a previously fitted picture is freed, and only once the new one exists, so a failure
    // above changes nothing.
    if (pictureHandle != copied)
        freeBlock(pictureHandle);
    pictureHandle = chosen;
    // Non-null means two blocks are owned, this one and pictureHandle; null means pictureHandle is
    // the only one.
    v.copiedPicture = chosen == copied ? nullptr : copied;
    js.pictureWidth = sides.width;
    js.pictureHeight = sides.height;
    v.choice = choice;
    return MSG_NONE;
}

void endPictureChoice()
{
    if (createView.copiedPicture)
        freeBlock(createView.copiedPicture);
    // Zeroing also clears asCopiedOffered, which has to be set again before the next dialog.
    memset(&createView, 0, sizeof createView);
}
