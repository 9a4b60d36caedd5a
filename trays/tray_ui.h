// tray_ui.h: the calls through which the tray rules reach the tray window
//
// Two sides: trays/tray_ui_win32.cpp works on the real window, its scroll
// bar, title and message boxes; trays/tray_ui_host.cpp records the calls (and
// plays the window's part in scrolling) for the native tests. What the rules
// tell the shell (the Tray menu, the ghost) goes through model/shell_notices.h.
#ifndef VEXTARI_TRAYS_TRAY_UI_H
#define VEXTARI_TRAYS_TRAY_UI_H

// The tray window's client size in pixels.
void trayClientSize(int *width, int *height);
// Invalidates the whole client area without erasing it.
void trayRepaint();
// Scrolls the client area's contents down by dy pixels (up when negative),
// invalidates the strip it uncovers and updates the window at once, so that
// its paint marks the slots there.
void trayScrollContents(int dy);
// Sets the vertical scroll bar's range 0..maximum, page and position in one
// call, disabling it when nothing can be scrolled.
void traySetScrollBar(int maximum, int page, int position);
// The scroll bar's current position.
int trayScrollPosition();
void traySetTitle(const char *title);
// Holds the tray window's drawing while a layout sets its title and scroll
// bar and repaints its whole client area, so that the frame is drawn once,
// not for the title and again for the scroll bar; false, holding nothing,
// when the window is hidden.
bool trayHoldDrawing();
// Ends a hold: the whole window, frame and client, is left to one paint.
void trayReleaseDrawing();
// A refused action.
void traySqueak();
// The full-tray message with the tray's number as shown.
void trayShowFull(const char *trayNumber);
// Draws one square at (x, y) of the tray window: piece, or -1 for an empty
// square in the tray's colour; highlighted on white with a frame.
void drawTraySlot(int piece, int x, int y, bool highlighted);

#endif
