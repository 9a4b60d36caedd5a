// aux_windows_win32.cpp: the full-screen picture window with display-only mode and completion, the help picture window and the About box
#include <windows.h>

#include "app/app_win32.h"
#include "app/shell.h"
#include "app/system_win32.h"
#include "board/board_ui.h"
#include "imaging/imaging_win32.h"
#include "messages/feedback_win32.h"
#include "model/limits.h"
#include "model/status_win32.h"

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
    DrawMenuBar(mainWindow);
    HWND full = createFullScreenWindow();
    ShowWindow(full, SW_SHOWNORMAL);
    UpdateWindow(full);
}

// Placing the last piece on the board ends here.
void boardJigsawComplete() { completeJigsaw(); }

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

HWND createHelpWindow()
{
    RECT area = workArea();
    FrameMetrics metrics = {GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME),
                            GetSystemMetrics(SM_CYCAPTION), GetSystemMetrics(SM_CXVSCROLL)};
    WindowBox box = helpWindowBox(area.left, area.top, area.right, area.bottom, metrics);
    // A popup, so that it stays above its owner whichever of the two is
    // active; never activated, so that a window manager's focus for a new
    // window goes back to the tray window, whose keys it shares.
    return CreateWindowExA(WS_EX_NOACTIVATE, "zkvHelp", "Help", WS_POPUP | WS_CAPTION | WS_SYSMENU, box.x, box.y,
                           box.width, box.height, mainWindow, nullptr, appInstance, nullptr);
}

LRESULT CALLBACK helpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT held;
    if (modalBoxTakes(message, lParam, &held))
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
    case WM_KEYDOWN:
        keyCommand((int)wParam);
        return 0;
    case WM_SYSCOMMAND:
        if (!openMenuFor(wParam, lParam))
            break;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Only OK (or Enter) closes the box: Esc's IDCANCEL is left alone, and it has
// no close box.
INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        centreWindow(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) != IDOK)
            break;
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    return FALSE;
}
