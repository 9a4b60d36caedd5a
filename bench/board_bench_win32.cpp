// board_bench_win32.cpp: the picture window's full repaint, a placement's latency and a mouse move with the ghost, against plain BitBlts of a cell, run by hand under Wine
//
// The largest jigsaw (3750 x 3750 pixels, 25-pixel pieces, 22,500 pieces, all
// placed) in a picture window whose client area is 1280 x 1024, beside a
// tray window with a caption that holds the focus, as in the game. A full
// repaint runs from the paint message to the last cell drawn by the idle
// redraw, as the game's main loop runs it (the waiting messages handled
// between two cells), and is quoted per cell and per page against one BitBlt
// of a cell from a memory bitmap into the window. A placement is a press
// that the system delivers (SendInput) on the selected piece's cell, timed
// until the piece is drawn, against drawing the piece alone. A mouse move
// with the ghost shown (hide, save, draw) is quoted against two BitBlts, and
// so is a mouse move of a drag from the tray window over the board, which the
// tray window follows with the capture.
// A press right after the 20th piece, whose press starts the automatic save,
// is timed likewise and quoted against the placement's median.
// Usage: wine board_bench.exe [repaints] [moves] [placements] [pairs].
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vector>

#include "app/startup_win32.h"
#include "app/tray_window_win32.h"
#include "board/board.h"
#include "board/ghost_win32.h"
#include "imaging/drawing_objects_win32.h"
#include "imaging/piece_drawing_win32.h"
#include "model/datafile.h"
#include "model/grid.h"
#include "model/random.h"
#include "model/status.h"
#include "trays/trays.h"
#include "winbase/status_win32.h"

