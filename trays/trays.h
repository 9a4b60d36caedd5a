// trays.h: the tray rules and the tray window's grid
#ifndef VEXTARI_TRAYS_TRAYS_H
#define VEXTARI_TRAYS_TRAYS_H

// Flags of layoutTrayWindow.
#define TRAY_LAYOUT_TITLE 1   // refresh the tray window's title
#define TRAY_LAYOUT_REPAINT 2 // repaint the whole client area and set the scroll bar
#define TRAY_LAYOUT_TOP 4     // show the current tray from its first row

// Takes the selected slot's piece out of the current tray, right after it
// has been placed on the board.
void removeSelectedPiece();
// Closes the holes of one tray.
void compactTray(int tray);
// Moves the piece in a slot of the current tray (or, with -1, every piece of
// it) to the transfer target.
void transferPieces(int slot);
// Makes slot (of the current tray, or -1) the selected slot and redraws the
// slots whose highlight changes.
void selectSlot(int slot);
// Recomputes the tray window's grid from its client size.
void layoutTrayWindow(int flags);

// Draws the next visible slot of the current tray marked for drawing; true
// when it drew one.
bool redrawNextTraySlot();

#endif
