// full_screen_win32.h: the full-screen picture: display-only mode and the completion
#ifndef VEXTARI_APP_FULL_SCREEN_WIN32_H
#define VEXTARI_APP_FULL_SCREEN_WIN32_H

#include <windows.h>

LRESULT CALLBACK fullScreenWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Enables the picture commands and shows the full-screen picture.
void completeJigsaw();
// Display-only mode's start: the clipboard's picture full-screen; false when
// there is no picture that can be shown or no window to show it in.
bool showClipboardPicture();

#endif
