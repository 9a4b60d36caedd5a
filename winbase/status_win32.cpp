// status_win32.cpp: the program's windows, menus and instance
#include "winbase/status_win32.h"

#include "model/scroll_codes.h"

// Defines the shared handles and stops the build if a scroll code differs from its SB_ value, so
// either can stand for the other untranslated.
static_assert(SCROLL_LINE_UP == SB_LINEUP && SCROLL_LINE_DOWN == SB_LINEDOWN && SCROLL_PAGE_UP == SB_PAGEUP &&
                  SCROLL_PAGE_DOWN == SB_PAGEDOWN && SCROLL_THUMB_POSITION == SB_THUMBPOSITION &&
                  SCROLL_THUMB_TRACK == SB_THUMBTRACK && SCROLL_TOP == SB_TOP && SCROLL_BOTTOM == SB_BOTTOM &&
                  SCROLL_END == SB_ENDSCROLL,
              "the scroll codes are the system's");

HWND mainWindow;
HWND pictureWindow;
HWND helpWindow;
HINSTANCE appInstance;
// Destroying a menu bar destroys its attached popups too, so these handles are stale until reset
// to null.
HMENU fileMenu;
HMENU trayMenu;
HMENU modeMenu;
HMENU helpMenu;
