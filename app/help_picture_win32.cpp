// help_picture_win32.cpp: the help picture window, the whole picture scaled for the player to look at
#include <windows.h>

#include "app/help_picture_win32.h"
#include "app/jigsaws_win32.h"
#include "app/keys_win32.h"
#include "app/menus_win32.h"
#include "app/shell.h"
#include "app/window_order_win32.h"
#include "imaging/picture_drawing_win32.h"
#include "winbase/status_win32.h"

HWND createHelpWindow()
{
    RECT area = workArea();
    FrameMetrics metrics = {GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME),
                            GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CXVSCROLL)};
    WindowBox box = helpWindowBox(area.left, area.top, area.right, area.bottom, metrics);
    box = keptHelpWindowBox(box, area.left, area.top, area.right, area.bottom);
    // A popup, so that it stays above its owner whichever of the two is
    // active; never activated, so that a window manager's focus for a new
    // window goes back to the tray window, whose keys it shares.
    HWND window = CreateWindowExA(WS_EX_NOACTIVATE, "zkvHelp", "Help", WS_POPUP | WS_CAPTION | WS_SYSMENU, box.x,
                                  box.y, box.width, box.height, mainWindow, nullptr, appInstance, nullptr);
    if (window)
        acceptDroppedFiles(window);
    return window;
}

static void onHelpPictureMove(HWND window)
{
    RECT frame;
    if (IsWindowVisible(window) && GetWindowRect(window, &frame))
        helpWindowMoved(frame.left, frame.top);
}

LRESULT CALLBACK helpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT held;
    if (forwardedToShell(message, wParam, lParam, &held))
        return held;
    switch (message) {
    case WM_DESTROY:
        helpWindow = nullptr;
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            break;
        keepPictureBehindTray();
        // As the default processing would: the keys of an active help
        // picture come here, and go on to the key map.
        SetFocus(window);
        return 0;
    case WM_PAINT:
        paintHelpPicture(window);
        return 0;
    case WM_MOVE:
        // Where the player puts it, for its next opening in this run.
        onHelpPictureMove(window);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
