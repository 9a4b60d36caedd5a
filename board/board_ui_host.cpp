// board_ui_host.cpp: the host side of the board's window calls, which records them for the native tests
#include "board/board_ui.h"
#include "board/board_ui_host.h"

// Stands in for the picture window with plain data: the board's calls are counted, appended or
// stored in this one record, and its queries answer from it.
HostBoardRecord hostBoard;

void hostResetBoard()
{
    // The empty parentheses zero the counts and sizes too, which also leaves the window closed
    // until the next line.
    hostBoard = HostBoardRecord();
    hostBoard.windowOpen = true;
}

bool boardWindowOpen() { return hostBoard.windowOpen; }

void boardClientSize(int *width, int *height)
{
    *width = hostBoard.clientWidth;
    *height = hostBoard.clientHeight;
}

void boardInvalidateAll() { hostBoard.invalidations++; }

void boardScrollPixels(bool vertical, int distance) { hostBoard.scrolls.push_back({vertical, distance}); }

// False picks bar 0, true bar 1; scrollBoard skips a move when this already equals the wanted
// offset.
int boardScrollBarPosition(bool vertical) { return hostBoard.bars[vertical].position; }

void boardSetScrollBar(bool vertical, int maximum, int page, int position)
{
    HostScrollBar &bar = hostBoard.bars[vertical];
    bar.maximum = maximum;
    bar.page = page;
    bar.position = position;
    bar.sets++;
}

void boardPaintCell(int piece, int x, int y, int mode) { hostBoard.cells.push_back({piece, x, y, mode}); }

void boardSqueak() { hostBoard.squeaks++; }

void boardShowCursor(int x, int y, bool shown)
{
    hostBoard.cursorShown = shown;
    hostBoard.cursorX = x;
    hostBoard.cursorY = y;
    hostBoard.cursorDraws++;
}

// Adds 1 for false and 0 for true, so a successful save leaves no trace.
void boardAutosaved(bool saved) { hostBoard.autosaveFailures += !saved; }

void boardMarkHint(int piece, int x, int y) { hostBoard.hints.push_back({'m', piece, x, y}); }

// A restore is given no piece, so -1 fills that field.
void boardRestoreHint(int x, int y) { hostBoard.hints.push_back({'r', -1, x, y}); }

void boardHintTimer(bool run) { hostBoard.hintTimer = run; }
