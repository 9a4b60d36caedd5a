// ghost_win32.h: the ghost of the selected piece that follows the mouse over the picture window
//
// The pixels under the ghost are saved before it is drawn and put back when it
// is hidden. A painter about to draw into the picture window over the ghost's
// square while it is shown hides it first and shows it again afterwards
// (hideGhostOver, showGhostAgain).
#ifndef VEXTARI_BOARD_GHOST_WIN32_H
#define VEXTARI_BOARD_GHOST_WIN32_H

#include <windows.h>

// The ghost's state, which is not saved with the record.
struct GhostState {
    // The picture window's pixels under the ghost; cellSize square, null
    // while no jigsaw's windows are open.
    HBITMAP bitmap = nullptr;
    bool shown = false;
    // In picture window client coordinates, right and bottom exclusive.
    RECT square = {0, 0, 0, 0};
    int piece = -1; // the piece it shows, or showed last (-1: none)
    // It is the keyboard's cursor: a frame on a cell with the piece in it,
    // which stays when the mouse is away from the board.
    bool frame = false;
};
extern GhostState ghost;

// Creates the save bitmap, a 32-bit DIB section; the jigsaw's windows make
// it after the drawing objects and release it after them.
void createGhostBitmap();
void releaseGhostBitmap();
// Shows the ghost of piece with its square's top-left corner at (x, y) of the
// picture window; piece -1 hides it. An earlier ghost is not hidden first.
void paintGhost(int x, int y, int piece);
// Shows the keyboard's cursor with its square's top-left corner at (x, y):
// the ghost of piece (or none, -1) with the cursor's frame over it. An
// earlier ghost is not hidden first.
void paintCursorGhost(int x, int y, int piece);
// Hides the ghost, or shows the selected piece's ghost centred on (x, y).
void trackGhost(int x, int y, bool show);

// A ghost hidden for a painter: where and which piece, to show it again.
struct GhostCover {
    bool hidden;
    int x, y, piece;
    bool frame;
};
// Hides the ghost when it is shown over part of area (picture window client
// coordinates); showGhostAgain then puts it back where it was.
GhostCover hideGhostOver(const RECT &area);
void showGhostAgain(const GhostCover &cover);
// The cover of the board's idle page: true hides the ghost wherever it is,
// false shows it again.
void coverGhost(bool hide);

#endif
