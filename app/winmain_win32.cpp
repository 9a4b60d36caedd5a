// winmain_win32.cpp: the program's entry point
#include <windows.h>

#include "app/startup_win32.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR arguments, int)
{
    return runVextari(instance, arguments);
}
