// picture_window_win32.cpp: the picture window and the idle redraw of its cells
#include <windows.h>

#include "app/app.h"
#include "app/globals.h"
#include "board/board.h"

bool redrawNextBoardCell()
{
    if (!jigsawOpen || !pictureWindow)
        return false;
    return false;
}

LRESULT CALLBACK pictureWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}
