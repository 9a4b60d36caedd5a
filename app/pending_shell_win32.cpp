// pending_shell_win32.cpp: placeholders of the shell's commands until they are built
#include <windows.h>

#include "app/app.h"

void refreshTrayMenu() {}
void completeJigsaw() {}
bool doCommand(int) { return false; }
bool keyCommand(int) { return false; }
