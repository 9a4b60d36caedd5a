// app.h: the entry point, the main loop and the tray window's procedure
#ifndef VEXTARI_APP_APP_H
#define VEXTARI_APP_APP_H

#include <windows.h>

#define APP_TITLE "Vextari v1.01"
#define START_TIMER 1

// Everything the entry point does, from the single-instance mutex to the end
// of the main loop; returns the program's exit code.
int runVextari(HINSTANCE instance, const char *arguments);
// Registers the four window classes, sharing one grey background brush.
void registerWindowClasses(HINSTANCE instance);
// Runs the main loop until the quit message; returns its code.
int runMainLoop();

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK helpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK pictureWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK fullWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The deferred start, run on the first tick of START_TIMER.
void startJigsaw();
// A new full-screen picture window, hidden, owned by the tray window.
HWND createFullScreenWindow();
// Brings the Tray menu in line with the trays.
void refreshTrayMenu();
// Enables the picture commands and shows the full-screen picture.
void completeJigsaw();
// Carries out command id (100..125); false for any other number.
bool doCommand(int id);
// doCommand(translateKey(key)), for the keys of every window of the game.
bool keyCommand(int key);
// Both create dialogs (CREATE1, then CREATE2) at the start; true when a
// jigsaw was written to JIGSAW.ZKV, which dataFileName then names.
bool newJigsaw();
// CREATE2 alone on the picture and settings in memory, after a reset.
bool showCreateDialog();
// Display-only mode's start: the clipboard's picture full-screen; false when
// there is no picture that can be shown.
bool showClipboardPicture();

#endif
