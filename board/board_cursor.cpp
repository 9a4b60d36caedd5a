// board_cursor.cpp: the keyboard's cursor on the board: how the keys move it, the scroll that keeps it in view, and its press
#include <stdint.h>

#include "board/board.h"
#include "board/board_ui.h"
#include "model/status.h"
#include "texts/refusals.h"

// The cursor's cell, brought within the grid (a reset may have cut fewer).
static void clampCursor()
{
    const JigsawStatus &js = jigsawStatus;
    BoardViewState &view = boardView;
    if (view.cursorCol >= js.columns)
        view.cursorCol = js.columns - 1;
    if (view.cursorRow >= js.rows)
        view.cursorRow = js.rows - 1;
    if (view.cursorCol < 0)
        view.cursorCol = 0;
    if (view.cursorRow < 0)
        view.cursorRow = 0;
}

// One axis: the offset that shows the square from 'from' to from + side
// whole (its start when it is larger than the view), or the offset as it is.
static int64_t offsetShowing(int64_t from, int64_t side, int64_t offset, int64_t view)
{
    if (from < offset || side > view)
        return from;
    if (from + side > offset + view)
        return from + side - view;
    return offset;
}

static void keepCursorInView()
{
    const JigsawStatus &js = jigsawStatus;
    lockPieceTable(true);
    const PieceRecord *piece = pieceRecord(boardView.cursorRow * js.columns + boardView.cursorCol);
    int64_t x = piece->centreX - js.halfCell, y = piece->centreY - js.halfCell;
    lockPieceTable(false);
    // Where the whole picture shows, the view stays centred.
    if (js.pictureWidth > js.boardClientWidth) {
        int64_t wanted = offsetShowing(x, js.cellSize, js.boardScrollX, js.boardClientWidth);
        if (wanted != js.boardScrollX)
            scrollBoard(false, SCROLL_THUMB_POSITION, (int)wanted);
    }
    if (js.pictureHeight > js.boardClientHeight) {
        int64_t wanted = offsetShowing(y, js.cellSize, js.boardScrollY, js.boardClientHeight);
        if (wanted != js.boardScrollY)
            scrollBoard(true, SCROLL_THUMB_POSITION, (int)wanted);
    }
}

void showBoardCursor()
{
    if (jigsawStatus.columns <= 0 || jigsawStatus.rows <= 0 || !boardWindowOpen())
        return;
    clampCursor();
    keepCursorInView();
    lockPieceTable(true);
    int x = 0, y = 0;
    bool visible = cellPosition(boardView.cursorCol, boardView.cursorRow, &x, &y);
    lockPieceTable(false);
    boardShowCursor(x, y, visible);
}

void hideBoardCursor()
{
    if (boardWindowOpen())
        boardShowCursor(0, 0, false);
}

void moveBoardCursor(int move)
{
    const JigsawStatus &js = jigsawStatus;
    BoardViewState &view = boardView;
    clampCursor();
    int page = js.pieceHeight > 0 ? js.boardClientHeight / js.pieceHeight : 1;
    if (page < 1)
        page = 1;
    switch (move) {
    case CURSOR_LEFT: view.cursorCol--; break;
    case CURSOR_RIGHT: view.cursorCol++; break;
    case CURSOR_UP: view.cursorRow--; break;
    case CURSOR_DOWN: view.cursorRow++; break;
    case CURSOR_HOME: view.cursorCol = 0; break;
    case CURSOR_END: view.cursorCol = js.columns - 1; break;
    case CURSOR_PAGE_UP: view.cursorRow -= page; break;
    case CURSOR_PAGE_DOWN: view.cursorRow += page; break;
    }
    showBoardCursor();
}

int pressBoardCursor()
{
    const JigsawStatus &js = jigsawStatus;
    if (js.columns <= 0 || js.rows <= 0)
        return REFUSAL_NONE;
    clampCursor();
    // The middle of the cell's share of the picture, the point that
    // boardClick maps back to this cell.
    int64_t px = (2 * (int64_t)boardView.cursorCol + 1) * js.pictureWidth / (2 * (int64_t)js.columns);
    int64_t py = (2 * (int64_t)boardView.cursorRow + 1) * js.pictureHeight / (2 * (int64_t)js.rows);
    int refusal = boardClick((int)(px - js.boardScrollX), (int)(py - js.boardScrollY));
    showBoardCursor();
    return refusal;
}