namespace {

typedef std::chrono::steady_clock Clock;

// The automatic save of the pair just timed has written its file.
void waitForSavesOfTheBench() { finishAutosave(); }

double since(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

bool makeJigsaw()
{
    JigsawStatus &js = jigsawStatus;
    memset(&js, 0, sizeof js);
    seedRandom(11);
    js.pictureWidth = 3750;
    js.pictureHeight = 3750;
    js.pieceSize = PIECE_SIZE_MIN;
    js.pieceShape = SHAPE_TRADITIONAL2;
    js.randomOrientation = 1;
    sizeGrid(-1);
    if (!generateJigsaw())
        return false;
    pictureHandle = createPictureBlock(js.pictureWidth, js.pictureHeight);
    if (!pictureHandle)
        return false;
    uint8_t *bits = pictureBits(lockBlock(pictureHandle));
    uint64_t length = pictureBlockLength(js.pictureWidth, js.pictureHeight) - PICTURE_HEADER_SIZE;
    for (uint64_t i = 0; i < length; i++)
        bits[i] = (uint8_t)(i * 2654435761u >> 24);
    unlockBlock(pictureHandle);
    lockPieceTable(true);
    for (int p = 0; p < js.pieceCount; p++) {
        pieceRecord(p)->placed = 1;
        pieceRecord(p)->orientation = 0;
    }
    lockPieceTable(false);
    js.piecesPlaced = js.pieceCount;
    js.selectedSlot = -1;
    js.transferTarget = -1;
    // The view in the middle of the picture.
    js.boardScrollX = js.boardScrollY = 1200;
    js.boardClientWidth = 1280;
    js.boardClientHeight = 1024;
    return true;
}

void pump()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// One pass of the game's main loop: the waiting messages, then its idle
// drawing; false when nothing was left to draw.
bool loopPass()
{
    pump();
    return drawWhileIdle();
}

bool isPlaced(int piece)
{
    lockPieceTable(true);
    bool placed = pieceRecord(piece)->placed;
    lockPieceTable(false);
    return placed;
}

void press(int x, int y, DWORD down, DWORD up)
{
    POINT screen = {x, y};
    ClientToScreen(pictureWindow, &screen);
    SetCursorPos(screen.x, screen.y);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = down;
    input[1].mi.dwFlags = up;
    SendInput(2, input, sizeof *input);
}

// Selects the slot of tray 1 that holds the piece, and returns it.
static int selectInFirstTray(int piece)
{
    TraySlot *slots = (TraySlot *)lockBlock(trayTableHandle);
    int slot = 0;
    while ((slots[slot] & SLOT_PIECE_MASK) != piece + 1)
        slot++;
    unlockBlock(trayTableHandle);
    jigsawStatus.currentTray = 0;
    jigsawStatus.selectedSlot = slot;
    return slot;
}

// Presses on the cells of unplaced pieces in the view's top-left part, each
// piece selected first with the tray window active, as after a click in the
// tray; timed from the press until the piece is drawn in its cell.
double benchPlacements(int placements, double pieceAlone)
{
    const JigsawStatus &js = jigsawStatus;
    std::vector<int> pieces;
    lockPieceTable(true);
    int firstCol, firstRow, lastCol, lastRow;
    visibleCells(&firstCol, &firstRow, &lastCol, &lastRow);
    for (int row = firstRow + 1; row < firstRow + 16 && (int)pieces.size() < placements; row++)
        for (int col = firstCol + 1; col < firstCol + 20 && (int)pieces.size() < placements; col++) {
            pieceRecord(row * js.columns + col)->placed = 0;
            pieces.push_back(row * js.columns + col);
        }
    lockPieceTable(false);
    jigsawStatus.piecesPlaced = 1;
    InvalidateRect(pictureWindow, nullptr, FALSE);
    while (loopPass())
        ;
    std::vector<double> times;
    int missed = 0;
    for (int piece : pieces) {
        SetForegroundWindow(mainWindow);
        SetFocus(mainWindow);
        while (loopPass())
            ;
        selectInFirstTray(piece);
        lockPieceTable(true);
        PieceRecord *record = pieceRecord(piece);
        int x = record->centreX - js.boardScrollX, y = record->centreY - js.boardScrollY;
        lockPieceTable(false);
        Clock::time_point start = Clock::now();
        press(x, y, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
        while (!isPlaced(piece) && since(start) < 2e6)
            loopPass();
        GdiFlush();
        if (isPlaced(piece))
            times.push_back(since(start) / 1000);
        else
            missed++;
        while (loopPass())
            ;
        jigsawStatus.piecesPlaced = 1;
    }
    std::sort(times.begin(), times.end());
    if (times.empty()) {
        printf("placement: no press reached the board (%d missed)\n", missed);
        return 0;
    }
    double median = times[times.size() / 2];
    printf("placement, press to piece drawn: median %.2f ms of %zu (%d missed), slowest %.2f ms; the piece's "
           "drawing alone %.3f ms, ratio %.1f; focus %s the tray window\n",
           median, times.size(), missed, times.back(), pieceAlone / 1000, median * 1000 / pieceAlone,
           GetFocus() == mainWindow ? "in" : "NOT in");
    return median;
}

// The slot of tray 1 that holds the piece, -1 when none does.
int firstTraySlotOf(int piece)
{
    TraySlot *slots = (TraySlot *)lockBlock(trayTableHandle);
    int found = -1;
    for (int slot = 0; slot < jigsawStatus.slotsUsed[0] && found < 0; slot++)
        if ((slots[slot] & SLOT_PIECE_MASK) == piece + 1)
            found = slot;
    unlockBlock(trayTableHandle);
    return found;
}

// The second press of a pair, sent from a thread of its own 20 ms after the
// first press has placed its piece: the 20th piece's press starts the
// automatic save, and the press that follows it at once is timed until its
// piece is drawn.
#define FOLLOWING_PRESS_MS 20

struct FollowingPress {
    volatile uint8_t *firstPlaced;
    int slot, x, y;
    Clock::time_point sent;
};

DWORD WINAPI pressAfterTheFirst(void *parameter)
{
    FollowingPress *next = (FollowingPress *)parameter;
    Clock::time_point start = Clock::now();
    while (!*next->firstPlaced)
        if (since(start) > 3e6)
            return 0;
        else
            Sleep(0);
    // A player's next press comes some milliseconds after the last.
    Sleep(FOLLOWING_PRESS_MS);
    jigsawStatus.currentTray = 0;
    jigsawStatus.selectedSlot = next->slot;
    next->sent = Clock::now();
    press(next->x, next->y, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    return 0;
}

// Pairs of presses on the cells of unplaced pieces below those of
// benchPlacements, the first of each the 20th piece, saved to a data file
// in the current directory.
void benchPressAfterAutosave(int pairs, double placement)
{
    const JigsawStatus &js = jigsawStatus;
    int firstCol, firstRow, lastCol, lastRow;
    lockPieceTable(true);
    visibleCells(&firstCol, &firstRow, &lastCol, &lastRow);
    lockPieceTable(false);
    std::vector<int> pieces;
    for (int row = firstRow + 17; row < lastRow && (int)pieces.size() < 2 * pairs; row++)
        for (int col = firstCol + 1; col < lastCol && (int)pieces.size() < 2 * pairs; col++)
            if (firstTraySlotOf(row * js.columns + col) >= 0)
                pieces.push_back(row * js.columns + col);
    lockPieceTable(true);
    for (int piece : pieces)
        pieceRecord(piece)->placed = 0;
    lockPieceTable(false);
    static char name[] = "BENCH.ZKV";
    dataFileName = name;
    std::vector<double> times;
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        int first = pieces[i], second = pieces[i + 1];
        SetForegroundWindow(mainWindow);
        SetFocus(mainWindow);
        while (loopPass())
            ;
        jigsawStatus.piecesPlaced = 19;
        selectInFirstTray(first);
        FollowingPress next = {};
        lockPieceTable(true);
        next.firstPlaced = &pieceRecord(first)->placed;
        int x = pieceRecord(first)->centreX - js.boardScrollX, y = pieceRecord(first)->centreY - js.boardScrollY;
        next.x = pieceRecord(second)->centreX - js.boardScrollX;
        next.y = pieceRecord(second)->centreY - js.boardScrollY;
        lockPieceTable(false);
        next.slot = firstTraySlotOf(second);
        press(x, y, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
        HANDLE thread = CreateThread(nullptr, 0, pressAfterTheFirst, &next, 0, nullptr);
        Clock::time_point start = Clock::now();
        while (!isPlaced(second) && since(start) < 3e6)
            loopPass();
        GdiFlush();
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        if (isPlaced(second))
            times.push_back(since(next.sent) / 1000);
        waitForSavesOfTheBench();
    }
    DeleteFileA(name);
    DeleteFileA("BENCH.ZKV.BAK");
    dataFileName = nullptr;
    std::sort(times.begin(), times.end());
    if (times.empty()) {
        printf("press after the autosave: no press reached the board\n");
        return;
    }
    double median = times[times.size() / 2];
    printf("press right after the 20th piece's autosave, press to piece drawn: min %.2f / median %.2f / max %.2f ms "
           "of %zu; ratio of the median to a placement's %.1f\n",
           times.front(), median, times.back(), times.size(), median / placement);
}

} // namespace

int main(int argc, char **argv)
{
    int repaints = argc > 1 ? atoi(argv[1]) : 3;
    int moves = argc > 2 ? atoi(argv[2]) : 2000;
    int placements = argc > 3 ? atoi(argv[3]) : 100;
    int pairs = argc > 4 ? atoi(argv[4]) : 15;
    appInstance = GetModuleHandleA(nullptr);
    registerWindowClasses(appInstance);
    if (!makeJigsaw()) {
        printf("no memory for the jigsaw\n");
        return 1;
    }
    const JigsawStatus &js = jigsawStatus;
    // The tray window: a window of its own with a caption, which activation repaints.
    mainWindow = CreateWindowA("STATIC", "ZKV: Tray[1] to Picture", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 900,
                               600, 370, 400, nullptr, nullptr, appInstance, nullptr);
    createDrawingObjects();
    createGhostBitmap();
    jigsawOpen = true;
    // Scroll bars beyond the screen's right and bottom edges, the client area on it.
    int barWidth = GetSystemMetrics(SM_CXVSCROLL), barHeight = GetSystemMetrics(SM_CYHSCROLL);
    CreateWindowA("zkvPic", "", WS_POPUP | WS_HSCROLL | WS_VSCROLL | WS_VISIBLE, 0, 0, 1280 + barWidth,
                  1024 + barHeight, nullptr, nullptr, appInstance, nullptr);
    SetWindowPos(mainWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(mainWindow);
    SetFocus(mainWindow);
    RECT client;
    GetClientRect(pictureWindow, &client);
    pump();
    while (redrawNextBoardCell())
        ;
    // The cells of a page, drawn one by one.
    long pageCells = 0;
    InvalidateRect(pictureWindow, nullptr, FALSE);
    UpdateWindow(pictureWindow);
    while (redrawNextBoardCell())
        pageCells++;
    int n = js.cellSize;
    printf("%d pieces of %d x %d, cell %d, client %ld x %ld, view at %d,%d\n", js.pieceCount, js.pieceWidth,
           js.pieceHeight, n, client.right, client.bottom, js.boardScrollX, js.boardScrollY);

    HDC dc = GetDC(pictureWindow);
    HDC source = CreateCompatibleDC(dc);
    HBITMAP sourceBitmap = CreateCompatibleBitmap(dc, n, n);
    HGDIOBJ oldSource = SelectObject(source, sourceBitmap);

    // A full repaint, cell by cell, as the main loop draws it.
    long cells = 0;
    double repaint = 0;
    for (int i = 0; i < repaints; i++) {
        Clock::time_point start = Clock::now();
        InvalidateRect(pictureWindow, nullptr, FALSE);
        UpdateWindow(pictureWindow);
        while (loopPass())
            ;
        GdiFlush();
        repaint += since(start);
        cells += pageCells;
    }
    // The floor: the same number of cell BitBlts into the window, at the cells' places.
    int across = client.right / js.pieceWidth + 1, down = client.bottom / js.pieceHeight + 1;
    GdiFlush();
    Clock::time_point start = Clock::now();
    for (long i = 0; i < cells; i++) {
        int c = (int)(i % across), r = (int)(i / across % down);
        BitBlt(dc, c * js.pieceWidth, r * js.pieceHeight, n, n, source, 0, 0, SRCCOPY);
    }
    GdiFlush();
    double blits = since(start);
    // drawPiece alone on the window's device context, the same cells, for
    // what the board adds around it.
    lockPieceTable(true);
    int firstCol, firstRow, lastCol, lastRow;
    visibleCells(&firstCol, &firstRow, &lastCol, &lastRow);
    lockPieceTable(false);
    int visibleAcross = lastCol - firstCol + 1, visibleDown = lastRow - firstRow + 1;
    GdiFlush();
    start = Clock::now();
    for (long i = 0; i < cells; i++) {
        int c = firstCol + (int)(i % visibleAcross), r = firstRow + (int)(i / visibleAcross % visibleDown);
        drawPiece(r * js.columns + c, dc, c * js.pieceWidth - 1200, r * js.pieceHeight - 1200, n, n, false, nullptr);
    }
    GdiFlush();
    double pieces = since(start) / cells;
    double perCell = repaint / cells, perBlit = blits / cells;
    printf("drawPiece alone into the window: %.1f us a cell, %.1f x BitBlt\n", pieces, pieces / perBlit);
    printf("full repaint: %ld cells in %d repaints, %.1f us a cell (%.0f cells/s); BitBlt of a cell %.1f us (%.0f/s)\n",
           cells, repaints, perCell, 1e6 / perCell, perBlit, 1e6 / perBlit);
    printf("  ratio to the floor: %.1f x BitBlt of a cell; a page of %ld cells in %.1f ms, its BitBlts %.1f ms\n",
           perCell / perBlit, cells / repaints, repaint / repaints / 1000, blits / repaints / 1000);

    double placement = benchPlacements(placements, pieces);
    if (placement > 0)
        benchPressAfterAutosave(pairs, placement);

    // Mouse moves with the ghost shown: hide, save, draw; unturned and turned.
    int piece = js.columns * 60 + 60;
    int slot = selectInFirstTray(piece);
    GdiFlush();
    start = Clock::now();
    for (int i = 0; i < moves; i++) {
        BitBlt(source, 0, 0, n, n, dc, 300 + (i & 63), 300 + (i & 31), SRCCOPY);
        BitBlt(dc, 300 + (i & 63), 300 + (i & 31), n, n, source, 0, 0, SRCCOPY);
    }
    GdiFlush();
    double twoBlits = since(start) / moves;
    double unturnedMove = 0;
    for (int orientation = 0; orientation < 2; orientation++) {
        lockPieceTable(true);
        pieceRecord(piece)->orientation = (int8_t)orientation;
        lockPieceTable(false);
        GdiFlush();
        start = Clock::now();
        for (int i = 0; i < moves; i++)
            SendMessageA(pictureWindow, WM_MOUSEMOVE, 0, MAKELPARAM(300 + (i & 63), 300 + (i & 31)));
        GdiFlush();
        double move = since(start) / moves;
        if (!orientation)
            unturnedMove = move;
        printf("mouse move with the ghost, %s: %.1f us; two BitBlts of a cell %.1f us; ratio %.1f\n",
               orientation ? "turned" : "unturned", move, twoBlits, move / twoBlits);
    }
    trackGhost(0, 0, false);

    // A drag: the piece pressed in slot 0 of a one-column tray, the moves
    // over the same points of the board, given as the tray window has them.
    lockPieceTable(true);
    pieceRecord(piece)->orientation = 0;
    lockPieceTable(false);
    TraySlot *slots = (TraySlot *)lockBlock(trayTableHandle);
    TraySlot first = slots[0];
    slots[0] = slots[slot];
    slots[slot] = first;
    unlockBlock(trayTableHandle);
    jigsawStatus.selectedSlot = -1;
    jigsawStatus.trayColumns = 1;
    jigsawStatus.trayRowsVisible = 1;
    jigsawStatus.trayMargin = 0;
    jigsawStatus.topRow[0] = 0;
    POINT board = {0, 0};
    ClientToScreen(pictureWindow, &board);
    ScreenToClient(mainWindow, &board);
    trayLeftButton(MAKELPARAM(n / 2, n / 2));
    GdiFlush();
    start = Clock::now();
    for (int i = 0; i < moves; i++)
        trayMouseMove(MAKELPARAM(board.x + 300 + (i & 63), board.y + 300 + (i & 31)));
    GdiFlush();
    double drag = since(start) / moves;
    ReleaseCapture();
    trayCaptureLost();
    trackGhost(0, 0, false);
    printf("mouse move of a drag over the board: %.1f us; ratio %.1f to two BitBlts, %.2f to the ghost's move\n", drag,
           drag / twoBlits, drag / unturnedMove);

    SelectObject(source, oldSource);
    DeleteObject(sourceBitmap);
    DeleteDC(source);
    ReleaseDC(pictureWindow, dc);
    DestroyWindow(pictureWindow);
    destroyDrawingObjects();
    releaseGhostBitmap();
    DestroyWindow(mainWindow);
    freeJigsawBlocks(true);
    return 0;
}
