// tray_ui_host.cpp: the host side of the tray window's seam: records every call and plays the window's part in scrolling
#include "trays/tray_ui_host.h"

#include <string.h>

#include "trays/tray_ui.h"

HostTrayRecord hostTray;

void hostResetTray()
{
    int w = hostTray.clientWidth, h = hostTray.clientHeight;
    hostTray = HostTrayRecord();
    hostTray.clientWidth = w;
    hostTray.clientHeight = h;
}

void trayClientSize(int *width, int *height)
{
    *width = hostTray.clientWidth;
    *height = hostTray.clientHeight;
}

void trayRepaint() { hostTray.repaints++; }

// As the window does: the strip that the scroll uncovers is painted, and the
// paint marks the slots in it.
void trayScrollContents(int dy)
{
    hostTray.scrolls.push_back(dy);
    int h = hostTray.clientHeight;
    TrayRect strip = {0, 0, hostTray.clientWidth, h};
    if (dy < 0 && -dy < h)
        strip.top = h + dy;
    else if (dy > 0 && dy < h)
        strip.bottom = dy;
    markTraySlots(strip);
}

void traySetScrollBar(int maximum, int page, int position)
{
    hostTray.scrollBarSets++;
    hostTray.heldSets += hostTray.held;
    hostTray.scrollMaximum = maximum;
    hostTray.scrollPage = page;
    hostTray.scrollPosition = position;
}

int trayScrollPosition() { return hostTray.scrollPosition; }

void traySetTitle(const char *title)
{
    strncpy(hostTray.title, title, sizeof hostTray.title - 1);
    hostTray.heldSets += hostTray.held;
}

bool trayHoldDrawing()
{
    hostTray.holds++;
    hostTray.held = true;
    return true;
}

void trayReleaseDrawing() { hostTray.held = false; }

void traySqueak() { hostTray.squeaks++; }

void trayShowFull(const char *trayNumber)
{
    hostTray.fullMessages++;
    strncpy(hostTray.fullArgument, trayNumber, sizeof hostTray.fullArgument - 1);
}

void drawTraySlot(int piece, int x, int y, bool highlighted)
{
    hostTray.draws.push_back({piece, x, y, highlighted});
}
