// focus_mark_win32.h: the keyboard cursor's mark, a two-tone frame just inside a square, for the tray window and the board
#ifndef VEXTARI_IMAGING_FOCUS_MARK_WIN32_H
#define VEXTARI_IMAGING_FOCUS_MARK_WIN32_H

#include <windows.h>

// Black one pixel inside the square, white inside that and black again
// inside that: one of the two stands out on every colour, and the frame's
// shape tells it from a piece and from the selection's frame on the edge.
#define FOCUS_MARK_INSET 1
#define FOCUS_MARK_LINES 3

// Draws the mark in the side x side square at (x, y) of the device context.
void drawFocusMark(HDC dc, int x, int y, int side);

#endif
