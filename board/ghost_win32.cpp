// ghost_win32.cpp: the ghost of the selected piece that follows the mouse over the picture window
#include <windows.h>

#include "app/globals_win32.h"
#include "board/ghost_win32.h"
#include "imaging/imaging_win32.h"

HBITMAP ghostBitmap;
bool ghostShown;
RECT ghostSquare;
int ghostPiece = -1;

// A 32-bit DIB section: selecting a bitmap compatible with a window into a
// memory device context cost a few hundred microseconds a time under Wine,
// more than the whole move of the ghost; the saved pixels are the same.
void createGhostBitmap()
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = jigsawStatus.cellSize;
    info.bmiHeader.biHeight = jigsawStatus.cellSize;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    ghostBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

void releaseGhostBitmap()
{
    if (ghostBitmap) {
        DeleteObject(ghostBitmap);
        ghostBitmap = nullptr;
    }
    // A ghost left on a window that is going away has nothing to go back to.
    ghostShown = false;
}

void paintGhost(int x, int y, int piece)
{
    if (!ghostBitmap || !pictureWindow || (piece < 0 && !ghostShown))
        return;
    int side = jigsawStatus.cellSize;
    HDC board = GetDC(pictureWindow);
    HDC saved = CreateCompatibleDC(board);
    HGDIOBJ old = SelectObject(saved, ghostBitmap);
    if (piece >= 0) {
        BitBlt(saved, 0, 0, side, side, board, x, y, SRCCOPY);
        drawPiece(piece, board, x, y, side, side, false, nullptr);
        SetRect(&ghostSquare, x, y, x + side, y + side);
        ghostPiece = piece;
        ghostShown = true;
    } else if (ghostShown) {
        BitBlt(board, ghostSquare.left, ghostSquare.top, side, side, saved, 0, 0, SRCCOPY);
        ghostShown = false;
    }
    SelectObject(saved, old);
    DeleteDC(saved);
    ReleaseDC(pictureWindow, board);
}

void trackGhost(int x, int y, bool show)
{
    if (!show) {
        paintGhost(-1, -1, -1);
        return;
    }
    int piece = selectedPiece();
    if (piece >= 0)
        paintGhost(x - jigsawStatus.halfCell, y - jigsawStatus.halfCell, piece);
}
