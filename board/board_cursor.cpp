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

void showBoardCursor()
{
    if (jigsawStatus.columns <= 0 || jigsawStatus.rows <= 0 || !boardWindowOpen())
        return;
    clampCursor();
    scrollCellIntoView(boardView.cursorRow * jigsawStatus.columns + boardView.cursorCol);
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
