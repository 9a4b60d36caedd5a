// tray_ui_win32.cpp: the Win32 side of the tray window's seam: drawing a slot, the scroll bar, the title, the squeak and the full-tray box
#include <windows.h>

#include "imaging/focus_mark_win32.h"
#include "imaging/idle_page_win32.h"
#include "imaging/piece_drawing_win32.h"
#include "imaging/schemes_win32.h"
#include "messages/feedback_win32.h"
#include "trays/tray_ui.h"
#include "trays/trays.h"
#include "winbase/status_win32.h"
#include "winbase/window_win32.h"

// Carries out the tray code's requests on the main window through Win32 calls and shared helpers.
// Most functions pass a request straight on, while drawTraySlot paints one cell directly from the
// current jigsaw status.
void trayClientSize(int *width, int *height) { windowClientSize(mainWindow, width, height); }

void trayRepaint() { InvalidateRect(mainWindow, nullptr, FALSE); }

void trayScrollContents(int dy) { scrollWindowContents(mainWindow, 0, dy); }

void traySetScrollBar(int maximum, int page, int position)
{
    setWindowScrollBar(mainWindow, SB_VERT, maximum, page, position);
}

int trayScrollPosition() { return GetScrollPos(mainWindow, SB_VERT); }

void traySetTitle(const char *title) { setWindowTitle(mainWindow, title); }

// A held window draws nothing of a new title or scroll bar. A hidden one is
// not held: the end of the hold would show it.
bool trayHoldDrawing()
{
    if (!IsWindowVisible(mainWindow))
        return false;
    SendMessageA(mainWindow, WM_SETREDRAW, FALSE, 0);
    return true;
}

// The whole window invalidated, frame too and without an erase: its next
// paint draws it once.
void trayReleaseDrawing()
{
    SendMessageA(mainWindow, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(mainWindow, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

void traySqueak() { playSqueak(); }

void trayShowFull(const char *trayNumber) { showError(mainWindow, MSG_TRAY_FULL, trayNumber); }

void drawTraySlot(int piece, int x, int y, bool highlighted)
{
    const JigsawStatus &js = jigsawStatus;
    int s = js.cellSize;
    HBRUSH trayBrush = schemeBrushes[traySchemeIndex(js.colourScheme, js.currentTray)];
    RECT square = {x, y, x + s, y + s};
    // In an idle pass the square goes to the tray window's page.
    IdlePage *page = idlePageFor(&trayPage, square);
    HDC dc = page ? page->memory.dc : GetDC(mainWindow);
    if (piece < 0) {
        FillRect(dc, &square, trayBrush);
    } else {
        HBRUSH background = highlighted ? (HBRUSH)GetStockObject(WHITE_BRUSH) : trayBrush;
        if (page)
            drawPieceOnPage(piece, dc, page->pixels, x, y, s, s, js.pieceShape != SHAPE_SQUARE, background);
        else
            drawPiece(piece, dc, x, y, s, s, js.pieceShape != SHAPE_SQUARE, background);
        if (highlighted) {
            HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
            Rectangle(dc, x, y, x + s, y + s);
            SelectObject(dc, oldBrush);
        }
    }
    // The keyboard's cursor is drawn with its square, so every drawing of
    // the slot keeps it and the next one without it takes it away.
    if (trayCursorAt(x, y))
        drawFocusMark(dc, x, y, s);
    if (!page)
        ReleaseDC(mainWindow, dc);
}
