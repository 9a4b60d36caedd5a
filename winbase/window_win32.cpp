// window_win32.cpp: the client size, scrolling, scroll bars and titles of the tray and picture windows
#include "winbase/window_win32.h"

#include <string.h>

void windowClientSize(HWND window, int *width, int *height)
{
    RECT client = {0, 0, 0, 0};
    GetClientRect(window, &client);
    *width = client.right;
    *height = client.bottom;
}

void scrollWindowContents(HWND window, int dx, int dy)
{
    // Pixels that could not be moved are all painted afresh: the view has
    // moved all the same.
    RECT uncovered = {0, 0, 0, 0};
    bool scrolled = ScrollWindowEx(window, dx, dy, nullptr, nullptr, nullptr, &uncovered, 0) != ERROR;
    InvalidateRect(window, scrolled ? &uncovered : nullptr, FALSE);
    UpdateWindow(window);
}

void setWindowScrollBar(HWND window, int bar, int maximum, int page, int position)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    info.nMax = maximum;
    info.nPage = page > 0 ? (UINT)page : 0;
    info.nPos = position;
    SetScrollInfo(window, bar, &info, TRUE);
}

void setWindowTitle(HWND window, const char *title)
{
    char shown[256];
    int length = GetWindowTextA(window, shown, sizeof shown);
    if (length < (int)sizeof shown - 1 && strcmp(shown, title) == 0)
        return;
    SetWindowTextA(window, title);
}
