// idle_page_win32.h: a window's client area in memory, where one idle pass draws its items before one copy to the window
//
// The idle redraw draws many small items in a pass; drawn one by one into the
// window, each cost a device context, a read and a write of the window's
// pixels, and a page's items cost many times one copy of the page. A pass
// opened on a page draws them into a memory copy of the client area instead:
// the pixels an item is drawn over are read from the window once (none where
// every item covers its whole area), and what the pass drew reaches the
// window in one copy when it ends.
#ifndef VEXTARI_IMAGING_IDLE_PAGE_WIN32_H
#define VEXTARI_IMAGING_IDLE_PAGE_WIN32_H

#include <windows.h>

#include "imaging/piece_drawing_win32.h"

// The runs an opaque page keeps before it copies them out.
#define IDLE_PAGE_RUNS 32

struct IdlePage {
    HWND window = nullptr; // the window of the open pass, or null
    // Called with true before the page first reads the window in a pass and
    // with false after its copy: hides what the pass must not draw over (the
    // ghost) and shows it again; may be null.
    void (*cover)(bool hide) = nullptr;
    bool covered = false;
    // Every item covers its whole area: nothing is read from the window, and
    // the items' areas alone, joined into runs along the rows, are copied back.
    bool opaque = false;
    bool sized = false; // the page has been made at the client's size in this pass
    PixelDc memory;
    PixelPage pixels = {nullptr, 0, 0};
    RECT valid = {0, 0, 0, 0}; // holds the window's pixels, or what the pass drew over them
    RECT drawn = {0, 0, 0, 0}; // what the pass drew over valid pixels
    RECT runs[IDLE_PAGE_RUNS];  // what the pass drew of an opaque page
    int runCount = 0;
};
// The picture window's and the tray window's pages.
extern IdlePage boardPage, trayPage;

// Opens a pass on window (which may be null: no pass), with the cover of
// what must not be read from the window, or whose items are opaque.
void openIdlePage(IdlePage *page, HWND window, void (*cover)(bool hide), bool opaque);
// The page into which the pass draws an item whose pixels lie in area
// (client coordinates), holding the window's pixels there; null when no
// pass is open or the page cannot be made, and the item is drawn on the
// window itself.
IdlePage *idlePageFor(IdlePage *page, const RECT &area);
// Copies what the pass drew to the window and ends the pass.
void closeIdlePage(IdlePage *page);
void releaseIdlePage(IdlePage *page);

#endif
