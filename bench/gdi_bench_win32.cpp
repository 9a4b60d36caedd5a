// gdi_bench_win32.cpp: drawing a piece, and a full repaint of the tray window, against plain BitBlts of a cell, run by hand under Wine
//
// A turned Traditional2 piece of the largest cell (151 pixels), drawn with
// and without a brush into a memory bitmap and into a window, each timed over
// many calls against one BitBlt of the same cell from a memory bitmap, with
// drawPiece's work objects made on every call and kept. The parts of a
// drawing are timed alone too, to show where the time goes. Then a 1280 x 1024
// tray window of the smallest pieces is repainted, from the paint to the last
// slot that the idle redraw draws, against as many BitBlts of a cell into it.
#include <windows.h>

#include <chrono>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "app/app_win32.h"
#include "imaging/imaging_win32.h"
#include "model/grid.h"
#include "model/random.h"
#include "model/status.h"
#include "model/status_win32.h"
#include "trays/trays.h"

namespace {

typedef std::chrono::steady_clock Clock;

template <typename Work>
double microseconds(int count, Work work)
{
    work();
    GdiFlush();
    Clock::time_point start = Clock::now();
    for (int i = 0; i < count; i++)
        work();
    GdiFlush();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / count;
}

void makeJigsaw(int width, int height, int pieceSize)
{
    JigsawStatus &js = jigsawStatus;
    freeJigsawBlocks(true);
    memset(&js, 0, sizeof js);
    seedRandom(7);
    js.pictureWidth = width;
    js.pictureHeight = height;
    js.pieceSize = pieceSize;
    js.pieceShape = SHAPE_TRADITIONAL2;
    js.randomOrientation = 1;
    sizeGrid(-1);
    generateJigsaw();
    pictureHandle = createPictureBlock(js.pictureWidth, js.pictureHeight);
    uint8_t *bits = pictureBits(lockBlock(pictureHandle));
    uint64_t length = pictureBlockLength(js.pictureWidth, js.pictureHeight) - PICTURE_HEADER_SIZE;
    for (uint64_t i = 0; i < length; i++)
        bits[i] = (uint8_t)(i * 2654435761u >> 24);
    unlockBlock(pictureHandle);
    createRotationBlocks();
}

void report(const char *what, double us, double floor)
{
    printf("%-44s %9.1f us  %6.1f x BitBlt\n", what, us, us / floor);
}

void benchTarget(const char *name, HDC target, int count)
{
    const JigsawStatus &js = jigsawStatus;
    int n = js.cellSize, piece = js.columns + 1;
    lockPieceTable(true);
    pieceRecord(piece)->orientation = 1;
    lockPieceTable(false);
    HBRUSH brush = CreateSolidBrush(RGB(64, 48, 48));
    HDC source = CreateCompatibleDC(target);
    HBITMAP sourceBitmap = CreateCompatibleBitmap(target, n, n);
    HGDIOBJ oldSource = SelectObject(source, sourceBitmap);

    printf("%s, cell %d x %d, %d calls each\n", name, n, n, count);
    double floor = microseconds(count, [&] { BitBlt(target, 10, 10, n, n, source, 0, 0, SRCCOPY); });
    report("BitBlt of the cell (floor)", floor, floor);
    for (int kept = 0; kept < 2; kept++) {
        if (kept)
            createPieceWork(n);
        else
            releasePieceWork();
        printf(kept ? " work objects kept (after):\n" : " work objects made on every call (before):\n");
        lockPieceTable(true);
        pieceRecord(piece)->orientation = 1;
        lockPieceTable(false);
        report("drawPiece, turned, with a brush", microseconds(count, [&] { drawPiece(piece, target, 10, 10, n, n, true, brush); }), floor);
        report("drawPiece, turned, without a brush", microseconds(count, [&] { drawPiece(piece, target, 10, 10, n, n, false, nullptr); }), floor);
        lockPieceTable(true);
        pieceRecord(piece)->orientation = 0;
        lockPieceTable(false);
        report("drawPiece, unturned, with a brush", microseconds(count, [&] { drawPiece(piece, target, 10, 10, n, n, true, brush); }), floor);
    }

    // The parts, each alone.
    report("  3 DCs + 3 bitmaps made and deleted", microseconds(count, [&] {
        HDC dc[3];
        HBITMAP b[3];
        HGDIOBJ old[3];
        for (int i = 0; i < 3; i++) {
            dc[i] = CreateCompatibleDC(target);
            b[i] = CreateCompatibleBitmap(target, n, n);
            old[i] = SelectObject(dc[i], b[i]);
        }
        for (int i = 0; i < 3; i++) {
            SelectObject(dc[i], old[i]);
            DeleteObject(b[i]);
            DeleteDC(dc[i]);
        }
    }), floor);
    report("  of which 3 DCs alone", microseconds(count, [&] {
        HDC dc[3];
        for (int i = 0; i < 3; i++)
            dc[i] = CreateCompatibleDC(target);
        for (int i = 0; i < 3; i++)
            DeleteDC(dc[i]);
    }), floor);
    report("  of which 3 bitmaps alone", microseconds(count, [&] {
        HBITMAP b[3];
        for (int i = 0; i < 3; i++)
            b[i] = CreateCompatibleBitmap(target, n, n);
        for (int i = 0; i < 3; i++)
            DeleteObject(b[i]);
    }), floor);
    HDC work = CreateCompatibleDC(target);
    HBITMAP workBitmap = CreateCompatibleBitmap(target, n, n);
    HGDIOBJ oldWork = SelectObject(work, workBitmap);
    PieceOutline *outline = preparePieceOutline(piece, n, n, false);
    report("  polygon mask", microseconds(count, [&] {
        PatBlt(work, 0, 0, n, n, BLACKNESS);
        Polygon(work, (const POINT *)outline->points, outline->pointCount);
    }), floor);
    report("  rotateCell (GetDIBits, turn, SetDIBitsToDevice)", microseconds(count, [&] { rotateCell(work, workBitmap, n, 1); }), floor);
    void *block = lockBlock(pictureHandle);
    report("  picture copy (SetDIBitsToDevice)", microseconds(count, [&] {
        SetDIBitsToDevice(work, 0, 0, n, n, 100, 100, 0, js.pictureHeight, pictureBits(block), (BITMAPINFO *)block,
                          DIB_RGB_COLORS);
    }), floor);
    unlockBlock(pictureHandle);
    report("  5 raster operations", microseconds(count, [&] {
        BitBlt(work, 0, 0, n, n, source, 0, 0, SRCAND);
        PatBlt(source, 0, 0, n, n, DSTINVERT);
        BitBlt(source, 0, 0, n, n, work, 0, 0, SRCAND);
        BitBlt(source, 0, 0, n, n, work, 0, 0, SRCPAINT);
        BitBlt(target, 10, 10, n, n, source, 0, 0, SRCCOPY);
    }), floor);
    SelectObject(work, oldWork);
    DeleteObject(workBitmap);
    DeleteDC(work);
    SelectObject(source, oldSource);
    DeleteObject(sourceBitmap);
    DeleteDC(source);
    DeleteObject(brush);
}

LRESULT CALLBACK trayBenchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
        return mainWindowProc(window, message, wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

// The whole client area of a 1280 x 1024 tray window repainted and drawn
// slot by slot by the idle redraw, as the main loop runs it.
void benchTrayRepaint(int rounds)
{
    makeJigsaw(1500, 1200, PIECE_SIZE_MIN);
    const JigsawStatus &js = jigsawStatus;
    WNDCLASSA trayClass = {};
    trayClass.lpfnWndProc = trayBenchProc;
    trayClass.hInstance = GetModuleHandleA(nullptr);
    trayClass.lpszClassName = "vextariBenchTray";
    RegisterClassA(&trayClass);
    mainWindow = CreateWindowA("vextariBenchTray", "", WS_POPUP | WS_VISIBLE | WS_VSCROLL, 0, 0, 1280, 1024, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    jigsawStatus.selectedSlot = -1;
    createSchemeObjects();
    jigsawOpen = true;
    layoutTrayWindow(TRAY_LAYOUT_TITLE | TRAY_LAYOUT_REPAINT | TRAY_LAYOUT_TOP);
    UpdateWindow(mainWindow);
    while (redrawNextTraySlot()) {
    }
    int first, end;
    visibleSlots(&first, &end);
    int slots = end - first, n = js.cellSize;
    printf("tray window 1280 x 1024, cell %d x %d, %d columns x %d rows, %d slots, %d rounds\n", n, n,
           js.trayColumns, js.trayRowsVisible, slots, rounds);

    for (int kept = 0; kept < 2; kept++) {
        if (kept)
            createPieceWork(n);
        else
            releasePieceWork();
        int drawn = 0;
        double us = microseconds(rounds, [&] {
            InvalidateRect(mainWindow, nullptr, FALSE);
            UpdateWindow(mainWindow);
            while (redrawNextTraySlot())
                drawn++;
        });
        HDC dc = GetDC(mainWindow);
        HDC source = CreateCompatibleDC(dc);
        HBITMAP sourceBitmap = CreateCompatibleBitmap(dc, n, n);
        HGDIOBJ oldSource = SelectObject(source, sourceBitmap);
        double floor = microseconds(rounds, [&] {
            for (int s = first; s < end; s++) {
                int x, y;
                slotPosition(s, &x, &y);
                BitBlt(dc, x, y, n, n, source, 0, 0, SRCCOPY);
            }
        });
        SelectObject(source, oldSource);
        DeleteObject(sourceBitmap);
        DeleteDC(source);
        ReleaseDC(mainWindow, dc);
        printf(" work objects %s: %.0f slots/s (%d drawn per repaint), BitBlt floor %.0f cells/s, %.1f x BitBlt\n",
               kept ? "kept (after)" : "made on every call (before)", slots / (us / 1e6), drawn / (rounds + 1),
               slots / (floor / 1e6), us / floor);
    }
    jigsawOpen = false;
    destroySchemeObjects();
    DestroyWindow(mainWindow);
    mainWindow = nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    int count = argc > 1 ? atoi(argv[1]) : 2000;
    // The largest cell a jigsaw has: two pieces of 112 pixels across a
    // 224-pixel side, at the largest setting.
    makeJigsaw(224, 224, PIECE_SIZE_MAX);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 400, 400);
    HGDIOBJ old = SelectObject(memory, bitmap);
    benchTarget("memory bitmap target", memory, count);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    HWND window = CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    HDC dc = GetDC(window);
    benchTarget("window target", dc, count);
    ReleaseDC(window, dc);
    DestroyWindow(window);

    benchTrayRepaint(argc > 2 ? atoi(argv[2]) : 5);
    return 0;
}
