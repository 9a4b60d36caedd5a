// help_picture_win32.h: the help picture window, the whole picture scaled for the player to look at
#ifndef VEXTARI_APP_HELP_PICTURE_WIN32_H
#define VEXTARI_APP_HELP_PICTURE_WIN32_H

#include <windows.h>

LRESULT CALLBACK helpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The help picture window, hidden, at its size and place; null on failure.
HWND createHelpWindow();

#endif
