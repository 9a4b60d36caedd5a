// status_win32.h: the program's windows, menus and instance, the Win32 globals that lie beside the jigsaw's own
//
// Every _win32 file of every folder may include this header: it sits at the
// bottom of the house with model/status.h, and includes nothing of the
// folders above it. The globals are zero when the program starts.
#ifndef VEXTARI_WINBASE_STATUS_WIN32_H
#define VEXTARI_WINBASE_STATUS_WIN32_H

#include <windows.h>

#include "model/status.h"

// The tray window, which is the main window.
extern HWND mainWindow;
// The picture window, null when none.
extern HWND pictureWindow;
// The help picture window, null when none.
extern HWND helpWindow;
extern HINSTANCE appInstance;
// The four popups of the menu bar, null while there is none.
extern HMENU fileMenu;
extern HMENU trayMenu;
extern HMENU modeMenu;
extern HMENU helpMenu;

// Posted to the tray window when a worker's work (model/system.h) has returned.
#define WM_WORKER_DONE (WM_APP + 1)

#endif
