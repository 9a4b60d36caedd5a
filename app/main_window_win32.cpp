// main_window_win32.cpp: the tray window, the program's main window
#include <windows.h>

#include "app/app.h"
#include "app/globals.h"
#include "imaging/imaging_win32.h"
#include "messages/feedback_win32.h"
#include "trays/tray_window_win32.h"

static void onCreate(HWND window)
{
    centreWindow(window);
    SetWindowTextA(window, APP_TITLE);
    if (!displayOnly)
        ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    SetTimer(window, START_TIMER, 1, nullptr);
}

static void onDestroy()
{
    destroySchemeObjects();
    freeJigsawBlocks(true);
    PostQuitMessage(0);
}

void startJigsaw()
{
    KillTimer(mainWindow, START_TIMER);
    // Display-only mode shows the clipboard's picture full-screen, or ends
    // silently when there is none.
    if (displayOnly) {
        if (!showClipboardPicture())
            DestroyWindow(mainWindow);
        return;
    }
}

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        onCreate(window);
        return 0;
    case WM_DESTROY:
        onDestroy();
        return 0;
    case WM_TIMER:
        if (wParam != START_TIMER)
            break;
        startJigsaw();
        return 0;
    case WM_PAINT:
        if (!trayPaint(window))
            break;
        return 0;
    case WM_VSCROLL:
        trayVerticalScroll(wParam);
        return 0;
    case WM_LBUTTONDOWN:
        trayLeftButton(lParam);
        return 0;
    case WM_LBUTTONDBLCLK:
        trayDoubleClick();
        return 0;
    case WM_RBUTTONDOWN:
        trayRightButton(lParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
