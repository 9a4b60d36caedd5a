// gdi_bench_win32.cpp: drawing a piece, and a full repaint of the tray window, against plain BitBlts of a cell, run by hand under Wine
//
// A turned Traditional2 piece of the largest cell (151 pixels), drawn with
// and without a brush into a memory bitmap and into a window, each timed over
// many calls against one BitBlt of the same cell from a memory bitmap, with
// drawPiece's work objects made on every call and kept; then the same at the
// smallest cell. The parts of a drawing are timed alone too, to show where
// the time goes. Then a 1280 x 1024 tray window of the smallest pieces is
// repainted, from the paint to the last slot that the idle redraw draws, as
// the game's main loop runs it (the waiting messages handled between two
// slots), against as many BitBlts of a cell into it.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vector>

#include "app/main_window_win32.h"
#include "app/startup_win32.h"
#include "board/board.h"
#include "imaging/drawing_objects_win32.h"
#include "imaging/piece_drawing_win32.h"
#include "imaging/piece_mask.h"
#include "imaging/piece_pixels.h"
#include "imaging/schemes_win32.h"
#include "model/grid.h"
#include "model/random.h"
#include "model/status.h"
#include "trays/trays.h"
#include "winbase/status_win32.h"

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

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The floor of the target in use: one BitBlt of the cell from a memory bitmap.
std::function<void()> cellFloor;

// The work and the floor in turns, five rounds of count / 5 calls each,
// so that a load on the machine weighs on both alike; medians of the rounds.
template <typename Work>
void compare(const char *what, int count, Work work)
{
    std::vector<double> works, floors;
    for (int round = 0; round < 5; round++) {
        floors.push_back(microseconds(count / 5 + 1, cellFloor));
        works.push_back(microseconds(count / 5 + 1, work));
    }
    double w = median(works), f = median(floors);
    printf("%-44s %9.1f us  %6.1f x BitBlt (%.1f us)\n", what, w, w / f, f);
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
    cellFloor = [&] { BitBlt(target, 10, 10, n, n, source, 0, 0, SRCCOPY); };
    double floor = microseconds(count, cellFloor);
    report("BitBlt of the cell (floor)", floor, floor);
    for (int kept = 0; kept < 2; kept++) {
        if (kept)
            createPieceWork(n);
        else
            releasePieceWork();
        printf(kept ? " work objects kept:\n" : " work objects made on every call:\n");
        lockPieceTable(true);
        pieceRecord(piece)->orientation = 1;
        lockPieceTable(false);
        compare("drawPiece, turned, with a brush", count, [&] { drawPiece(piece, target, 10, 10, n, n, true, brush); });
        compare("drawPiece, turned, without a brush", count, [&] { drawPiece(piece, target, 10, 10, n, n, false, nullptr); });
        lockPieceTable(true);
        pieceRecord(piece)->orientation = 0;
        lockPieceTable(false);
        compare("drawPiece, unturned, with a brush", count, [&] { drawPiece(piece, target, 10, 10, n, n, true, brush); });
        compare("drawPiece, unturned, without a brush", count, [&] { drawPiece(piece, target, 10, 10, n, n, false, nullptr); });
    }

    // The parts, each alone: the mask drawn by the platform into a 32-bit
    // DIB section (what drawPiece did before it drew the mask itself), the
    // mask drawn in memory, the composition in memory.
    uint32_t *maskBits;
    HDC work = CreateCompatibleDC(nullptr);
    HBITMAP workBitmap = createPixelSection(work, n, n, &maskBits);
    HGDIOBJ oldWork = SelectObject(work, workBitmap);
    SelectObject(work, GetStockObject(WHITE_BRUSH));
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(255, 255, 0));
    HGDIOBJ oldPen = SelectObject(work, pen);
    PieceOutline *outline = preparePieceOutline(piece, n, n, false);
    printf("  (an outline of %d points)\n", outline->pointCount);
    report("  mask: clear and polygon", microseconds(count, [&] {
        memset(maskBits, 0, (size_t)n * n * 4);
        Polygon(work, (const POINT *)outline->points, outline->pointCount);
    }), floor);
    GdiFlush();
    std::vector<uint8_t> mask((size_t)n * n);
    report("  mask: drawn in memory", microseconds(count, [&] {
        drawOutlineMask({mask.data(), n, n, n}, outline->points, outline->pointCount, MASK_INSIDE, MASK_OUTLINE_PEN);
    }), floor);
    std::vector<uint32_t> drawing((size_t)n * n, 0x123456);
    void *block = lockBlock(pictureHandle);
    for (int rotation = 0; rotation < 2; rotation++) {
        PieceComposition c = {mask.data(), n, pictureBits(block), js.pictureWidth, js.pictureHeight,
                              outline->originX, outline->originY, n, n, rotation, drawing.data(), n, true, 0x405060};
        report(rotation ? "  composition in memory, turned" : "  composition in memory, unturned",
               microseconds(count, [&] { composePiece(c); }), floor);
    }
    unlockBlock(pictureHandle);
    SelectObject(work, oldPen);
    DeleteObject(pen);
    SelectObject(work, oldWork);
    DeleteObject(workBitmap);
    DeleteDC(work);
    SelectObject(source, oldSource);
    DeleteObject(sourceBitmap);
    DeleteDC(source);
    DeleteObject(brush);
}

// One pass of the game's main loop: the waiting messages, then its idle
// drawing; false when nothing was left to draw.
bool loopPass()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return drawWhileIdle();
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
    createDrawingObjects();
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
        double us = microseconds(rounds, [&] {
            InvalidateRect(mainWindow, nullptr, FALSE);
            UpdateWindow(mainWindow);
            while (loopPass())
                ;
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
        if (kept) {
            MSG message;
            // What a slot costs besides its drawing: a look at the queue
            // (PeekMessage, or only its status), the window's device context.
            printf("  PeekMessage on the empty queue %.1f us, GetQueueStatus %.1f us, GetDC and ReleaseDC %.1f us, "
                   "drawPiece alone %.1f us\n",
                   microseconds(2000, [&] { PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); }),
                   microseconds(2000, [&] { GetQueueStatus(QS_ALLINPUT); }),
                   microseconds(2000, [&] { ReleaseDC(mainWindow, GetDC(mainWindow)); }),
                   microseconds(2000, [&] { drawPiece(5, dc, 0, 0, n, n, true, schemeBrushes[1]); }));
        }
        SelectObject(source, oldSource);
        DeleteObject(sourceBitmap);
        DeleteDC(source);
        ReleaseDC(mainWindow, dc);
        printf(" work objects %s: %.0f slots/s, a page in %.1f ms, BitBlt floor %.0f cells/s, %.1f x BitBlt\n",
               kept ? "kept" : "made on every call", slots / (us / 1e6), us / 1000,
               slots / (floor / 1e6), us / floor);
    }
    jigsawOpen = false;
    destroyDrawingObjects();
    DestroyWindow(mainWindow);
    mainWindow = nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    int count = argc > 1 ? atoi(argv[1]) : 2000;
    // The largest cell a jigsaw has (two pieces of 112 pixels across a
    // 224-pixel side, at the largest setting) and the smallest.
    for (int pieceSize : {PIECE_SIZE_MAX, PIECE_SIZE_MIN}) {
        makeJigsaw(224, 224, pieceSize);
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
    }

    benchTrayRepaint(argc > 2 ? atoi(argv[2]) : 5);
    return 0;
}
