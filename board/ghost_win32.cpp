// ghost_win32.cpp: the ghost of the selected piece that follows the mouse over the picture window
#include <windows.h>

#include "board/ghost_win32.h"
#include "imaging/focus_mark_win32.h"
#include "imaging/piece_drawing_win32.h"
#include "winbase/status_win32.h"

GhostState ghost;

// A 32-bit DIB section: selecting a bitmap compatible with a window into a
// memory device context cost a few hundred microseconds a time under Wine,
// more than the whole move of the ghost; the saved pixels are the same.
void createGhostBitmap()
{
    uint32_t *bits;
    ghost.bitmap = createPixelSection(nullptr, jigsawStatus.cellSize, jigsawStatus.cellSize, &bits);
}

void releaseGhostBitmap()
{
    if (ghost.bitmap) {
        DeleteObject(ghost.bitmap);
        ghost.bitmap = nullptr;
    }
    // A ghost left on a window that is going away has nothing to go back to.
    ghost.shown = false;
    ghost.frame = false;
}

// Saves the square's pixels and draws piece (when there is one) and the
// frame (when asked) over them; or, with neither, puts back what a shown
// ghost covers.
static void paintOverlay(int x, int y, int piece, bool frame)
{
    bool show = piece >= 0 || frame;
    if (!ghost.bitmap || !pictureWindow || (!show && !ghost.shown))
        return;
    int side = jigsawStatus.cellSize;
    HDC board = GetDC(pictureWindow);
    HDC saved = CreateCompatibleDC(board);
    HGDIOBJ old = SelectObject(saved, ghost.bitmap);
    if (show) {
        BitBlt(saved, 0, 0, side, side, board, x, y, SRCCOPY);
        if (piece >= 0)
            drawPiece(piece, board, x, y, side, side, false, nullptr);
        if (frame)
            drawFocusMark(board, x, y, side);
        SetRect(&ghost.square, x, y, x + side, y + side);
        ghost.piece = piece;
        ghost.frame = frame;
        ghost.shown = true;
    } else if (ghost.shown) {
        BitBlt(board, ghost.square.left, ghost.square.top, side, side, saved, 0, 0, SRCCOPY);
        ghost.shown = false;
        ghost.frame = false;
    }
    SelectObject(saved, old);
    DeleteDC(saved);
    ReleaseDC(pictureWindow, board);
}

void paintGhost(int x, int y, int piece) { paintOverlay(x, y, piece, false); }

void paintCursorGhost(int x, int y, int piece) { paintOverlay(x, y, piece, true); }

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

GhostCover hideGhostOver(const RECT &area)
{
    GhostCover cover = {false, ghost.square.left, ghost.square.top, ghost.piece, ghost.frame};
    RECT overlap;
    if (ghost.shown && IntersectRect(&overlap, &area, &ghost.square)) {
        paintGhost(-1, -1, -1);
        cover.hidden = true;
    }
    return cover;
}

void showGhostAgain(const GhostCover &cover)
{
    if (cover.hidden)
        paintOverlay(cover.x, cover.y, cover.piece, cover.frame);
}

void coverGhost(bool hide)
{
    static GhostCover cover;
    if (hide)
        cover = hideGhostOver(ghost.square);
    else
        showGhostAgain(cover);
}
