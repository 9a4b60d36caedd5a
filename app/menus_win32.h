// menus_win32.h: the menu bar built in code, the Tray menu kept in step with the trays, and the windows of play on the work area
#ifndef VEXTARI_APP_MENUS_WIN32_H
#define VEXTARI_APP_MENUS_WIN32_H

#include <windows.h>

// The menu bar, the tray window's place and the picture window of a jigsaw
// just loaded; sets jigsawOpen. False when the menus or the picture window
// cannot be made: that is reported as an internal error, which ends the
// program.
bool buildJigsawWindows();
// Undoes buildJigsawWindows: clears jigsawOpen, destroys the picture and
// help picture windows and the menu bar, releases the drawing objects.
void closeJigsawWindows();
// Brings the Tray menu in line with the trays.
void refreshTrayMenu();
// The screen's work area, or the whole screen when the system cannot tell it.
RECT workArea();
// The client area that buildJigsawWindows gives the picture window on this
// screen: its share of the work area less its frame, caption and scroll bars.
void pictureClientOnScreen(int *width, int *height);

#endif
