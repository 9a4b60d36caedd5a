// tray_window_win32.cpp: the tray window's messages turned into the tray rules' presses, scrolls and paints
#include <windows.h>
#include <windowsx.h>

#include <stdlib.h>

#include "app/tray_window_win32.h"
#include "board/board.h"
#include "board/ghost_win32.h"
#include "imaging/schemes_win32.h"
#include "messages/feedback_win32.h"
#include "model/status.h"
#include "resources/resource.h"
#include "trays/trays.h"
#include "winbase/status_win32.h"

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

// A left press on a piece, while the button is held.
static struct {
    bool pressed;  // the tray window has the capture for it
    bool dragging; // the cursor has left the press's drag rectangle: no longer a click
    POINT start;   // where the press was, tray client coordinates
    // The board's client area in tray client coordinates, taken at the press:
    // the moves follow it without asking the system, only the release asks
    // which window is really under the cursor.
    RECT board;
} drag;

// The picture window's client point under a tray client point, when the
// board is what the cursor is over there.
static bool boardPointAt(int x, int y, POINT *board)
{
    POINT at = {x, y};
    RECT client;
    if (!pictureWindow || !ClientToScreen(mainWindow, &at) || WindowFromPoint(at) != pictureWindow ||
        !ScreenToClient(pictureWindow, &at) || !GetClientRect(pictureWindow, &client))
        return false;
    if (at.x < 0 || at.y < 0 || at.x >= client.right || at.y >= client.bottom)
        return false;
    *board = at;
    return true;
}

void trayLeftButton(LPARAM lParam)
{
    hideRefusal();
    if (!jigsawOpen)
        return;
    hideTrayCursor();
    int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    trayClick(x, y);
    // In a transfer mode the press has moved its piece already; a press
    // beside every slot keeps an earlier selection, which is not dragged.
    int slot = traySlotAt(x, y, nullptr);
    if (jigsawStatus.transferTarget >= 0 || slot < 0 || slot != jigsawStatus.selectedSlot || selectedPiece() < 0)
        return;
    drag.pressed = true;
    drag.dragging = false;
    drag.start = {x, y};
    drag.board = {0, 0, 0, 0};
    POINT origin = {0, 0};
    RECT client;
    if (pictureWindow && ClientToScreen(pictureWindow, &origin) && ScreenToClient(mainWindow, &origin) &&
        GetClientRect(pictureWindow, &client))
        drag.board = {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    SetCapture(mainWindow);
}

void trayMouseMove(LPARAM lParam)
{
    refusalCursorMoved();
    if (!drag.pressed)
        return;
    // A jigsaw closed under the press ends the drag; a capture taken away
    // ends it through WM_CAPTURECHANGED.
    if (!jigsawOpen) {
        drag.pressed = false;
        return;
    }
    int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    if (!drag.dragging) {
        // As DragDetect has it: a move within the rectangle of the system's
        // drag size around the press is still a click.
        if (abs(x - drag.start.x) <= GetSystemMetrics(SM_CXDRAG) / 2 &&
            abs(y - drag.start.y) <= GetSystemMetrics(SM_CYDRAG) / 2)
            return;
        drag.dragging = true;
    }
    trackGhost(0, 0, false);
    if (x >= drag.board.left && y >= drag.board.top && x < drag.board.right && y < drag.board.bottom)
        trackGhost(x - drag.board.left, y - drag.board.top, true);
}

void trayLeftButtonUp(LPARAM lParam)
{
    if (!drag.pressed)
        return;
    bool dragged = drag.dragging;
    drag.pressed = false;
    ReleaseCapture();
    POINT board;
    // A release elsewhere leaves the piece selected, as the click did.
    if (dragged && jigsawOpen && boardPointAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), &board))
        showRefusal(boardClick(board.x, board.y));
}

void trayCaptureLost()
{
    drag.pressed = false;
}

// A right press turns the piece and then selects or transfers it too. While
// the left button holds a piece, the tray window has the capture and every
// right press comes here: it is ignored, so that the release places the
// piece that was pressed.
void trayRightButton(WPARAM wParam, LPARAM lParam)
{
    if (drag.pressed && (wParam & MK_LBUTTON))
        return;
    hideRefusal();
    if (!jigsawOpen)
        return;
    hideTrayCursor();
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

HCURSOR turnCursor(int turns)
{
    switch (turns) {
    case 1: return LoadCursorA(appInstance, TURN_CLOCKWISE_RESOURCE);
    case 2: return LoadCursorA(appInstance, TURN_ROUND_RESOURCE);
    case 3: return LoadCursorA(appInstance, TURN_ANTICLOCKWISE_RESOURCE);
    }
    return nullptr;
}

bool traySetCursor(LPARAM lParam)
{
    POINT at;
    if (!jigsawOpen || LOWORD(lParam) != HTCLIENT || !GetCursorPos(&at) || !ScreenToClient(mainWindow, &at))
        return false;
    HCURSOR cursor = turnCursor(trayTurnAt(at.x, at.y));
    if (!cursor)
        return false;
    SetCursor(cursor);
    return true;
}
