// play_keys.cpp: the play keys' table and what each does through the tray and board rules
#include "app/play_keys.h"

#include "board/board.h"
#include "model/status.h"
#include "texts/refusals.h"
#include "trays/trays.h"

static const struct {
    int key;
    PlayKey play;
} playKeys[] = {
    {KEY_LEFT, {PLAY_MOVE, CURSOR_LEFT}},
    {KEY_RIGHT, {PLAY_MOVE, CURSOR_RIGHT}},
    {KEY_UP, {PLAY_MOVE, CURSOR_UP}},
    {KEY_DOWN, {PLAY_MOVE, CURSOR_DOWN}},
    {KEY_HOME, {PLAY_MOVE, CURSOR_HOME}},
    {KEY_END, {PLAY_MOVE, CURSOR_END}},
    {KEY_PAGE_UP, {PLAY_MOVE, CURSOR_PAGE_UP}},
    {KEY_PAGE_DOWN, {PLAY_MOVE, CURSOR_PAGE_DOWN}},
    {KEY_RETURN, {PLAY_PRESS, 0}},
    {KEY_SPACE, {PLAY_PRESS, 0}},
    {KEY_TAB, {PLAY_SWITCH, 0}},
    // The quarters of a right press: upper right, upper left, lower half.
    {'E', {PLAY_TURN, 1}},
    {'Q', {PLAY_TURN, 3}},
    {'W', {PLAY_TURN, 2}},
};

PlayKey mapPlayKey(int key, bool control)
{
    if (!control)
        for (const auto &entry : playKeys)
            if (entry.key == key)
                return entry.play;
    return {PLAY_NONE, 0};
}

static void switchKeys()
{
    BoardViewState &view = boardView;
    if (view.keysOnBoard) {
        hideBoardCursor();
        view.keysOnBoard = false;
        showTrayCursor();
    } else {
        hideTrayCursor();
        view.keysOnBoard = true;
        showBoardCursor();
    }
}

// A left press on the tray cursor's slot; a hidden cursor is only shown. In
// a tray without used slots it is a press beside every slot.
static void pressTrayCursor()
{
    if (!trayView.cursorShown && trayCursorSlot() >= 0) {
        showTrayCursor();
        return;
    }
    int x, y;
    slotPressPoint(trayCursorSlot(), 0, &x, &y);
    trayClick(x, y);
}

// A right press, as the tray window takes one: the turn, then the click.
static int turnAtCursor(int turns)
{
    bool onTray = trayView.cursorShown && !boardView.keysOnBoard;
    int x, y;
    slotPressPoint(onTray ? trayCursorSlot() : jigsawStatus.selectedSlot, turns, &x, &y);
    int refusal = turnPieceAt(x, y);
    trayClick(x, y);
    // The ghost on the board shows the piece as it is turned now.
    if (boardView.keysOnBoard)
        showBoardCursor();
    return refusal;
}

int doPlayKey(PlayKey key)
{
    if (!jigsawOpen)
        return REFUSAL_NONE;
    bool onBoard = boardView.keysOnBoard;
    switch (key.action) {
    case PLAY_MOVE:
        if (onBoard)
            moveBoardCursor(key.argument);
        else
            moveTrayCursor(key.argument);
        break;
    case PLAY_SWITCH: switchKeys(); break;
    case PLAY_PRESS:
        if (onBoard)
            return pressBoardCursor();
        pressTrayCursor();
        break;
    case PLAY_TURN: return turnAtCursor(key.argument);
    }
    return REFUSAL_NONE;
}
