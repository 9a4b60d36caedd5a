// picture_drawing_win32.h: the whole picture drawn scaled: fitted into a window, and in the help picture window
#ifndef VEXTARI_IMAGING_PICTURE_DRAWING_WIN32_H
#define VEXTARI_IMAGING_PICTURE_DRAWING_WIN32_H

#include <windows.h>

#include "imaging/picture.h"

// Draws the whole picture scaled to w x h at (x, y) with the program's scaler.
void drawScaledPicture(HDC dc, int x, int y, int w, int h, BlockHandle picture);
// The picture centred in the window's client area, reduced to fit (and in
// display-only mode enlarged to fill it).
void drawPictureFitted(HWND window);
// The help picture window's paint: the picture scaled to the client area.
void paintHelpPicture(HWND window);

#endif
