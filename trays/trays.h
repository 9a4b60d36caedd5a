// trays.h: the tray rules and the tray window's grid
//
// The four trays hold the pieces not yet on the board; the tray window shows
// the current tray as a grid of cellSize squares, row by row. Everything here
// is portable: the few calls that reach the window (drawing a square, the
// scroll bar, the title, the squeak, the full-tray message) go through
// trays/tray_ui.h, and what the shell must hear (the Tray menu, the ghost)
// through model/shell_notices.h.
#ifndef VEXTARI_TRAYS_TRAYS_H
#define VEXTARI_TRAYS_TRAYS_H

#include "model/cursor_moves.h"
#include "model/scroll_codes.h"

// Flags of layoutTrayWindow.
#define TRAY_LAYOUT_TITLE 1   // refresh the tray window's title
#define TRAY_LAYOUT_REPAINT 2 // repaint the whole client area and set the scroll bar
#define TRAY_LAYOUT_TOP 4     // show the current tray from its first row

// Capacity of the tray window's title, characters without the NUL.
#define TRAY_TITLE_CAPACITY 200

// A rectangle of the tray window's client area, right and bottom exclusive.
struct TrayRect {
    int left, top, right, bottom;
};

// View state that is not saved with the record.
struct TrayViewState {
    int trayRedrawCursor; // the slot at which the idle redraw resumes its scan
    bool redrawBusy;      // set while the idle redraw runs
    // The keyboard's cursor: its slot of the current tray, whether it has
    // appeared yet in this run, and whether its mark is shown now.
    int cursorSlot;
    bool cursorPlaced;
    bool cursorShown;
};
extern TrayViewState trayView;

// ---- the rules

// A left button press at a client point: selects the slot under it, or in a
// transfer mode moves its piece to the target; beside every slot, a squeak.
void trayClick(int x, int y);
// A right button press at a client point: turns the piece under it by the
// quarter turns that the point in its square asks for, and draws it. Returns
// REFUSAL_NONE, or what refused the turn after its squeak (texts/refusals.h).
int turnPieceAt(int x, int y);
// Takes the selected slot's piece out of the current tray, right after it
// has been placed on the board.
void removeSelectedPiece();
// Closes the holes of one tray, keeping the order of its pieces.
void compactTray(int tray);
// Moves the piece in a slot of the current tray (or, with -1, every piece of
// it; with TRANSFER_EDGE_PIECES, every piece whose home cell lies on the
// picture's border) to the transfer target.
void transferPieces(int slot);
#define TRANSFER_EDGE_PIECES (-2)
// Whether the cell of a piece lies on the border of a grid of columns x rows:
// in its first or last column or row. A grid of one row or one column is all
// border.
bool isEdgeCell(int piece, int columns, int rows);

// ---- the view

// Makes slot (of the current tray, or -1) the selected slot and redraws the
// slots whose highlight changes.
void selectSlot(int slot);
// Recomputes the tray window's grid from its client size.
void layoutTrayWindow(int flags);
// The slot of the current tray under a client point, or -1; *turn (when
// given) receives the quarter turns that a right press there asks for.
int traySlotAt(int x, int y, int *turn);
// The quarter turns a right press at (u, v) of a square whose half side is
// half asks for: 2 in the lower half (the middle row counts as lower), else
// 3 left of the middle column and 1 from it on.
int squareTurn(int u, int v, int half);
// What a right press at a client point would turn: the quarter turns, or 0
// where it turns nothing (a jigsaw whose pieces do not turn, no slot, a hole).
int trayTurnAt(int x, int y);
// False when the slot is not visible; otherwise the top-left corner of its square.
bool slotPosition(int slot, int *x, int *y);
// The visible slots of the current tray, first up to (not including) end.
void visibleSlots(int *first, int *end);
// The vertical scroll bar's notification.
void scrollTray(int code, int thumb);
// Sets the scroll bar from the grid.
void updateTrayScrollBar();
// Marks for drawing every visible slot whose square overlaps rect.
void markTraySlots(const TrayRect &rect);
// Sets the tray window's title from the current tray and the transfer mode.
void updateTrayTitle();

// Draws a slot of the current tray again at once, when it is visible.
void redrawTraySlot(int slot);

// ---- the keyboard's cursor (tray_cursor.cpp)

// Shows the cursor's mark: the first time in a run on the selected slot, or
// on slot 0 with none, later where it was; the tray scrolls to keep it in
// view. Nothing shows while the tray has no used slot.
void showTrayCursor();
// Hides the mark (a mouse press does); the cursor keeps its slot.
void hideTrayCursor();
// Moves the cursor over the used slots, holes included, scrolling the tray
// through scrollTray to keep it in view; a hidden cursor is only shown.
void moveTrayCursor(int move);
// The cursor's slot, kept within the used slots (-1 while there are none).
int trayCursorSlot();
// Whether the square at client point (x, y) is the shown cursor's: its
// drawing carries the mark.
bool trayCursorAt(int x, int y);
// A client point of a used slot (scrolled into view when none of it shows) where a press asks for
// turn quarter turns (1, 2 or 3; 0 for the square's middle). A slot that is
// not used gives a point beside every slot, and false.
bool slotPressPoint(int slot, int turn, int *x, int *y);

// Draws the next visible slot of the current tray marked for drawing; true
// when it drew one.
bool redrawNextTraySlot();

#endif
