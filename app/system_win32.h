// system_win32.h: what the Win32 side of the seam offers beyond model/system.h: a watch on its file operations
#ifndef VEXTARI_APP_SYSTEM_WIN32_H
#define VEXTARI_APP_SYSTEM_WIN32_H

// Called as each file operation of the seam begins (open, create, read,
// write, flush, close, delete, replace, link, copy); null in the
// game. The Win32 tests end a process there, as a crash or a power cut would.
extern void (*fileOperationWatch)();

#endif
