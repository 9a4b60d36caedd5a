// picture_window_win32.h: the picture window's procedure and paint, and the one call it makes into the shell
#ifndef VEXTARI_BOARD_PICTURE_WINDOW_WIN32_H
#define VEXTARI_BOARD_PICTURE_WINDOW_WIN32_H

#include <windows.h>

LRESULT CALLBACK pictureWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Begins and ends the picture window's paint: fills the update rectangle,
// which it hands back, with the board's colour and frames the picture,
// keeping the ghost intact.
void paintBoardBackground(HWND window, RECT *out);

// The key map that the keys of every window of the game go through, so that
// a key means the same wherever the focus is; the shell's
// (app/main_window_win32.cpp), which owns the commands.
bool keyCommand(int key);
// A menu key (Alt with a letter, Alt alone, F10) of the picture window or the
// help picture opens the tray window's menu; true when the command was taken.
// The shell's too.
bool openMenuFor(WPARAM command, LPARAM key);

#endif
