// tray_window_win32.h: the tray window's handlers of paint, scrolling and button presses
#ifndef VEXTARI_APP_TRAY_WINDOW_WIN32_H
#define VEXTARI_APP_TRAY_WINDOW_WIN32_H

#include <windows.h>

// Each does nothing while no jigsaw is open; the paint then returns false and
// leaves the message to the default procedure.
bool trayPaint(HWND window);
void trayVerticalScroll(WPARAM wParam);
// A left press selects as a click does; on a piece in Normal mode it may go
// on as a drag to the board, which the tray window follows with the capture.
// While the button is held, the other presses are ignored.
void trayLeftButton(LPARAM lParam);
void trayMouseMove(LPARAM lParam);
// The end of a drag: over the board, the piece is placed as a click there
// would place it.
void trayLeftButtonUp(LPARAM lParam);
void trayCaptureLost();
void trayRightButton(WPARAM wParam, LPARAM lParam);
void trayDoubleClick();
// The cursor over the client area: over a piece that a right click would
// turn, the arrow of that turn (true); elsewhere false, and the class's.
bool traySetCursor(LPARAM lParam);
// The turn cursor that shows turns quarter turns (1, 2 or 3), or null.
HCURSOR turnCursor(int turns);

#endif
