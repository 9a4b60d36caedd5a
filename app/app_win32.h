// app_win32.h: the entry point, the main loop and the tray window's procedure
#ifndef VEXTARI_APP_APP_WIN32_H
#define VEXTARI_APP_APP_WIN32_H

#include <windows.h>

#include "app/picture_window_win32.h" // pictureWindowProc, keyCommand, openMenuFor
#include "resources/resource.h"

#define APP_TITLE "Vextari v" VERSION_TEXT
#define START_TIMER 1

// Everything the entry point does, from the single-instance mutex to the end
// of the main loop; returns the program's exit code.
int runVextari(HINSTANCE instance, const char *arguments);
// Registers the four window classes, sharing one grey background brush;
// false when one of them cannot be registered.
bool registerWindowClasses(HINSTANCE instance);
// The main loop's idle drawing: the board's and the tray's marked items, one
// of each per round, for a few milliseconds or until none is left; false
// when there was nothing to draw.
bool drawWhileIdle();

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK helpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK fullScreenWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The deferred start, run on the first tick of START_TIMER.
void startJigsaw();
// Saves, and closes the tray window unless the save failed and the player
// chooses to stay.
void quitJigsaw();
// Abandons the jigsaw and cuts the same picture anew through CREATE2.
void resetJigsaw();
// The command of a key press in any window of the game, 0 for none; Esc
// closes an open help picture window here.
int translateKey(int key);
// The menu bar, the tray window's place and the picture window of a jigsaw
// just loaded; sets jigsawOpen. False when the menus or the picture window
// cannot be made: that is reported as an internal error, which ends the
// program.
bool buildJigsawWindows();
// The screen's work area, or the whole screen when the system cannot tell it.
RECT workArea();
// Undoes buildJigsawWindows: clears jigsawOpen, destroys the picture and
// help picture windows and the menu bar, releases the scheme objects.
void closeJigsawWindows();
// Moves the picture window in the z-order to just behind the tray window.
void keepPictureBehindTray();
// Puts an open help picture above the tray window and the board, leaving
// the focus where it is.
void keepHelpPictureInView();
// The help picture window, hidden, at its size and place; null on failure.
HWND createHelpWindow();
// F1: the help file beside the program, or else the program's own help.
void showHelp();
// Brings the Tray menu in line with the trays.
void refreshTrayMenu();
// Enables the picture commands and shows the full-screen picture.
void completeJigsaw();
// keyCommand(key), doCommand(translateKey(key)) for the keys of every window
// of the game, is declared with the picture window that calls it.
// Both create dialogs (CREATE1, then CREATE2) at the start; true when a
// jigsaw was written to JIGSAW.ZKV, which dataFileName then names.
bool newJigsaw();
// CREATE2 alone on the picture and settings in memory, after a reset; the
// new cut is written to the data file in use, which dataFileName names again.
bool showCreateDialog();
// Display-only mode's start: the clipboard's picture full-screen; false when
// there is no picture that can be shown or no window to show it in.
bool showClipboardPicture();

#endif
