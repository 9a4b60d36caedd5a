// refusal_tip_win32.cpp: why a press was refused, in a balloon from the common controls beside the cursor for a moment
#include <windows.h>
#include <commctrl.h>

#include "messages/feedback_win32.h"
#include "messages/refusal_tip.h"
#include "texts/refusals.h"
#include "winbase/status_win32.h"

#define TIP_SHOWN_FOR 2000 // milliseconds
#define TIP_TOOL 1
#define TIP_WIDTH 400

// One tracking tooltip for the tray window, made at the first refusal. It is
// shown without activation and lets the mouse through, so it never takes the
// focus or a click.
static struct {
    HWND window;
    HWND owner;     // the tray window it was made for
    bool shown;
    POINT at;       // the cursor when it was shown
    UINT_PTR timer; // the thread timer that takes it away
} tip;

static TTTOOLINFOA tipTool(const char *text)
{
    TTTOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE | TTF_TRANSPARENT;
    tool.hwnd = tip.owner;
    tool.uId = TIP_TOOL;
    tool.hinst = nullptr;
    tool.lpszText = (char *)text;
    return tool;
}

static bool makeTip()
{
    if (tip.window && tip.owner == mainWindow && IsWindow(tip.window))
        return true;
    if (tip.window && IsWindow(tip.window))
        DestroyWindow(tip.window);
    tip.window = nullptr;
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    tip.window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TOOLTIPS_CLASSA, nullptr,
                                 WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | TTS_BALLOON, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, mainWindow, nullptr, appInstance, nullptr);
    if (!tip.window)
        return false;
    tip.owner = mainWindow;
    TTTOOLINFOA tool = tipTool("");
    SendMessageA(tip.window, TTM_ADDTOOLA, 0, (LPARAM)&tool);
    SendMessageA(tip.window, TTM_SETMAXTIPWIDTH, 0, TIP_WIDTH);
    return true;
}

static void CALLBACK tipTimeUp(HWND, UINT, UINT_PTR, DWORD)
{
    hideRefusal();
}

void hideRefusal()
{
    if (tip.timer) {
        KillTimer(nullptr, tip.timer);
        tip.timer = 0;
    }
    if (!tip.shown)
        return;
    tip.shown = false;
    if (IsWindow(tip.window)) {
        TTTOOLINFOA tool = tipTool("");
        SendMessageA(tip.window, TTM_TRACKACTIVATE, FALSE, (LPARAM)&tool);
    }
}

static void trackTip(int x, int y)
{
    SendMessageA(tip.window, TTM_TRACKPOSITION, 0, MAKELPARAM(x, y));
}

// The tooltip puts a balloon below its point and turns it above only where
// it would pass the screen's bottom, and right of it unless it would pass the
// screen's right edge, where it shifts it left with the stem at its right
// end. So the balloon is shown where it lies below and right of the cursor,
// measured, and where it must lie above or left of the cursor, shown again
// at the screen's edge on that side, which turns its stem, and then moved
// beside the cursor inside the work area.
static void showTipBeside(POINT cursor, TTTOOLINFOA *tool)
{
    MONITORINFO monitor = {sizeof monitor};
    RECT shown;
    if (!GetMonitorInfoA(MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST), &monitor))
        monitor.rcMonitor = monitor.rcWork = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const RECT &screen = monitor.rcMonitor, &area = monitor.rcWork;
    TipArea work = {area.left, area.top, area.right, area.bottom};
    // A point off the screen throws the tooltip's own placement off.
    TipPlace place = placeRefusalTip(cursor.x, cursor.y, 1, 1, work);
    trackTip(place.box.left, place.box.top);
    SendMessageA(tip.window, TTM_TRACKACTIVATE, TRUE, (LPARAM)tool);
    if (!GetWindowRect(tip.window, &shown))
        return;
    place = placeRefusalTip(cursor.x, cursor.y, shown.right - shown.left, shown.bottom - shown.top, work);
    if (place.above || place.leftOfIt) {
        trackTip(place.leftOfIt ? screen.right - 1 : place.box.left, place.above ? screen.bottom - 1 : place.box.top);
        GetWindowRect(tip.window, &shown);
    }
    if (shown.left != place.box.left || shown.top != place.box.top)
        SetWindowPos(tip.window, nullptr, place.box.left, place.box.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void showRefusal(int refusal)
{
    hideRefusal();
    const char *text = refusalText(refusal);
    POINT cursor;
    if (!text || !mainWindow || !GetCursorPos(&cursor) || !makeTip())
        return;
    TTTOOLINFOA tool = tipTool(text);
    SendMessageA(tip.window, TTM_UPDATETIPTEXTA, 0, (LPARAM)&tool);
    // The window's own text names the balloon to whatever looks for it by
    // name (screen readers, the end-to-end tests).
    SetWindowTextA(tip.window, text);
    showTipBeside(cursor, &tool);
    tip.shown = true;
    tip.at = cursor;
    tip.timer = SetTimer(nullptr, 0, TIP_SHOWN_FOR, tipTimeUp);
}

void refusalCursorMoved()
{
    POINT cursor;
    // Windows also sends a mouse move when a window appears or goes under a
    // cursor that stands still: only a real move takes the text away.
    if (tip.shown && GetCursorPos(&cursor) && (cursor.x != tip.at.x || cursor.y != tip.at.y))
        hideRefusal();
}

HWND refusalTipWindow()
{
    return tip.shown ? tip.window : nullptr;
}
