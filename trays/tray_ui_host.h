// tray_ui_host.h: what the host side of the tray window's seam records, for the native tests
#ifndef VEXTARI_TRAYS_TRAY_UI_HOST_H
#define VEXTARI_TRAYS_TRAY_UI_HOST_H

#include <vector>

#include "trays/trays.h"

struct TrayDrawCall {
    int piece, x, y;
    bool highlighted;
};

struct HostTrayRecord {
    int clientWidth, clientHeight; // the client size that trayClientSize reports; set by the tests
    std::vector<TrayDrawCall> draws;
    std::vector<int> scrolls;      // trayScrollContents' dy, in order
    int repaints;
    int squeaks;
    int fullMessages;
    char fullArgument[16];
    int scrollBarSets;
    int scrollMaximum, scrollPage, scrollPosition;
    char title[TRAY_TITLE_CAPACITY + 1];
    int holds;    // trayHoldDrawing calls
    bool held;    // the drawing is held now
    int heldSets; // titles and scroll bars set while it was held
};

extern HostTrayRecord hostTray;

// Clears the record, keeping the client size.
void hostResetTray();

#endif
