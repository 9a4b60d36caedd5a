// hint.cpp: where the selected piece goes: the board scrolled to its cell and the cell marked for a moment
#include <stdint.h>

#include "board/board.h"
#include "board/board_ui.h"
#include "model/status.h"
#include "texts/refusals.h"

// The hint's cell where the window shows it now, if it does.
static bool hintCellPosition(int *x, int *y)
{
    const JigsawStatus &js = jigsawStatus;
    int piece = boardView.hintPiece;
    lockPieceTable(true);
    bool shown = cellPosition(piece % js.columns, piece / js.columns, x, y);
    lockPieceTable(false);
    return shown;
}

// The marking's current step: the outline at an even step, the cell as it
// was at an odd one.
static void hintStepNow()
{
    int x, y;
    if (!hintCellPosition(&x, &y))
        return;
    if (boardView.hintStep % 2 == 0)
        boardMarkHint(boardView.hintPiece, x, y);
    else
        boardRestoreHint(x, y);
}

int showWhereItGoes()
{
    const JigsawStatus &js = jigsawStatus;
    if (js.selectedSlot < 0) {
        boardSqueak();
        return REFUSAL_NOTHING_SELECTED;
    }
    int piece = selectedPiece();
    if (piece < 0 || piece >= js.pieceCount || js.columns <= 0) {
        boardSqueak();
        return REFUSAL_HOLE_SELECTED;
    }
    // A marking still on the board goes first.
    if (boardView.hintPiece >= 0 && boardView.hintStep % 2 == 0) {
        int x, y;
        if (hintCellPosition(&x, &y))
            boardRestoreHint(x, y);
    }
    scrollCellIntoView(piece);
    boardView.hintPiece = piece;
    boardView.hintStep = 0;
    hintStepNow();
    boardHintTimer(true);
    return REFUSAL_NONE;
}

void hintTick()
{
    if (boardView.hintPiece < 0) {
        boardHintTimer(false);
        return;
    }
    boardView.hintStep++;
    hintStepNow();
    if (boardView.hintStep >= 2 * HINT_MARKS - 1) {
        boardView.hintPiece = -1;
        boardView.hintStep = 0;
        boardHintTimer(false);
    }
}
