// tray_cursor.cpp: the keyboard's cursor in the tray window: where it stands, how the keys move it, and the points at which its presses are made
#include <limits.h>

#include "model/status.h"
#include "trays/tray_ui.h"
#include "trays/trays.h"

static int usedSlots() { return jigsawStatus.slotsUsed[jigsawStatus.currentTray]; }

// The rows that the client area shows whole, at least 1: the cursor's row
// is kept among them, and a page key moves by as many.
static int wholeRows()
{
    int width, height;
    trayClientSize(&width, &height);
    int rows = jigsawStatus.cellSize > 0 ? height / jigsawStatus.cellSize : 1;
    return rows < 1 ? 1 : rows;
}

// Scrolls just enough for the slot's row to show whole (its top, in a
// window lower than a square).
static void keepSlotInView(int slot)
{
    const JigsawStatus &js = jigsawStatus;
    if (js.trayColumns <= 0)
        return;
    int row = slot / js.trayColumns, top = js.topRow[js.currentTray], rows = wholeRows();
    if (row < top)
        scrollTray(SCROLL_THUMB_POSITION, row);
    else if (row >= top + rows)
        scrollTray(SCROLL_THUMB_POSITION, row - rows + 1);
}

int trayCursorSlot()
{
    int used = usedSlots();
    if (used <= 0)
        return -1;
    int slot = trayView.cursorSlot;
    return slot < 0 ? 0 : slot >= used ? used - 1 : slot;
}

void showTrayCursor()
{
    TrayViewState &view = trayView;
    if (!view.cursorPlaced) {
        view.cursorSlot = jigsawStatus.selectedSlot >= 0 ? jigsawStatus.selectedSlot : 0;
        view.cursorPlaced = true;
    }
    int slot = trayCursorSlot();
    if (slot < 0)
        return;
    view.cursorSlot = slot;
    view.cursorShown = true;
    keepSlotInView(slot);
    redrawTraySlot(slot);
}

void hideTrayCursor()
{
    if (!trayView.cursorShown)
        return;
    trayView.cursorShown = false;
    redrawTraySlot(trayCursorSlot());
}

// The slot that a move from slot s reaches among the n used slots of a tray
// of c columns, with a page of p rows: a row move keeps the column, and
// none leaves the used slots.
static int movedSlot(int move, int s, int n, int c, int p)
{
    int column = s % c;
    switch (move) {
    case CURSOR_LEFT: return s > 0 ? s - 1 : s;
    case CURSOR_RIGHT: return s < n - 1 ? s + 1 : s;
    case CURSOR_UP: return s - c >= 0 ? s - c : s;
    case CURSOR_DOWN: return s + c < n ? s + c : s;
    case CURSOR_HOME: return 0;
    case CURSOR_END: return n - 1;
    // A part page goes as far as the column reaches.
    case CURSOR_PAGE_UP: return s - p * c >= 0 ? s - p * c : column;
    case CURSOR_PAGE_DOWN: return s + p * c < n ? s + p * c : column + (n - 1 - column) / c * c;
    }
    return s;
}

void moveTrayCursor(int move)
{
    if (!trayView.cursorShown) {
        showTrayCursor();
        return;
    }
    int from = trayCursorSlot();
    if (from < 0)
        return;
    int columns = jigsawStatus.trayColumns > 0 ? jigsawStatus.trayColumns : 1;
    int to = movedSlot(move, from, usedSlots(), columns, wholeRows());
    trayView.cursorSlot = to;
    // The scroll moves the old mark with the squares; it is drawn away
    // wherever it went.
    keepSlotInView(to);
    redrawTraySlot(from);
    redrawTraySlot(to);
}

bool trayCursorAt(int x, int y)
{
    int slot = trayCursorSlot(), sx, sy;
    return trayView.cursorShown && slot >= 0 && slotPosition(slot, &sx, &sy) && sx == x && sy == y;
}

bool slotPressPoint(int slot, int turn, int *x, int *y)
{
    // Far left of every square, whatever the margin: traySlotAt finds no slot.
    *x = INT_MIN / 2;
    *y = 0;
    if (slot < 0 || slot >= usedSlots())
        return false;
    // A slot in view, even in part, is pressed where it is, as the mouse
    // would; one out of view is scrolled in first.
    int sx, sy;
    if (!slotPosition(slot, &sx, &sy)) {
        keepSlotInView(slot);
        if (!slotPosition(slot, &sx, &sy))
            return false;
    }
    int side = jigsawStatus.cellSize, half = jigsawStatus.halfCell;
    int left = sx + half / 2, right = sx + half + (side - half) / 2;
    int upper = sy + half / 2, lower = sy + half + (side - half) / 2;
    switch (turn) {
    case 1: *x = right, *y = upper; break;
    case 3: *x = left, *y = upper; break;
    case 2: *x = left, *y = lower; break;
    default: *x = sx + half, *y = sy + half; break;
    }
    return true;
}
