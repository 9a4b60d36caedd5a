// tray_ui_win32.cpp: the Win32 side of the tray window's seam: drawing a slot, the scroll bar, the title, the squeak and the full-tray box
#include <windows.h>

#include "app/app_win32.h"
#include "app/globals_win32.h"
#include "board/ghost_win32.h"
#include "imaging/imaging_win32.h"
#include "messages/feedback_win32.h"
#include "trays/tray_ui.h"
#include "trays/trays.h"

void trayClientSize(int *width, int *height)
{
    RECT client = {0, 0, 0, 0};
    GetClientRect(mainWindow, &client);
    *width = client.right;
    *height = client.bottom;
}

void trayRepaint() { InvalidateRect(mainWindow, nullptr, FALSE); }

void trayScrollContents(int dy)
{
    // Pixels that could not be moved are all painted afresh.
    RECT uncovered = {};
    bool scrolled = ScrollWindowEx(mainWindow, 0, dy, nullptr, nullptr, nullptr, &uncovered, 0) != ERROR;
    InvalidateRect(mainWindow, scrolled ? &uncovered : nullptr, FALSE);
    UpdateWindow(mainWindow);
}

void traySetScrollBar(int maximum, int page, int position)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    info.nMax = maximum;
    info.nPage = (UINT)page;
    info.nPos = position;
    SetScrollInfo(mainWindow, SB_VERT, &info, TRUE);
}

int trayScrollPosition() { return GetScrollPos(mainWindow, SB_VERT); }

void traySetTitle(const char *title) { SetWindowTextA(mainWindow, title); }

void traySqueak() { playSqueak(); }

void trayShowFull(const char *trayNumber) { showError(mainWindow, MSG_TRAY_FULL, trayNumber); }

void trayRefreshMenu() { refreshTrayMenu(); }

void trayHideGhost() { trackGhost(0, 0, false); }

void drawTraySlot(int piece, int x, int y, bool highlighted)
{
    const JigsawStatus &js = jigsawStatus;
    int s = js.cellSize;
    HBRUSH trayBrush = schemeBrushes[traySchemeIndex(js.colourScheme, js.currentTray)];
    HDC dc = GetDC(mainWindow);
    if (piece < 0) {
        RECT square = {x, y, x + s, y + s};
        FillRect(dc, &square, trayBrush);
    } else {
        HBRUSH background = highlighted ? (HBRUSH)GetStockObject(WHITE_BRUSH) : trayBrush;
        drawPiece(piece, dc, x, y, s, s, js.pieceShape != SHAPE_SQUARE, background);
        if (highlighted) {
            HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
            Rectangle(dc, x, y, x + s, y + s);
            SelectObject(dc, oldBrush);
        }
    }
    ReleaseDC(mainWindow, dc);
}
