// squeak_win32.h: the squeak sound resource
#ifndef VEXTARI_MESSAGES_SQUEAK_WIN32_H
#define VEXTARI_MESSAGES_SQUEAK_WIN32_H

#include <windows.h>

// The locked ZKV_SQUEAK resource of a module and its length, or null when
// the module has none.
const void *findSqueak(HMODULE module, DWORD *size);

#endif
