// board_ui_win32.cpp: the board's window calls on the real picture window: scrolling, scroll bars, drawing cells, feedback
#include <windows.h>

#include "board/board.h"
#include "board/board_ui.h"
#include "board/ghost_win32.h"
#include "imaging/idle_page_win32.h"
#include "imaging/piece_drawing_win32.h"
#include "imaging/schemes.h"
#include "messages/feedback_win32.h"
#include "model/outline.h"
#include "winbase/status_win32.h"
#include "winbase/window_win32.h"

bool boardWindowOpen() { return pictureWindow != nullptr; }

void boardClientSize(int *width, int *height) { windowClientSize(pictureWindow, width, height); }

void boardInvalidateAll() { InvalidateRect(pictureWindow, nullptr, FALSE); }

void boardScrollPixels(bool vertical, int distance)
{
    // The ghost's pixels would move with the board's and its saved
    // background would go back to the wrong place: it is hidden first and
    // shown again at the next mouse move.
    trackGhost(0, 0, false);
    scrollWindowContents(pictureWindow, vertical ? 0 : distance, vertical ? distance : 0);
}

int boardScrollBarPosition(bool vertical) { return GetScrollPos(pictureWindow, vertical ? SB_VERT : SB_HORZ); }

void boardSetScrollBar(bool vertical, int maximum, int page, int position)
{
    setWindowScrollBar(pictureWindow, vertical ? SB_VERT : SB_HORZ, maximum, page, position);
}

// The outline of piece's cell at (x, y) with the pen and brush selected, in
// the home orientation: the rotation is not applied.
static void drawCellOutline(HDC dc, int piece, int x, int y)
{
    int side = jigsawStatus.cellSize;
    PieceOutline *outline = preparePieceOutline(piece, side, side, false);
    POINT points[OUTLINE_MAX_POINTS];
    for (int i = 0; i < outline->pointCount; i++) {
        points[i].x = outline->points[i].x + x;
        points[i].y = outline->points[i].y + y;
    }
    Polygon(dc, points, outline->pointCount);
}

void boardPaintCell(int piece, int x, int y, int mode)
{
    int side = jigsawStatus.cellSize;
    RECT cell = {x, y, x + side, y + side};
    // In an idle pass the cell goes to the board's page, whose pass keeps
    // the ghost hidden; otherwise straight to the window.
    IdlePage *page = idlePageFor(&boardPage, cell);
    GhostCover cover = page ? GhostCover{false, 0, 0, -1} : hideGhostOver(cell);
    HDC dc = page ? page->memory.dc : GetDC(pictureWindow);
    if (mode == CELL_PLACED && page) {
        drawPieceOnPage(piece, dc, page->pixels, x, y, side, side, false, nullptr);
    } else if (mode == CELL_PLACED) {
        drawPiece(piece, dc, x, y, side, side, false, nullptr);
    } else {
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        if (mode == CELL_CENTRE_MARK) {
            int h = side / 2;
            Rectangle(dc, x + h - 3, y + h - 3, x + h + 4, y + h + 4);
        } else {
            drawCellOutline(dc, piece, x, y);
        }
        SelectObject(dc, oldBrush);
    }
    if (!page)
        ReleaseDC(pictureWindow, dc);
    showGhostAgain(cover);
}

void boardSqueak() { playSqueak(); }

void boardShowCursor(int x, int y, bool shown)
{
    trackGhost(0, 0, false);
    if (shown)
        paintCursorGhost(x, y, selectedPiece());
}

// The hint's outline is this wide, and its square reaches this far beyond
// the cell's on every side.
#define HINT_PEN_WIDTH 3
#define HINT_REACH 2

// The hint's square: the cell's, and what the wide pen draws beyond it.
static RECT hintSquare(int x, int y)
{
    int side = jigsawStatus.cellSize;
    return {x - HINT_REACH, y - HINT_REACH, x + side + HINT_REACH, y + side + HINT_REACH};
}

void boardMarkHint(int piece, int x, int y)
{
    GhostCover cover = hideGhostOver(hintSquare(x, y));
    HDC dc = GetDC(pictureWindow);
    HPEN pen = CreatePen(PS_SOLID, HINT_PEN_WIDTH, hintColour(jigsawStatus.colourScheme));
    if (dc && pen) {
        HGDIOBJ oldPen = SelectObject(dc, pen);
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        drawCellOutline(dc, piece, x, y);
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
    }
    if (pen)
        DeleteObject(pen);
    if (dc)
        ReleaseDC(pictureWindow, dc);
    showGhostAgain(cover);
}

void boardRestoreHint(int x, int y)
{
    RECT square = hintSquare(x, y);
    InvalidateRect(pictureWindow, &square, FALSE);
}

void boardHintTimer(bool run)
{
    if (run)
        SetTimer(pictureWindow, HINT_TIMER, HINT_TICK, nullptr);
    else
        KillTimer(pictureWindow, HINT_TIMER);
}

void boardAutosaved(bool saved) { tellSave(mainWindow, saved, MSG_AUTOSAVE_FAILED, dataFileName, false); }
