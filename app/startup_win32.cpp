// startup_win32.cpp: the entry point's work: one copy only, the window classes, the command line and the main loop
#include <windows.h>

#include "app/full_screen_win32.h"
#include "app/help_picture_win32.h"
#include "app/main_window_win32.h"
#include "app/picture_window_win32.h"
#include "app/startup_win32.h"
#include "app/system_win32.h"
#include "board/board.h"
#include "board/ghost_win32.h"
#include "imaging/idle_page_win32.h"
#include "messages/feedback_win32.h"
#include "model/command_line.h"
#include "model/datafile.h"
#include "trays/trays.h"
#include "winbase/status_win32.h"

static HBRUSH classBrush;

bool registerWindowClasses(HINSTANCE instance)
{
    if (!classBrush)
        classBrush = CreateSolidBrush(RGB(204, 204, 204));
    struct { const char *name; WNDPROC procedure; bool icon; } classes[] = {
        {"zkvMain", mainWindowProc, true},
        {"zkvHelp", helpWindowProc, true},
        {"zkvPic", pictureWindowProc, false},
        {"zkvFull", fullScreenWindowProc, false},
    };
    for (auto &c : classes) {
        WNDCLASSA windowClass = {};
        windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
        windowClass.lpfnWndProc = c.procedure;
        windowClass.lpszClassName = c.name;
        windowClass.hInstance = instance;
        windowClass.hIcon = c.icon ? LoadIconA(instance, ICON_RESOURCE) : nullptr;
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.hbrBackground = classBrush;
        if (checkedCallFails(CALL_REGISTER_CLASS) || !RegisterClassA(&windowClass))
            return false;
    }
    return true;
}

// Idle time goes to drawing marked items, a board cell and then a tray
// slot per round, for one slice of time before the queue is looked at
// again: a look costs more than drawing an item under Wine (a server round
// trip, and the flush of what was drawn to the screen), so a look between
// every two items made a page take seconds. A press waits at most a slice.
// The slice's items are drawn into each window's page and reach the windows
// in one copy each at its end.
#define IDLE_SLICE_MS 4

static bool drawSlice()
{
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    LONGLONG slice = frequency.QuadPart * IDLE_SLICE_MS / 1000;
    for (bool drewAny = false;; drewAny = true) {
        bool drew = redrawNextBoardCell();
        drew = redrawNextTraySlot() || drew;
        if (!drew)
            return drewAny;
        QueryPerformanceCounter(&now);
        if (now.QuadPart - start.QuadPart >= slice)
            return true;
    }
}

bool drawWhileIdle()
{
    // A board cell is drawn over what the board shows; a tray slot covers its square.
    openIdlePage(&boardPage, pictureWindow, coverGhost, false);
    openIdlePage(&trayPage, mainWindow, nullptr, true);
    bool drew = drawSlice();
    closeIdlePage(&boardPage);
    closeIdlePage(&trayPage);
    return drew;
}

static int runMainLoop()
{
    MSG message;
    for (;;) {
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                return (int)message.wParam;
            TranslateMessage(&message);
            DispatchMessageA(&message);
            continue;
        }
        // When nothing was left to draw, sleep until the next message arrives.
        if (!drawWhileIdle())
            WaitMessage();
    }
}

static_assert(DATA_NAME_LENGTH == 246, "the start's message names the longest data file name");

// A second start brings the running game forward, restored when it was
// minimised: its tray window, or the box or picture in front of it.
static void bringRunningCopyForward()
{
    HWND running = FindWindowA("zkvMain", nullptr);
    if (!running)
        return;
    // Restored as the player restores it, by the system command, which also
    // shows again the help picture that minimising hid. Bounded: a copy that
    // does not answer is not waited for.
    if (IsIconic(running))
        SendMessageTimeoutA(running, WM_SYSCOMMAND, SC_RESTORE, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
    // In display-only mode the tray window is never shown: only a picture
    // in front of it is brought forward.
    HWND front = GetLastActivePopup(running);
    if (IsWindowVisible(front))
        SetForegroundWindow(front);
}

// A start that cannot go on: reported as an internal error, with no window yet.
static int startFailed(const char *call)
{
    reportInternalError(nullptr, call);
    return 1;
}

int runVextari(HINSTANCE instance, const char *arguments)
{
    HANDLE mutex = checkedCallFails(CALL_MUTEX) ? nullptr : CreateMutexA(nullptr, TRUE, "ZKVAlreadyOpen");
    DWORD mutexError = GetLastError();
    // Access denied: a copy of another user holds the mutex, so one runs.
    if (mutexError == ERROR_ALREADY_EXISTS || (!mutex && mutexError == ERROR_ACCESS_DENIED)) {
        bringRunningCopyForward();
        return 0;
    }
    if (!mutex)
        return startFailed("CreateMutexA");
    appInstance = instance;
    if (!registerWindowClasses(instance))
        return startFailed("RegisterClassA");
    if (!takeCommandLine(arguments)) {
        MessageBeep(MB_ICONWARNING);
        MessageBoxA(nullptr, "The file name given to Vextari is too long: a data file name has at most 246 characters.",
                    "Error", MB_OK | MB_ICONWARNING);
        return 1;
    }
    jigsawOpen = false;
    mainWindow = CreateWindowA("zkvMain", "", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 0, 0, 500, 300, nullptr, nullptr,
                               instance, nullptr);
    if (!mainWindow)
        return 0;
    return runMainLoop();
}
