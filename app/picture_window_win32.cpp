// picture_window_win32.cpp: the picture window's procedure, a short dispatcher onto the board's rules
#include <windows.h>

#include "app/keys_win32.h"
#include "app/picture_window_win32.h"
#include "board/board.h"
#include "board/ghost_win32.h"
#include "imaging/schemes_win32.h"
#include "messages/feedback_win32.h"
#include "trays/trays.h"
#include "winbase/status_win32.h"

#define GHOST_TIMER 1
#define GHOST_TIMER_PERIOD 100

// Hides the ghost once the cursor is outside the client area; the
// keyboard's cursor stays wherever the mouse is.
static void checkCursor(HWND window)
{
    if (ghost.frame)
        return;
    POINT cursor;
    RECT client;
    if (!GetCursorPos(&cursor) || !ScreenToClient(window, &cursor) || !GetClientRect(window, &client))
        return;
    if (cursor.x < 0 || cursor.y < 0 || cursor.x >= client.right || cursor.y >= client.bottom)
        trackGhost(0, 0, false);
}

void paintBoardBackground(HWND window, RECT *out)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    *out = paint.rcPaint;
    GhostCover cover = hideGhostOver(paint.rcPaint);
    fillWindowBackground(window, dc, paint.rcPaint);
    const JigsawStatus &js = jigsawStatus;
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, -js.boardScrollX, -js.boardScrollY, js.pictureWidth - js.boardScrollX,
              js.pictureHeight - js.boardScrollY);
    SelectObject(dc, oldBrush);
    showGhostAgain(cover);
    EndPaint(window, &paint);
}

// A press on the board or its scroll bars while the tray window is in front
// is answered without activating the picture window: the focus stays with
// the tray window, and the piece is drawn or the view scrolled without both
// windows being activated in turn (the scroll hands the focus back at once)
// and both frames sent again. From another program, or on the frame or the
// caption, the press activates as usual: the window's style, which keeps a
// window manager's focus for a new window away from it, does not keep the
// player's press away.
static LRESULT mouseActivation(LPARAM lParam)
{
    int hit = LOWORD(lParam);
    bool board = hit == HTCLIENT || hit == HTVSCROLL || hit == HTHSCROLL;
    if (board && mainWindow && GetForegroundWindow() == mainWindow)
        return MA_NOACTIVATE;
    return MA_ACTIVATE;
}

static void paintBoard(HWND window)
{
    RECT update;
    paintBoardBackground(window, &update);
    markBoardCells({update.left, update.top, update.right, update.bottom});
}

LRESULT CALLBACK pictureWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    int x = (short)LOWORD(lParam), y = (short)HIWORD(lParam);
    LRESULT held;
    if (forwardedToShell(message, wParam, lParam, &held))
        return held;
    switch (message) {
    case WM_CREATE:
        // The first sizing comes before CreateWindow returns to the shell.
        pictureWindow = window;
        boardView.nextCell = -1;
        boardView.hintPiece = -1;
        SetTimer(window, GHOST_TIMER, GHOST_TIMER_PERIOD, nullptr);
        return 0;
    case WM_CLOSE:
        // The picture window has no close box, but the taskbar or Alt+F4 can
        // still ask: closing it quits the game, which saves first, rather
        // than leaving the trays without their board.
        PostMessageA(mainWindow, WM_CLOSE, 0, 0);
        return 0;
    case WM_DESTROY:
        KillTimer(window, GHOST_TIMER);
        KillTimer(window, HINT_TIMER);
        if (pictureWindow == window)
            pictureWindow = nullptr;
        return 0;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED)
            trackGhost(0, 0, false);
        else if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED)
            fitBoardToWindow();
        else
            break;
        return 0;
    case WM_ERASEBKGND:
        // The paint fills what it uncovers: an erase first would send the
        // client to the screen twice.
        return 1;
    case WM_PAINT:
        paintBoard(window);
        return 0;
    case WM_TIMER:
        if (wParam == GHOST_TIMER)
            checkCursor(window);
        else if (wParam == HINT_TIMER)
            hintTick();
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        scrollBoard(message == WM_VSCROLL, LOWORD(wParam), HIWORD(wParam));
        SetFocus(mainWindow);
        return 0;
    case WM_MOUSEWHEEL:
        // The tray window scrolls whichever window is under the cursor.
        SendMessageA(mainWindow, message, wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
        refusalCursorMoved();
        trackGhost(x, y, false);
        trackGhost(x, y, true);
        return 0;
    case WM_MOUSEACTIVATE:
        return mouseActivation(lParam);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        SetFocus(mainWindow);
        hideTrayCursor();
        showRefusal(boardClick(x, y));
        return 0;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
        SetFocus(mainWindow);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
