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
    boardView.redrawCursor = 0;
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
    // One sweep from the cursor to the last visible cell and on from the
    // first back to the cursor: a page's cells are found without scanning
    // the drawn ones again for every cell.
    int across = firstCol < 0 || firstRow < 0 ? 0 : lastCol - firstCol + 1;
    int count = across ? across * (lastRow - firstRow + 1) : 0;
    int &cursor = boardView.redrawCursor;
    if (cursor < 0 || cursor >= count)
        cursor = 0;
    for (int n = 0, k = cursor; n < count; n++, k = k + 1 < count ? k + 1 : 0) {
        int piece = (firstRow + k / across) * js.columns + firstCol + k % across;
        PieceRecord *record = pieceRecord(piece);
        if (!record->boardRedraw)
            continue;
        record->boardRedraw = 0;
        visiblePosition(piece, &x, &y);
        // A picture mode that a damaged file may hold draws the cell blank.
        mode = record->placed ? CELL_PLACED
               : js.pictureMode >= CELL_BLANK && js.pictureMode <= CELL_OUTLINE ? js.pictureMode : CELL_BLANK;
        taken = piece;
        cursor = k;
        break;
    }
    if (taken < 0)
        cursor = 0;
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
