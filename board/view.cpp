// view.cpp: the board's scroll offsets, how they follow size changes and scroll requests, and where the cells lie
#include <stdint.h>

#include "board/board.h"
#include "board/board_ui.h"
#include "model/status.h"

// One axis of a new client size. The old offset and client size come from
// the data file, so they may hold anything: the sums are made in 64 bits and
// the clamps bring the result into range.
static int32_t fitOffset(int32_t picture, int32_t client, int32_t oldClient, int32_t oldOffset)
{
    int64_t P = picture, V = client;
    if (P <= V)
        return (int32_t)((P - V) / 2);
    if (oldOffset < 0)
        return 0;
    int64_t offset = (int64_t)oldOffset + ((int64_t)oldClient - V) / 2;
    if (offset > P - V)
        offset = P - V;
    if (offset < 0)
        offset = 0;
    return (int32_t)offset;
}

// One axis whose client size has not changed: every offset the game makes
// is kept as it is, while one that no fit or scroll could have made (a
// damaged file's, for a saved client size that matches the window) is
// brought back: centred when the picture fits, else into 0..P - V.
static int32_t settleOffset(int32_t picture, int32_t client, int32_t offset)
{
    int64_t P = picture, V = client;
    if (P <= V)
        return (int32_t)((P - V) / 2);
    if (offset < 0)
        return 0;
    return offset > P - V ? (int32_t)(P - V) : offset;
}

void fitBoardToWindow()
{
    JigsawStatus &js = jigsawStatus;
    int width, height;
    boardClientSize(&width, &height);
    if (width != js.boardClientWidth || height != js.boardClientHeight) {
        js.boardScrollX = fitOffset(js.pictureWidth, width, js.boardClientWidth, js.boardScrollX);
        js.boardScrollY = fitOffset(js.pictureHeight, height, js.boardClientHeight, js.boardScrollY);
        js.boardClientWidth = width;
        js.boardClientHeight = height;
    } else {
        js.boardScrollX = settleOffset(js.pictureWidth, width, js.boardScrollX);
        js.boardScrollY = settleOffset(js.pictureHeight, height, js.boardScrollY);
    }
    boardInvalidateAll();
    updateBoardScrollBar(true);
    updateBoardScrollBar(false);
}

void scrollBoard(bool vertical, int code, int thumb)
{
    JigsawStatus &js = jigsawStatus;
    int32_t &offset = vertical ? js.boardScrollY : js.boardScrollX;
    int64_t view = vertical ? js.boardClientHeight : js.boardClientWidth;
    int64_t picture = vertical ? js.pictureHeight : js.pictureWidth;
    int64_t line = vertical ? js.pieceHeight : js.pieceWidth;
    // Where the whole picture shows, its scroll bar is disabled and the view
    // stays centred; only the wheel asks here.
    if (picture <= view)
        return;
    int64_t o = offset;
    int64_t wanted;
    switch (code) {
    case SCROLL_LINE_UP: wanted = o - line; break;
    case SCROLL_LINE_DOWN: wanted = o + line; break;
    case SCROLL_PAGE_UP: wanted = o - view / 2; break;
    case SCROLL_PAGE_DOWN: wanted = o + view / 2; break;
    case SCROLL_THUMB_POSITION:
    case SCROLL_THUMB_TRACK: wanted = thumb; break;
    case SCROLL_TOP: wanted = 0; break;
    case SCROLL_BOTTOM: wanted = picture - view; break;
    default: return;
    }
    if (wanted < 0)
        wanted = 0;
    if (wanted > picture - view)
        wanted = picture - view;
    if (boardScrollBarPosition(vertical) == wanted)
        return;
    offset = (int32_t)wanted;
    // A move of the whole view or more uncovers the whole client area; an
    // old offset from a damaged file can be any distance away.
    int64_t distance = o - wanted;
    if (distance > view)
        distance = view;
    if (distance < -view)
        distance = -view;
    boardScrollPixels(vertical, (int)distance);
    updateBoardScrollBar(vertical);
}

// The offset along one axis that shows the square from start to start + side
// in a view of that length, moved no further than it must: a square above or
// left of the view comes to its start, one below or right of it to its end.
static int64_t offsetShowing(int64_t offset, int64_t view, int64_t start, int64_t side)
{
    if (start < offset || side > view)
        return start;
    if (start + side > offset + view)
        return start + side - view;
    return offset;
}

void scrollCellIntoView(int piece)
{
    const JigsawStatus &js = jigsawStatus;
    lockPieceTable(true);
    const PieceRecord *record = pieceRecord(piece);
    int64_t left = (int64_t)record->centreX - js.halfCell, top = (int64_t)record->centreY - js.halfCell;
    lockPieceTable(false);
    int64_t x = offsetShowing(js.boardScrollX, js.boardClientWidth, left, js.cellSize);
    int64_t y = offsetShowing(js.boardScrollY, js.boardClientHeight, top, js.cellSize);
    // The scroll keeps the offset inside the picture, and moves the pixels
    // that stay visible; where the picture fits, the view stays centred.
    if (x != js.boardScrollX)
        scrollBoard(false, SCROLL_THUMB_POSITION, (int)(x < 0 ? 0 : x > INT32_MAX ? INT32_MAX : x));
    if (y != js.boardScrollY)
        scrollBoard(true, SCROLL_THUMB_POSITION, (int)(y < 0 ? 0 : y > INT32_MAX ? INT32_MAX : y));
}

void updateBoardScrollBar(bool vertical)
{
    const JigsawStatus &js = jigsawStatus;
    if (vertical)
        boardSetScrollBar(true, js.pictureHeight - 1, js.boardClientHeight, js.boardScrollY);
    else
        boardSetScrollBar(false, js.pictureWidth - 1, js.boardClientWidth, js.boardScrollX);
}

// The first and last index along one axis whose squares reach into the
// client area, from the centres of the pieces of row 0 (columns) or of
// column 0 (rows); -1 and -1 when none does.
static void visibleRange(bool vertical, int *first, int *last)
{
    const JigsawStatus &js = jigsawStatus;
    int count = vertical ? js.rows : js.columns;
    int step = vertical ? js.columns : 1;
    int64_t scroll = vertical ? js.boardScrollY : js.boardScrollX;
    int64_t client = vertical ? js.boardClientHeight : js.boardClientWidth;
    *first = *last = -1;
    for (int i = 0; i < count; i++) {
        const PieceRecord *piece = pieceRecord(i * step);
        int64_t at = (vertical ? piece->centreY : piece->centreX) - js.halfCell - scroll;
        if (*first == -1 && at + js.cellSize > 0)
            *first = i;
        if (at >= client)
            break;
        *last = i;
    }
    // Nothing reaches into the client area: no index is handed on.
    if (*first == -1 || *last < *first)
        *first = *last = -1;
}

void visibleCells(int *firstCol, int *firstRow, int *lastCol, int *lastRow)
{
    visibleRange(false, firstCol, lastCol);
    visibleRange(true, firstRow, lastRow);
}

bool cellPosition(int col, int row, int *x, int *y)
{
    int firstCol, firstRow, lastCol, lastRow;
    visibleCells(&firstCol, &firstRow, &lastCol, &lastRow);
    if (firstCol < 0 || firstRow < 0 || col < firstCol || col > lastCol || row < firstRow || row > lastRow)
        return false;
    const JigsawStatus &js = jigsawStatus;
    const PieceRecord *piece = pieceRecord(row * js.columns + col);
    *x = piece->centreX - js.halfCell - js.boardScrollX;
    *y = piece->centreY - js.halfCell - js.boardScrollY;
    return true;
}
