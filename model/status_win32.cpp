// status_win32.cpp: the program's windows, menus and instance
#include "model/status_win32.h"

HWND mainWindow;
HWND pictureWindow;
HWND helpWindow;
HINSTANCE appInstance;
HMENU fileMenu;
HMENU trayMenu;
HMENU modeMenu;
HMENU helpMenu;
