// picture_window_win32.h: the picture window's procedure and paint
#ifndef VEXTARI_APP_PICTURE_WINDOW_WIN32_H
#define VEXTARI_APP_PICTURE_WINDOW_WIN32_H

#include <windows.h>

LRESULT CALLBACK pictureWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Begins and ends the picture window's paint: fills the update rectangle,
// which it hands back, with the board's colour and frames the picture,
// keeping the ghost intact.
void paintBoardBackground(HWND window, RECT *out);

#endif
