// full_screen_win32.cpp: the full-screen picture window with display-only mode and the completion
#include <windows.h>

#include "app/full_screen_win32.h"
#include "app/shell.h"
#include "app/system_win32.h"
#include "imaging/clipboard_win32.h"
#include "imaging/picture_drawing_win32.h"
#include "imaging/schemes_win32.h"
#include "messages/feedback_win32.h"
#include "model/limits.h"
#include "winbase/status_win32.h"

// A new full-screen picture window, hidden, owned by the tray window.
static HWND createFullScreenWindow()
{
    HWND desktop = GetDesktopWindow();
    RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    GetClientRect(desktop, &screen);
    return CreateWindowA("zkvFull", "", WS_POPUP, screen.left, screen.top, screen.right - screen.left,
                         screen.bottom - screen.top, mainWindow, nullptr, appInstance, nullptr);
}

void completeJigsaw()
{
    // Once enabled, the picture commands stay so for the rest of this jigsaw.
    EnableMenuItem(fileMenu, IDM_FULLSCREEN, MF_BYCOMMAND | MF_ENABLED);
    EnableMenuItem(fileMenu, IDM_COPY_PICTURE, MF_BYCOMMAND | MF_ENABLED);
    HWND full = createFullScreenWindow();
    ShowWindow(full, SW_SHOWNORMAL);
    UpdateWindow(full);
}

bool showClipboardPicture()
{
    setBusyCursor(true);
    int captured = capturePicture(1, DISPLAY_SIDE_MAX);
    setBusyCursor(false);
    if (captured != MSG_NONE)
        return false;
    // Without its window nothing would ever end display-only mode: the
    // program would run unseen, holding the single-copy mutex.
    HWND full = checkedCallFails(CALL_FULL_SCREEN) ? nullptr : createFullScreenWindow();
    if (!full)
        return false;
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

LRESULT CALLBACK fullScreenWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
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
