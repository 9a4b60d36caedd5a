// main_window_win32.h: the tray window, the program's main window: its procedure, the deferred start, quitting and resetting
#ifndef VEXTARI_APP_MAIN_WINDOW_WIN32_H
#define VEXTARI_APP_MAIN_WINDOW_WIN32_H

#include <windows.h>

#include "resources/resource.h"

#define APP_TITLE "Vextari v" VERSION_TEXT
#define START_TIMER 1

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The deferred start, run on the first tick of START_TIMER.
void startJigsaw();
// Saves, and closes the tray window unless the save failed and the player
// chooses to stay.
void quitJigsaw();
// Saves the jigsaw in play before it is left; a failed save is told and the
// player asked question, whether to leave it all the same; a backup left
// holding an older status is told once. True when the caller goes on.
bool saveBeforeLeaving(const char *question);
// Abandons the jigsaw and cuts the same picture anew through CREATE2.
void resetJigsaw();

#endif
