// focus_mark_win32.cpp: the keyboard cursor's mark, a two-tone frame just inside a square
#include <windows.h>

#include "imaging/focus_mark_win32.h"

void drawFocusMark(HDC dc, int x, int y, int side)
{
    for (int line = 0; line < FOCUS_MARK_LINES; line++) {
        int inset = FOCUS_MARK_INSET + line;
        RECT frame = {x + inset, y + inset, x + side - inset, y + side - inset};
        if (frame.right - frame.left < 2 || frame.bottom - frame.top < 2)
            return;
        FrameRect(dc, &frame, (HBRUSH)GetStockObject(line % 2 ? WHITE_BRUSH : BLACK_BRUSH));
    }
}
