// screen_floor_bench_win32.cpp: the screen benchmark's floor, two plain windows doing the least of each visible answer, run by bench/screen_bench.sh under Wine
//
// The game's two windows as they are made: a tray window with a caption, a
// menu bar and a vertical scroll bar, and a picture window of its own with a
// caption and both scroll bars that is never activated by being shown or by
// a press while the tray window is in front, placed where the game's lie. Each answer does only the work the player
// sees: a press in either client fills the cell under it (and in the picture
// window sets its title, which counts the presses); Control+1..4 copies a
// whole tray page into the tray's client and sets its title; a scroll-bar
// press or a wheel notch moves the scroll box and copies the client from a
// page twice the client's height; a paint copies the page once.
// Usage: wine screen_floor_bench.exe TRAY_X TRAY_Y TRAY_W TRAY_H BOARD_X BOARD_Y BOARD_W BOARD_H CELL
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

namespace {

const int TRAYS = 4;

struct Floor {
    HWND tray, board;
    HDC pages[TRAYS + 1]; // the four tray pages, then the board's page
    int current;          // the tray shown
    int cell;
    int presses;
    int trayOffset, boardOffset;
} floorView;

// A memory page of the client's width and twice its height, in cells of eight shades of one colour, so
// that a move by a cell or a page changes the pixels.
HDC makePage(HWND window, int height, COLORREF colour)
{
    RECT client;
    GetClientRect(window, &client);
    HDC screen = GetDC(window);
    HDC page = CreateCompatibleDC(screen);
    SelectObject(page, CreateCompatibleBitmap(screen, client.right, 2 * height));
    ReleaseDC(window, screen);
    const int SHADES = 8;
    HBRUSH shades[SHADES];
    for (int i = 0; i < SHADES; i++)
        shades[i] = CreateSolidBrush(RGB(GetRValue(colour) * (i + 8) / 16, GetGValue(colour) * (i + 8) / 16,
                                         GetBValue(colour) * (i + 8) / 16));
    int cell = floorView.cell;
    for (int y = 0; y < 2 * height; y += cell)
        for (int x = 0; x < client.right; x += cell) {
            RECT r = {x, y, x + cell, y + cell};
            FillRect(page, &r, shades[(x / cell + 3 * (y / cell)) % SHADES]);
        }
    for (HBRUSH shade : shades)
        DeleteObject(shade);
    return page;
}

void copyClient(HWND window, HDC page, int offset)
{
    RECT client;
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    BitBlt(dc, 0, 0, client.right, client.bottom, page, 0, offset % (client.bottom ? client.bottom : 1), SRCCOPY);
    ReleaseDC(window, dc);
}

void fillCell(HWND window, int x, int y)
{
    int cell = floorView.cell;
    RECT r = {x / cell * cell, y / cell * cell, x / cell * cell + cell, y / cell * cell + cell};
    HDC dc = GetDC(window);
    HBRUSH brush = CreateSolidBrush(floorView.presses % 2 ? RGB(250, 240, 40) : RGB(20, 200, 220));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
}

void setTitle(HWND window, const char *format, int n)
{
    char title[80];
    snprintf(title, sizeof title, format, n);
    SetWindowTextA(window, title);
}

// A press in the trough or on an arrow moves the box a page or a cell and copies the client anew.
void scroll(HWND window, int bar, WPARAM wParam, int *offset)
{
    int step = LOWORD(wParam) == SB_PAGEDOWN || LOWORD(wParam) == SB_PAGEUP ? 10 * floorView.cell : floorView.cell;
    if (LOWORD(wParam) == SB_PAGEUP || LOWORD(wParam) == SB_LINEUP)
        step = -step;
    else if (LOWORD(wParam) != SB_PAGEDOWN && LOWORD(wParam) != SB_LINEDOWN)
        return;
    *offset = (*offset + step + 1000 * floorView.cell) % (100 * floorView.cell);
    SetScrollPos(window, bar, *offset, TRUE);
    copyClient(window, window == floorView.tray ? floorView.pages[floorView.current] : floorView.pages[TRAYS],
               *offset);
}

void paint(HWND window, HDC page, int offset)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    BitBlt(dc, 0, 0, client.right, client.bottom, page, 0, offset % (client.bottom ? client.bottom : 1), SRCCOPY);
    EndPaint(window, &ps);
}

