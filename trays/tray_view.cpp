// tray_view.cpp: the tray window's grid: layout, hit-testing, the visible range, scrolling, selection, the title and the idle redraw
#include "model/shell_notices.h"
#include "model/status.h"
#include "texts/format.h"
#include "trays/tray_ui.h"
#include "trays/trays.h"

// Maps the current tray's slots to squares of the client area and back, using the grid that
// layoutTrayWindow computes and the tray's topRow. Scrolling and painting only mark slots with
// SLOT_REDRAW; redrawNextTraySlot then draws one marked slot per call, while selection changes
// draw at once. The grid must be laid out before slots are located, because the column count is a
// divisor.
TrayViewState trayView;

void visibleSlots(int *first, int *end)
{
    const JigsawStatus &js = jigsawStatus;
    int f = js.topRow[js.currentTray] * js.trayColumns;
    // With 4 columns, 3 visible rows, topRow 4 and 23 used slots, the range is 16 up to 28, cut to
    // 23.
    int e = f + js.trayRowsVisible * js.trayColumns;
    if (e > js.slotsUsed[js.currentTray])
        e = js.slotsUsed[js.currentTray];
    *first = f;
    *end = e;
}

bool slotPosition(int slot, int *x, int *y)
{
    const JigsawStatus &js = jigsawStatus;
    int f, e;
    visibleSlots(&f, &e);
    if (slot < f || slot >= e)
        return false;
    *x = js.trayMargin + (slot - f) % js.trayColumns * js.cellSize;
    *y = (slot - f) / js.trayColumns * js.cellSize;
    return true;
}

int traySlotAt(int x, int y, int *turn)
{
    const JigsawStatus &js = jigsawStatus;
    int s = js.cellSize;
    int dx = x - js.trayMargin;
    // Tested before dividing: -5 / 40 is 0, so a point in the left margin would otherwise count as
    // column 0.
    if (dx < 0 || dx >= s * js.trayColumns)
        return -1;
    // With squares of 40, margin 10, 4 columns and topRow 4, the point (95, 50) is column 2 of row
    // 5, slot 22.
    int slot = (y / s + js.topRow[js.currentTray]) * js.trayColumns + dx / s;
    if (slot >= js.slotsUsed[js.currentTray])
        return -1;
    if (turn)
        *turn = squareTurn(dx % s, y % s, js.halfCell);
    return slot;
}

int squareTurn(int u, int v, int half)
{
    // The lower half is tested first, so u matters only above it: with half 20, (30, 5) gives 1
    // and (30, 20) gives 2.
    return v >= half ? 2 : u < half ? 3 : 1;
}

int trayTurnAt(int x, int y)
{
    const JigsawStatus &js = jigsawStatus;
    int turn = 0;
    int slot = js.randomOrientation ? traySlotAt(x, y, &turn) : -1;
    if (slot < 0)
        return 0;
    // The value is read while the table is locked; only the resulting flag outlives the unlock.
    bool piece = (*traySlot(lockTrayTable(), js.currentTray, slot) & SLOT_PIECE_MASK) != 0;
    unlockTrayTable();
    return piece ? turn : 0;
}

void layoutTrayWindow(int flags)
{
    JigsawStatus &js = jigsawStatus;
    int s = js.cellSize;
    if (s <= 0)
        return;
    int w, h;
    trayClientSize(&w, &h);
    int columns = w / s;
    if (columns < 1)
        columns = 1;
    // A width of 170 with squares of 40 gives 4 columns and a margin of 5; a window narrower than
    // one square gets a negative margin.
    js.trayMargin = (w - s * columns) / 2;
    // Rounds up so that a partly shown last row counts: with squares of 40, height 120 gives 3
    // rows and 121 gives 4.
    int rows = (h - 1) / s + 1;
    if (rows < 1)
        rows = 1;
    // With another grid, the old top row would start at a different slot, so the view returns to
    // the top and is repainted whole.
    if (columns != js.trayColumns || rows != js.trayRowsVisible) {
        js.trayColumns = columns;
        js.trayRowsVisible = rows;
        selectSlot(-1);
        flags |= TRAY_LAYOUT_REPAINT | TRAY_LAYOUT_TOP;
    }
    // Rounds up: 23 used slots in 4 columns take 6 rows.
    js.trayRowsUsed = (js.slotsUsed[js.currentTray] + js.trayColumns - 1) / js.trayColumns;
    if (flags & TRAY_LAYOUT_TOP)
        js.topRow[js.currentTray] = 0;
    // A new title and a new page (a tray switch, the start): the frame is
    // drawn once for both, with the page.
    bool held = (flags & TRAY_LAYOUT_TITLE) && (flags & TRAY_LAYOUT_REPAINT) && trayHoldDrawing();
    if (flags & TRAY_LAYOUT_TITLE)
        updateTrayTitle();
    if (flags & TRAY_LAYOUT_REPAINT) {
        trayRepaint();
        updateTrayScrollBar();
    }
    if (held)
        trayReleaseDrawing();
}

void updateTrayScrollBar()
{
    const JigsawStatus &js = jigsawStatus;
    // A scroll bar stops at maximum - page + 1, here trayRowsUsed - 1, so even the last row can
    // come to the top. With 3 visible and 6 used rows the maximum is 7 and the last position 5,
    // the limit scrollTray keeps too.
    traySetScrollBar(js.trayRowsVisible + js.trayRowsUsed - 2, js.trayRowsVisible, js.topRow[js.currentTray]);
}

