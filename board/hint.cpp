// hint.cpp: where the selected piece goes: the board scrolled to its cell and the cell marked for a moment
#include <stdint.h>

#include "board/board.h"
#include "board/board_ui.h"
#include "model/status.h"
#include "texts/refusals.h"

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

static void scrollToCell(int piece)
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
    scrollToCell(piece);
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