LRESULT CALLBACK trayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Floor &f = floorView;
    switch (message) {
    case WM_PAINT:
        paint(window, f.pages[f.current], f.trayOffset);
        return 0;
    case WM_KEYDOWN:
        if (wParam >= '1' && wParam <= '4' && GetKeyState(VK_CONTROL) < 0) {
            f.current = int(wParam - '1');
            copyClient(window, f.pages[f.current], f.trayOffset);
            setTitle(window, "Floor: Tray[%d]", f.current + 1);
        }
        return 0;
    case WM_LBUTTONDOWN:
        fillCell(window, (short)LOWORD(lParam), (short)HIWORD(lParam));
        f.presses++;
        return 0;
    case WM_VSCROLL:
        scroll(window, SB_VERT, wParam, &f.trayOffset);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK boardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Floor &f = floorView;
    switch (message) {
    case WM_PAINT:
        paint(window, f.pages[TRAYS], f.boardOffset);
        return 0;
    case WM_MOUSEACTIVATE:
        return GetForegroundWindow() == f.tray ? MA_NOACTIVATE : MA_ACTIVATE;
    case WM_LBUTTONDOWN:
        fillCell(window, (short)LOWORD(lParam), (short)HIWORD(lParam));
        setTitle(window, "Floor: Picture   (%d placed)", ++f.presses);
        return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
        scroll(window, message == WM_VSCROLL ? SB_VERT : SB_HORZ, wParam, &f.boardOffset);
        return 0;
    case WM_MOUSEWHEEL:
        scroll(window, SB_VERT, (short)HIWORD(wParam) < 0 ? SB_LINEDOWN : SB_LINEUP, &f.boardOffset);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND makeWindow(const char *name, WNDPROC proc, DWORD exStyle, DWORD style, HMENU menu, const int *rect)
{
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.hbrBackground = CreateSolidBrush(RGB(204, 204, 204));
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(0);
    wc.hCursor = LoadCursorA(0, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClassA(&wc);
    HWND window = CreateWindowExA(exStyle, name, name, style, rect[0], rect[1], rect[2], rect[3], 0, menu,
                                  wc.hInstance, 0);
    // a range given to a bar the style lacks would add that bar
    SCROLLINFO si = {sizeof si, SIF_RANGE | SIF_PAGE, 0, 100 * floorView.cell, UINT(10 * floorView.cell), 0, 0};
    SetScrollInfo(window, SB_VERT, &si, FALSE);
    if (style & WS_HSCROLL)
        SetScrollInfo(window, SB_HORZ, &si, FALSE);
    return window;
}

HMENU makeMenuBar()
{
    HMENU bar = CreateMenu();
    const char *names[] = {"&File", "&Tray", "&Options", "&Help"};
    for (const char *name : names) {
        HMENU popup = CreatePopupMenu();
        AppendMenuA(popup, MF_STRING, 100, "&Item");
        AppendMenuA(bar, MF_POPUP, UINT_PTR(popup), name);
    }
    return bar;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 10) {
        fputs("usage: screen_floor_bench.exe TRAY_X TRAY_Y TRAY_W TRAY_H BOARD_X BOARD_Y BOARD_W BOARD_H CELL\n",
              stderr);
        return 2;
    }
    int rects[8];
    for (int i = 0; i < 8; i++)
        rects[i] = atoi(argv[i + 1]);
    Floor &f = floorView;
    f.cell = atoi(argv[9]) > 0 ? atoi(argv[9]) : 25;
    f.tray = makeWindow("Floor: Tray[1]", trayProc, 0, WS_OVERLAPPEDWINDOW | WS_VSCROLL, makeMenuBar(), rects);
    f.board = makeWindow("Floor: Picture", boardProc, WS_EX_NOACTIVATE,
                         WS_CAPTION | WS_THICKFRAME | WS_HSCROLL | WS_VSCROLL, 0, rects + 4);
    const COLORREF colours[TRAYS + 1] = {RGB(200, 120, 60), RGB(90, 160, 220), RGB(120, 200, 90),
                                         RGB(210, 90, 180), RGB(230, 200, 120)};
    for (int i = 0; i <= TRAYS; i++)
        f.pages[i] = makePage(i < TRAYS ? f.tray : f.board, rects[i < TRAYS ? 3 : 7], colours[i]);
    ShowWindow(f.tray, SW_SHOW);
    ShowWindow(f.board, SW_SHOWNORMAL);
    MSG msg;
    while (GetMessageA(&msg, 0, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
