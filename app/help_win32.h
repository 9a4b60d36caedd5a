// help_win32.h: F1's help and the About box
#ifndef VEXTARI_APP_HELP_WIN32_H
#define VEXTARI_APP_HELP_WIN32_H

#include <windows.h>

// F1: the help file beside the program, or else the program's own help.
void showHelp();
INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

#endif
