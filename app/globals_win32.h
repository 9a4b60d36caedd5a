// globals_win32.h: the windows, menus and instance of the program, beside the jigsaw's own globals
#ifndef VEXTARI_APP_GLOBALS_WIN32_H
#define VEXTARI_APP_GLOBALS_WIN32_H

#include <windows.h>

#include "model/status.h"

extern HWND mainWindow;
extern HWND pictureWindow;
extern HWND helpWindow;
extern HINSTANCE appInstance;
extern HMENU fileMenu;
extern HMENU trayMenu;
extern HMENU modeMenu;
extern HMENU helpMenu;

#endif
