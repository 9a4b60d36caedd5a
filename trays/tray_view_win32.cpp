// tray_view_win32.cpp: the tray window's grid and the idle redraw of its slots
#include <windows.h>

#include "app/globals.h"
#include "trays/trays.h"

bool redrawNextTraySlot()
{
    if (!jigsawOpen || !trayTableHandle)
        return false;
    return false;
}
