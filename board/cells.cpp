// cells.cpp: marking the board cells that a paint uncovers, drawing them one per idle pass, and what a cell shows
#include "board/board.h"
#include "board/board_ui.h"
#include "model/status.h"


// The window position of a cell known to lie in the visible ranges.
static void visiblePosition(int piece, int *x, int *y)
{
    const JigsawStatus &js = jigsawStatus;
    const PieceRecord *record = pieceRecord(piece);
    *x = record->centreX - js.halfCell - js.boardScrollX;
    *y = record->centreY - js.halfCell - js.boardScrollY;
}

void markBoardCells(BoardRect rect)
{
    const JigsawStatus &js = jigsawStatus;
    lockPieceTable(true);
    int firstCol, firstRow, lastCol, lastRow;
    visibleCells(&firstCol, &firstRow, &lastCol, &lastRow);
    for (int row = firstRow; row >= 0 && row <= lastRow; row++)
        for (int col = firstCol; col >= 0 && col <= lastCol; col++) {
            int piece = row * js.columns + col;
            int x, y;
            visiblePosition(piece, &x, &y);
            if (x <= rect.right && x + js.cellSize >= rect.left && y <= rect.bottom && y + js.cellSize >= rect.top)
                pieceRecord(piece)->boardRedraw = 1;
        }
    lockPieceTable(false);
}

bool redrawNextBoardCell()
{
    if (!jigsawOpen || boardView.redrawBusy || !boardWindowOpen())
        return false;
    boardView.redrawBusy = true;
    const JigsawStatus &js = jigsawStatus;
    int taken = -1, x = 0, y = 0, mode = CELL_BLANK;
    lockPieceTable(true);
    int firstCol, firstRow, lastCol, lastRow;
    visibleCells(&firstCol, &firstRow, &lastCol, &lastRow);
    for (int row = firstRow; taken < 0 && row >= 0 && row <= lastRow; row++)
        for (int col = firstCol; col >= 0 && col <= lastCol; col++) {
            int piece = row * js.columns + col;
            PieceRecord *record = pieceRecord(piece);
            if (!record->boardRedraw)
                continue;
            record->boardRedraw = 0;
            visiblePosition(piece, &x, &y);
            // A picture mode that a damaged file may hold draws the cell blank.
            mode = record->placed ? CELL_PLACED
                   : js.pictureMode >= CELL_BLANK && js.pictureMode <= CELL_OUTLINE ? js.pictureMode : CELL_BLANK;
            taken = piece;
            break;
        }
    lockPieceTable(false);
    if (taken >= 0)
        drawBoardCell(taken, x, y, mode);
    boardView.redrawBusy = false;
    return taken >= 0;
}

void drawBoardCell(int piece, int x, int y, int mode)
{
    // Blank leaves the board colour that the background paint left.
    if (mode == CELL_PLACED || mode == CELL_CENTRE_MARK || mode == CELL_OUTLINE)
        boardPaintCell(piece, x, y, mode);
}
