// placing.cpp: a click on the board, placing the selected piece in its cell, the automatic save and the last piece
#include <stdint.h>

#include "board/board.h"
#include "board/board_ui.h"
#include "model/datafile.h"
#include "model/shell_notices.h"
#include "model/status.h"
#include "texts/refusals.h"
#include "trays/trays.h"

BoardViewState boardView;

#define AUTOSAVE_EVERY 20

int boardClick(int x, int y)
{
    const JigsawStatus &js = jigsawStatus;
    if (js.selectedSlot == -1)
        return REFUSAL_NOTHING_SELECTED;
    if (js.pictureWidth <= 0 || js.pictureHeight <= 0) {
        boardSqueak();
        return REFUSAL_OUTSIDE_PICTURE;
    }
    // The cell comes from the picture's proportions, not from the squares.
    // A press beside the picture hits no cell on either side: it is tested
    // before dividing, as truncation toward zero would take up to a cell's
    // width left of or above the picture for column or row 0.
    int64_t px = (int64_t)x + js.boardScrollX;
    int64_t py = (int64_t)y + js.boardScrollY;
    if (px < 0 || py < 0 || px >= js.pictureWidth || py >= js.pictureHeight) {
        boardSqueak();
        return REFUSAL_OUTSIDE_PICTURE;
    }
    int64_t col = (int64_t)js.columns * px / js.pictureWidth;
    int64_t row = (int64_t)js.rows * py / js.pictureHeight;
    if (col < js.columns && row < js.rows)
        return placePiece((int)col, (int)row);
    boardSqueak();
    return REFUSAL_OUTSIDE_PICTURE;
}

void finishAutosave()
{
    bool saved;
    if (takeBackgroundSaveResult(&saved))
        boardAutosaved(saved);
}

// The snapshot is written beside play; without one (no memory, no thread)
// the save runs in line as it always could. A save that has already
// finished is told at once.
static void startAutosave()
{
    finishAutosave();
    if (!startBackgroundSave(dataFileName))
        boardAutosaved(saveJigsaw(dataFileName));
    else if (!backgroundSaveRunning())
        finishAutosave();
}

int placePiece(int col, int row)
{
    JigsawStatus &js = jigsawStatus;
    int cell = row * js.columns + col;
    boardView.nextCell = cell;
    int piece = selectedPiece();
    if (piece < 0 || piece != cell) {
        boardSqueak();
        return piece < 0 ? REFUSAL_HOLE_SELECTED : REFUSAL_WRONG_CELL;
    }
    lockPieceTable(true);
    bool turned = pieceRecord(piece)->orientation != 0;
    lockPieceTable(false);
    if (turned) {
        boardSqueak();
        return REFUSAL_TURNED;
    }
    removeSelectedPiece();
    lockPieceTable(true);
    pieceRecord(piece)->placed = 1;
    int x, y;
    if (cellPosition(col, row, &x, &y))
        drawBoardCell(piece, x, y, CELL_PLACED);
    lockPieceTable(false);
    boardView.nextCell++;
    js.piecesPlaced++;
    shellProgressChanged();
    bool last = js.piecesPlaced >= js.pieceCount;
    if (js.piecesPlaced % AUTOSAVE_EVERY == 0 || last)
        startAutosave();
    if (last) {
        // The completion is shown over a jigsaw that is saved, or whose
        // failed save has been told.
        finishAutosave();
        shellJigsawComplete();
    }
    return REFUSAL_NONE;
}

int placeAtNextCell()
{
    const JigsawStatus &js = jigsawStatus;
    if (js.selectedSlot == -1)
        return REFUSAL_NOTHING_SELECTED;
    if (boardView.nextCell < 0 || js.columns <= 0) {
        boardSqueak();
        return REFUSAL_NO_NEXT_CELL;
    }
    return placePiece(boardView.nextCell % js.columns, boardView.nextCell / js.columns);
}
