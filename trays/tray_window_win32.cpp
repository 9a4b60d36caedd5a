// tray_window_win32.cpp: the tray window's messages turned into the tray rules' presses, scrolls and paints
#include <windows.h>
#include <windowsx.h>

#include "board/board.h"
#include "imaging/imaging_win32.h"
#include "messages/feedback_win32.h"
#include "model/status.h"
#include "trays/tray_window_win32.h"
#include "trays/trays.h"

// Painting never draws a piece: it fills the damaged area and marks the
// slots in it for the idle redraw.
bool trayPaint(HWND window)
{
    if (!jigsawOpen)
        return false;
    RECT damaged;
    paintWindowBackground(window, &damaged);
    TrayRect rect = {damaged.left, damaged.top, damaged.right, damaged.bottom};
    markTraySlots(rect);
    return true;
}

void trayVerticalScroll(WPARAM wParam)
{
    if (jigsawOpen)
        scrollTray(LOWORD(wParam), HIWORD(wParam));
}

void trayLeftButton(LPARAM lParam)
{
    hideRefusal();
    if (jigsawOpen)
        trayClick(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

void trayMouseMove(LPARAM)
{
    refusalCursorMoved();
}

// A right press turns the piece and then selects or transfers it too.
void trayRightButton(LPARAM lParam)
{
    hideRefusal();
    if (!jigsawOpen)
        return;
    int refusal = turnPieceAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    trayClick(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    showRefusal(refusal);
}

void trayDoubleClick()
{
    hideRefusal();
    if (jigsawOpen)
        showRefusal(placeAtNextCell());
}
