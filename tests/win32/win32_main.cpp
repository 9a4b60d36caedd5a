// win32_main.cpp: the Win32 test program's main, its tray window stand-in and its box watcher
#include <gtest/gtest.h>

#include <windows.h>

#include <deque>

#include "app/startup_win32.h"
#include "tests/win32/harness.h"
#include "winbase/status_win32.h"

namespace {

// Runs the test suite on one thread while a hook on that thread answers the message boxes the
// tests raise, so that a modal box does not wait for a user. An activated dialog goes from
// watchBoxes into pendingBoxes; a timer then lets readPendingBoxes record it in boxes and answer
// it from the answers queue. Tests queue answers before the call that opens a box and read the
// records afterwards. A plain window stands in for the tray window, and its destruction is noted
// for the tests.
std::vector<SeenBox> boxes;
std::deque<int> answers;
HHOOK watcher;
bool trayDestroyed;

bool isDialog(HWND window)
{
    char name[16];
    return GetClassNameA(window, name, sizeof name) && strcmp(name, "#32770") == 0;
}

BoxIcon iconOf(HWND box)
{
    // System icons are shared, so LoadIconA returns the same handle each time and comparing
    // handles identifies the icon.
    struct { LPCSTR id; BoxIcon icon; } icons[] = {
        {IDI_WARNING, ICON_WARNING}, {IDI_ERROR, ICON_ERROR},
        {IDI_QUESTION, ICON_QUESTION}, {IDI_INFORMATION, ICON_INFORMATION},
    };
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            continue;
        HICON shown = (HICON)SendMessageA(child, STM_GETICON, 0, 0);
        if (!shown)
            continue;
        for (auto &i : icons)
            if (shown == LoadIconA(nullptr, i.id))
                return i.icon;
        return ICON_OTHER;
    }
    return ICON_NONE;
}

// The text of a box is its static control that shows no icon.
std::string textOf(HWND box)
{
    char text[512] = "";
    // A result of 0 means no such control or an empty text; both fall through to the search of the
    // children.
    if (GetDlgItemTextA(box, 0xFFFF, text, sizeof text))
        return text;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[16];
        GetClassNameA(child, name, sizeof name);
        if (_stricmp(name, "Static") == 0 && (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) {
            GetWindowTextA(child, text, sizeof text);
            return text;
        }
    }
    return "";
}

void answer(HWND box, int how)
{
    // Each answer is posted, not sent, so the timer callback returns before the box's own modal
    // loop acts on it.
    if (how == BOX_CLOSE) {
        PostMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0);
    } else if (how == BOX_ESCAPE) {
        // The key goes to the default button, or to the box itself when that button is not found.
        HWND focus = GetDlgItem(box, LOWORD(SendMessageA(box, DM_GETDEFID, 0, 0)));
        PostMessageA(focus ? focus : box, WM_KEYDOWN, VK_ESCAPE, 0);
        PostMessageA(focus ? focus : box, WM_KEYUP, VK_ESCAPE, 0);
    } else {
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(how, BN_CLICKED), (LPARAM)GetDlgItem(box, how));
    }
}

// A box is read and answered a moment after it becomes active, from a timer
// that its own modal loop dispatches: by then it has its default button.
std::vector<HWND> pendingBoxes;
// One flag serves all pending boxes: the newest box to be activated overwrites it.
bool trayAliveAtOpen;

void CALLBACK readPendingBoxes(HWND, UINT, UINT_PTR timer, DWORD)
{
    // A timer repeats until it is killed, and this one belongs to no window, so its id is all that
    // names it.
    KillTimer(nullptr, timer);
    std::vector<HWND> pending;
    // Swapping first empties the shared list, so a box activated during the loop cannot disturb
    // the iteration.
    pending.swap(pendingBoxes);
    for (HWND box : pending) {
        if (!IsWindow(box))
            continue;
        SeenBox seen;
        char caption[256] = "";
        GetWindowTextA(box, caption, sizeof caption);
        seen.caption = caption;
        seen.text = textOf(box);
        seen.icon = iconOf(box);
        seen.hasOk = GetDlgItem(box, IDOK) != nullptr;
        seen.hasCancel = GetDlgItem(box, IDCANCEL) != nullptr;
        seen.defaultButton = 0;
        for (int id : {IDOK, IDCANCEL}) {
            HWND button = GetDlgItem(box, id);
            if (button && (GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                seen.defaultButton = id;
        }
        seen.owner = GetWindow(box, GW_OWNER);
        seen.trayWindowAlive = trayAliveAtOpen;
        boxes.push_back(seen);
        // With only IDCANCEL queued and two OK/Cancel boxes, the first gets Cancel and the second
        // falls back to OK.
        int how = seen.hasOk ? IDOK : BOX_CLOSE;
        if (!answers.empty()) {
            how = answers.front();
            answers.pop_front();
        }
        answer(box, how);
    }
}

LRESULT CALLBACK watchBoxes(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && isDialog((HWND)wParam)) {
        HWND box = (HWND)wParam;
        bool known = false;
        for (HWND b : pendingBoxes)
            known = known || b == box;
        // A box activated again before its timer fires would otherwise be recorded and answered
        // twice.
        if (!known) {
            pendingBoxes.push_back(box);
            trayAliveAtOpen = mainWindow && IsWindow(mainWindow);
            SetTimer(nullptr, 0, 20, readPendingBoxes);
        }
    }
    return CallNextHookEx(watcher, code, wParam, lParam);
}

LRESULT CALLBACK trayStandIn(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        trayDestroyed = true;
        if (mainWindow == window)
            mainWindow = nullptr;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

const std::vector<SeenBox> &seenBoxes()
{
    return boxes;
}

void clearBoxes()
{
    boxes.clear();
    answers.clear();
}

void answerBoxes(std::initializer_list<int> queued)
{
    // Replaces whatever was still queued instead of adding to it.
    answers.assign(queued.begin(), queued.end());
}

HWND makeTrayWindow()
{
    if (mainWindow && IsWindow(mainWindow))
        return mainWindow;
    trayDestroyed = false;
    mainWindow = CreateWindowA("vextariTestTray", "tray", WS_OVERLAPPEDWINDOW, 0, 0, 500, 300, nullptr, nullptr,
                               appInstance, nullptr);
    return mainWindow;
}

bool trayWindowDestroyed()
{
    return trayDestroyed;
}

int main(int argc, char **argv)
{
    // Must come before the test setup: a result of 0 or more is the exit code of a child run,
    // which runs no tests.
    int child = runAsSaveChild();
    if (child >= 0)
        return child;
    ::testing::InitGoogleTest(&argc, argv);
    appInstance = GetModuleHandleA(nullptr);
    registerWindowClasses(appInstance);
    WNDCLASSA standIn = {};
    standIn.lpfnWndProc = trayStandIn;
    standIn.hInstance = appInstance;
    standIn.lpszClassName = "vextariTestTray";
    RegisterClassA(&standIn);
    makeTrayWindow();
    watcher = SetWindowsHookExA(WH_CBT, watchBoxes, nullptr, GetCurrentThreadId());
    int result = RUN_ALL_TESTS();
    UnhookWindowsHookEx(watcher);
    // The clipboard outlives the program under Wine: leave it empty.
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    return result;
}
