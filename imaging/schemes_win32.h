// schemes_win32.h: the brushes of the colour schemes and the windows' backgrounds
#ifndef VEXTARI_IMAGING_SCHEMES_WIN32_H
#define VEXTARI_IMAGING_SCHEMES_WIN32_H

#include <windows.h>

#include "imaging/schemes.h"

// Brushes of the scheme colour table, same index; null while no jigsaw is open.
extern HBRUSH schemeBrushes[SCHEME_COLOURS];

void createSchemeBrushes();
// Safe to call when none exists.
void destroySchemeBrushes();
// Fills area of dc, a device context of window, with the window's colour:
// the current tray's for the tray window, the board's for the picture
// window, black for any other.
void fillWindowBackground(HWND window, HDC dc, const RECT &area);
// Begins and ends the paint of the tray window or the full-screen window,
// filling the update rectangle, which it hands back, with the window's
// colour. The picture window's paint, with its frame and the ghost, is
// paintBoardBackground (app/picture_window_win32.h).
void paintWindowBackground(HWND window, RECT *out);

#endif
