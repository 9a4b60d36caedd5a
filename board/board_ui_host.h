// board_ui_host.h: the records that the host side of the board's window calls keeps for the native tests
#ifndef VEXTARI_BOARD_BOARD_UI_HOST_H
#define VEXTARI_BOARD_BOARD_UI_HOST_H

#include <vector>

struct HostScrollBar {
    int maximum, page, position;
    int sets;
};

struct HostScroll {
    bool vertical;
    int distance;
};

struct HostCell {
    int piece, x, y, mode;
};

// A step of the hint's marking: 'm' the outline drawn, 'r' the cell put back.
struct HostHintCall {
    char kind;
    int piece, x, y;
};

struct HostBoardRecord {
    bool windowOpen;           // what boardWindowOpen answers
    int clientWidth, clientHeight; // what boardClientSize answers
    int invalidations;         // boardInvalidateAll calls
    std::vector<HostScroll> scrolls;
    HostScrollBar bars[2];     // [0] horizontal, [1] vertical
    std::vector<HostCell> cells; // cells drawn, in order
    int squeaks;
    int autosaveFailures;
    // The last boardShowCursor call, and how many there were.
    bool cursorShown;
    int cursorX, cursorY;
    int cursorDraws;
    std::vector<HostHintCall> hints;
    bool hintTimer;            // whether the hint's timer runs
};

extern HostBoardRecord hostBoard;

// Clears the records; the window is open with a 0 x 0 client area.
void hostResetBoard();

#endif
