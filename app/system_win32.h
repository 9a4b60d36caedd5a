// system_win32.h: what the Win32 side of the seam offers beyond model/system.h: a watch on its file operations and a switch that fails the checked calls of the start
#ifndef VEXTARI_APP_SYSTEM_WIN32_H
#define VEXTARI_APP_SYSTEM_WIN32_H

// Called as each file operation of the seam begins (open, create, read,
// write, flush, close, delete, replace, link, copy); null in the
// game. The Win32 tests end a process there, as a crash or a power cut would.
extern void (*fileOperationWatch)();

// The calls of the start and of display-only mode whose failure the game
// handles: it reports it and ends, or, for the mutex, takes access denied
// as another copy running.
enum CheckedCall {
    CALL_MUTEX,          // CreateMutexA of the single-copy mutex
    CALL_REGISTER_CLASS, // RegisterClassA of each window class
    CALL_MENU,           // CreateMenu and each CreatePopupMenu of the menu bar
    CALL_PICTURE_WINDOW, // CreateWindowA of the picture window
    CALL_START_TIMER,    // SetTimer of the deferred start
    CALL_FULL_SCREEN,    // CreateWindowA of display-only mode's picture
};
// Asked before each checked call; an answer other than 0 makes the call fail
// with that error code, without making it. Null in the game: the Win32
// tests fail one call at a time.
extern unsigned long (*checkedCallFailure)(int call);
// True, with the last error set, when the checked call is to fail.
bool checkedCallFails(int call);

#endif
