// startup_win32.h: the entry point's work: one copy only, the window classes, the command line and the main loop
#ifndef VEXTARI_APP_STARTUP_WIN32_H
#define VEXTARI_APP_STARTUP_WIN32_H

#include <windows.h>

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

#endif
