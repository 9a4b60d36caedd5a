// tray_window_win32.h: the tray window's handlers of paint, scrolling and button presses
#ifndef VEXTARI_TRAYS_TRAY_WINDOW_WIN32_H
#define VEXTARI_TRAYS_TRAY_WINDOW_WIN32_H

#include <windows.h>

// Each does nothing while no jigsaw is open; the paint then returns false and
// leaves the message to the default procedure.
bool trayPaint(HWND window);
void trayVerticalScroll(WPARAM wParam);
void trayLeftButton(LPARAM lParam);
void trayMouseMove(LPARAM lParam);
void trayRightButton(LPARAM lParam);
void trayDoubleClick();

#endif
