// aux_windows_win32.cpp: the full-screen picture window with display-only mode, and the help picture window
#include <windows.h>

#include "app/app.h"
#include "app/globals.h"
#include "imaging/imaging_win32.h"
#include "messages/feedback_win32.h"

HWND createFullScreenWindow()
{
    HWND desktop = GetDesktopWindow();
    RECT screen;
    GetClientRect(desktop, &screen);
    return CreateWindowA("zkvFull", "", WS_POPUP, screen.left, screen.top, screen.right - screen.left,
                         screen.bottom - screen.top, mainWindow, nullptr, appInstance, nullptr);
}

bool showClipboardPicture()
{
    setBusyCursor(true);
    int captured = capturePicture(1, 30000);
    setBusyCursor(false);
    if (captured != MSG_NONE)
        return false;
    HWND full = createFullScreenWindow();
    ShowWindow(full, SW_SHOWNORMAL);
    UpdateWindow(full);
    return true;
}

static void paintFullScreen(HWND window)
{
    RECT damaged;
    paintWindowBackground(window, &damaged);
    drawPictureFitted(window);
}

// The first key or button press ends the picture; in display-only mode it
// ends the program.
static void endFullScreen(HWND window)
{
    DestroyWindow(displayOnly ? mainWindow : window);
}

LRESULT CALLBACK fullWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paintFullScreen(window);
        return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        endFullScreen(window);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK helpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}