void scrollTray(int code, int thumb)
{
    JigsawStatus &js = jigsawStatus;
    int t = js.topRow[js.currentTray], v = js.trayRowsVisible, top;
    switch (code) {
    case SCROLL_LINE_UP: top = t - 1; break;
    case SCROLL_LINE_DOWN: top = t + 1; break;
    // A page keeps one row of the old view; with a single visible row that step would be 0, so it
    // moves by one row.
    case SCROLL_PAGE_UP: top = v < 2 ? t - 1 : t - (v - 1); break;
    case SCROLL_PAGE_DOWN: top = v < 2 ? t + 1 : t + (v - 1); break;
    case SCROLL_THUMB_POSITION:
    case SCROLL_THUMB_TRACK: top = thumb; break;
    case SCROLL_TOP: top = 0; break;
    case SCROLL_BOTTOM: top = js.trayRowsUsed - 1; break;
    default: return;
    }
    int last = js.trayRowsUsed - 1 > 0 ? js.trayRowsUsed - 1 : 0;
    if (top > last)
        top = last;
    if (top < 0)
        top = 0;
    if (top != trayScrollPosition()) {
        // Must be set before the contents scroll: the paint that follows marks slots through
        // visibleSlots, which reads topRow. Going from row 2 to row 5 with squares of 40 scrolls
        // by -120, upwards.
        js.topRow[js.currentTray] = top;
        // What stays visible moves with the contents; only the uncovered
        // strip is painted, and so marked.
        trayScrollContents((t - top) * js.cellSize);
    }
    updateTrayScrollBar();
}

void markTraySlots(const TrayRect &rect)
{
    int s = jigsawStatus.cellSize, f, e;
    visibleSlots(&f, &e);
    TraySlot *base = lockTrayTable();
    for (int slot = f; slot < e; slot++) {
        int x = 0, y = 0;
        slotPosition(slot, &x, &y);
        // Strict comparisons, so a square that merely touches the rectangle's edge is not marked.
        if (x < rect.right && x + s > rect.left && y < rect.bottom && y + s > rect.top)
            *traySlot(base, jigsawStatus.currentTray, slot) |= SLOT_REDRAW;
    }
    unlockTrayTable();
}

// Clears the mark of a visible slot and draws it.
static void drawSlotNow(TraySlot *base, int slot, bool highlighted)
{
    int x, y;
    // A slot out of view keeps its mark and is not drawn.
    if (!slotPosition(slot, &x, &y))
        return;
    TraySlot *value = traySlot(base, jigsawStatus.currentTray, slot);
    *value &= SLOT_PIECE_MASK;
    drawTraySlot(*value - 1, x, y, highlighted);
}

void selectSlot(int slot)
{
    JigsawStatus &js = jigsawStatus;
    if (slot == js.selectedSlot)
        return;
    TraySlot *base = lockTrayTable();
    // The old highlight goes first, and selectedSlot is already -1 when the shell is told.
    if (js.selectedSlot >= 0) {
        drawSlotNow(base, js.selectedSlot, false);
        js.selectedSlot = -1;
        shellSelectionChanged();
    }
    if (slot >= 0) {
        drawSlotNow(base, slot, true);
        js.selectedSlot = slot;
    }
    unlockTrayTable();
}

void redrawTraySlot(int slot)
{
    if (slot < 0 || slot >= jigsawStatus.slotsUsed[jigsawStatus.currentTray])
        return;
    TraySlot *base = lockTrayTable();
    drawSlotNow(base, slot, slot == jigsawStatus.selectedSlot);
    unlockTrayTable();
}

void updateTrayTitle()
{
    const JigsawStatus &js = jigsawStatus;
    char title[TRAY_TITLE_CAPACITY + 1];
    if (js.transferTarget < 0)
        formatText("%pZKV: Tray[%i] to Picture", title, TRAY_TITLE_CAPACITY, js.currentTray + 1);
    else
        formatText("%pZKV: Tray[%i] to Tray[%i]", title, TRAY_TITLE_CAPACITY, js.currentTray + 1,
                   js.transferTarget + 1);
    traySetTitle(title);
}

// One sweep goes from the cursor to the end of the visible range and on from
// its start back to the cursor, so that no marked slot is left behind while
// the main loop sleeps; a sweep that finds none leaves the cursor at the end.
bool redrawNextTraySlot()
{
    if (!jigsawOpen || trayView.redrawBusy || !trayTableHandle)
        return false;
    // Makes a nested call return false until this one has finished.
    trayView.redrawBusy = true;
    int f, e;
    visibleSlots(&f, &e);
    int &cursor = trayView.trayRedrawCursor;
    // The cursor falls outside the range after a scroll, a tray change or a sweep that drew
    // nothing; the scan then restarts at the first visible slot.
    if (cursor < f || cursor >= e)
        cursor = f;
    bool drew = false;
    TraySlot *base = lockTrayTable();
    // With range 16 to 23 and cursor 20 the order is 20, 21, 22, 16 to 19; n ends it after one
    // round.
    for (int n = 0, slot = cursor; n < e - f; n++, slot = slot + 1 < e ? slot + 1 : f) {
        if (*traySlot(base, jigsawStatus.currentTray, slot) & SLOT_REDRAW) {
            // The cursor stays on the drawn slot, whose mark is now cleared, so the next call
            // passes over it unless it was marked again.
            cursor = slot;
            drawSlotNow(base, slot, slot == jigsawStatus.selectedSlot);
            drew = true;
            break;
        }
    }
    if (!drew)
        cursor = e;
    unlockTrayTable();
    trayView.redrawBusy = false;
    return drew;
}
