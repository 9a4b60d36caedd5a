// scroll_codes.h: the codes of a scroll bar's notification, as the system numbers them, for the board, the trays and the piece-size slider
#ifndef VEXTARI_MODEL_SCROLL_CODES_H
#define VEXTARI_MODEL_SCROLL_CODES_H

// winbase/status_win32.cpp checks them against SB_LINEUP .. SB_ENDSCROLL.
enum ScrollCode {
    SCROLL_LINE_UP = 0,
    SCROLL_LINE_DOWN = 1,
    SCROLL_PAGE_UP = 2,
    SCROLL_PAGE_DOWN = 3,
    SCROLL_THUMB_POSITION = 4,
    SCROLL_THUMB_TRACK = 5,
    SCROLL_TOP = 6,
    SCROLL_BOTTOM = 7,
    SCROLL_END = 8
};

#endif
