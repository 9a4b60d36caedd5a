// idle_page_win32.cpp: the memory page of an idle pass: made at the client's size, read from the window where drawn over, copied back once
#include "imaging/idle_page_win32.h"

IdlePage boardPage, trayPage;

void releaseIdlePage(IdlePage *page)
{
    releasePixelDc(&page->memory);
    page->pixels = {nullptr, 0, 0};
}

// A page of the window's client size, kept from one pass to the next while
// that size stays.
static bool makePage(IdlePage *page)
{
    RECT client;
    if (!GetClientRect(page->window, &client) || client.right <= 0 || client.bottom <= 0)
        return false;
    if (page->memory.dc && page->pixels.width == client.right && page->pixels.height == client.bottom)
        return true;
    releaseIdlePage(page);
    if (!makePixelDc(&page->memory, client.right, client.bottom, &page->pixels.bits))
        return false;
    page->pixels.width = client.right;
    page->pixels.height = client.bottom;
    return true;
}

void openIdlePage(IdlePage *page, HWND window, void (*cover)(bool hide), bool opaque)
{
    page->window = window;
    page->cover = cover;
    page->opaque = opaque;
    page->runCount = 0;
    page->covered = false;
    page->sized = false;
    page->valid = page->drawn = {0, 0, 0, 0};
}

static void copyToWindow(IdlePage *page, const RECT *rects, int count)
{
    // The platform's drawing into the page is done before it is copied.
    GdiFlush();
    HDC window = GetDC(page->window);
    for (int i = 0; i < count; i++) {
        const RECT &r = rects[i];
        BitBlt(window, r.left, r.top, r.right - r.left, r.bottom - r.top, page->memory.dc, r.left, r.top, SRCCOPY);
    }
    ReleaseDC(page->window, window);
}

// An opaque item's area joins the run it continues along a row; a full list
// is copied out first.
static void addRun(IdlePage *page, const RECT &area)
{
    RECT *last = page->runCount ? &page->runs[page->runCount - 1] : nullptr;
    if (last && last->top == area.top && last->bottom == area.bottom && last->right == area.left) {
        last->right = area.right;
        return;
    }
    if (page->runCount == IDLE_PAGE_RUNS) {
        copyToWindow(page, page->runs, page->runCount);
        page->runCount = 0;
    }
    page->runs[page->runCount++] = area;
}

static void readWindow(HDC window, IdlePage *page, int left, int top, int right, int bottom)
{
    if (right > left && bottom > top)
        BitBlt(page->memory.dc, left, top, right - left, bottom - top, window, left, top, SRCCOPY);
}

IdlePage *idlePageFor(IdlePage *page, const RECT &area)
{
    if (!page->window)
        return nullptr;
    // The client's size is asked once a pass; a page that cannot be made
    // leaves the pass's items to the window.
    if (!page->sized) {
        page->sized = true;
        if (!makePage(page))
            page->window = nullptr;
    }
    if (!page->window)
        return nullptr;
    RECT client = {0, 0, page->pixels.width, page->pixels.height}, wanted;
    if (!IntersectRect(&wanted, &area, &client))
        return page;
    if (page->opaque) {
        addRun(page, wanted);
        return page;
    }
    RECT grown;
    UnionRect(&grown, &page->valid, &wanted);
    if (!EqualRect(&grown, &page->valid)) {
        if (!page->covered && page->cover) {
            page->cover(true);
            page->covered = true;
        }
        // What grown adds to valid: the bands above and below it, and the
        // parts left and right of it; valid keeps what the pass drew there.
        const RECT &v = page->valid;
        HDC window = GetDC(page->window);
        if (IsRectEmpty(&v)) {
            readWindow(window, page, grown.left, grown.top, grown.right, grown.bottom);
        } else {
            readWindow(window, page, grown.left, grown.top, grown.right, v.top);
            readWindow(window, page, grown.left, v.bottom, grown.right, grown.bottom);
            readWindow(window, page, grown.left, v.top, v.left, v.bottom);
            readWindow(window, page, v.right, v.top, grown.right, v.bottom);
        }
        ReleaseDC(page->window, window);
        page->valid = grown;
    }
    UnionRect(&page->drawn, &page->drawn, &wanted);
    return page;
}

void closeIdlePage(IdlePage *page)
{
    if (page->window && !IsRectEmpty(&page->drawn))
        copyToWindow(page, &page->drawn, 1);
    if (page->window && page->runCount)
        copyToWindow(page, page->runs, page->runCount);
    page->runCount = 0;
    if (page->covered)
        page->cover(false);
    page->window = nullptr;
    page->covered = false;
}
