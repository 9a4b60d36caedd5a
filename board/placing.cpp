// placing.cpp: a click on the board, placing the selected piece in its cell, the automatic save and the last piece
#include <stdint.h>

#include "board/board.h"
#include "board/board_ui.h"
#include "model/datafile.h"
#include "model/status.h"
#include "trays/trays.h"

int nextCell = -1;

#define AUTOSAVE_EVERY 20

void boardClick(int x, int y)
{
    const JigsawStatus &js = jigsawStatus;
    if (js.selectedSlot == -1)
        return;
    if (js.pictureWidth <= 0 || js.pictureHeight <= 0) {
        boardSqueak();
        return;
    }
    // The cell comes from the picture's proportions, not from the squares;
    // the divisions truncate toward zero.
    int64_t col = (int64_t)js.columns * ((int64_t)x + js.boardScrollX) / js.pictureWidth;
    int64_t row = (int64_t)js.rows * ((int64_t)y + js.boardScrollY) / js.pictureHeight;
    if (col >= 0 && col < js.columns && row >= 0 && row < js.rows)
        placePiece((int)col, (int)row);
    else
        boardSqueak();
}

void placePiece(int col, int row)
{
    JigsawStatus &js = jigsawStatus;
    int cell = row * js.columns + col;
    nextCell = cell;
    int piece = selectedPiece();
    if (piece < 0 || piece != cell) {
        boardSqueak();
        return;
    }
    lockPieceTable(true);
    bool turned = pieceRecord(piece)->orientation != 0;
    lockPieceTable(false);
    if (turned) {
        boardSqueak();
        return;
    }
    removeSelectedPiece();
    lockPieceTable(true);
    pieceRecord(piece)->placed = 1;
    int x, y;
    if (cellPosition(col, row, &x, &y))
        drawBoardCell(piece, x, y, CELL_PLACED);
    lockPieceTable(false);
    nextCell++;
    js.piecesPlaced++;
    boardShowProgress();
    bool last = js.piecesPlaced >= js.pieceCount;
    if ((js.piecesPlaced % AUTOSAVE_EVERY == 0 || last) && !saveJigsaw(dataFileName))
        boardAutosaveFailed();
    if (last)
        boardJigsawComplete();
}

void placeAtNextCell()
{
    const JigsawStatus &js = jigsawStatus;
    if (js.selectedSlot == -1)
        return;
    if (nextCell < 0 || js.columns <= 0) {
        boardSqueak();
        return;
    }
    placePiece(nextCell % js.columns, nextCell / js.columns);
}
