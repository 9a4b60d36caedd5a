// pending_create_win32.cpp: placeholders of the create dialogs until they are built
#include <windows.h>

#include "app/app.h"

bool newJigsaw() { return false; }
bool showCreateDialog() { return false; }
