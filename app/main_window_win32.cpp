// main_window_win32.cpp: the tray window, the program's main window: its procedure, the deferred start, the mouse wheel, quitting and resetting
#include <windows.h>

#include "app/create_dialogs_win32.h"
#include "app/full_screen_win32.h"
#include "app/jigsaws_win32.h"
#include "app/keys_win32.h"
#include "app/main_window_win32.h"
#include "app/menus_win32.h"
#include "app/shell.h"
#include "app/system_win32.h"
#include "app/tray_window_win32.h"
#include "app/window_order_win32.h"
#include "board/board.h"
#include "messages/feedback_win32.h"
#include "model/datafile.h"
#include "trays/trays.h"
#include "winbase/status_win32.h"
#include "winbase/window_win32.h"

// A one-shot timer after the tray window's activation that puts the help
// picture back above it.
#define RESTACK_TIMER 2
#define RESTACK_DELAY 100

#define QUIT_QUESTION "Current jigsaw status has not been saved: do you still wish to quit?"
#define RESET_QUESTION "Are you sure you want to abandon your current jigsaw?"
#define RESET_UNSAVED_QUESTION "Current jigsaw status has not been saved: do you still wish to reset?"

static void onCreate(HWND window)
{
    // Known from its creation on, so that an error reported here closes it.
    mainWindow = window;
    centreWindow(window);
    SetWindowTextA(window, APP_TITLE);
    if (!displayOnly)
        ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    acceptDroppedFiles(window);
    // Without its timer the window would never start the jigsaw.
    if (checkedCallFails(CALL_START_TIMER) || !SetTimer(window, START_TIMER, 1, nullptr))
        reportInternalError(window, "SetTimer");
}

static void onDestroy()
{
    // The picture window has no owner to take it down: it goes first, so
    // that nothing still queued for it reaches the tables freed here.
    closeJigsawWindows();
    freeJigsawBlocks(true);
    PostQuitMessage(0);
}

// Loads the data file and builds the windows of play; on a failed load the
// message is shown and the program ends.
static bool openJigsaw()
{
    int code = loadJigsaw(dataFileName);
    if (code != MSG_NONE) {
        showError(mainWindow, code, dataFileName);
        DestroyWindow(mainWindow);
        return false;
    }
    // The file's view fields index menus, brushes and slots: put them right
    // before anything draws.
    settleViewFields();
    return buildJigsawWindows();
}

void startJigsaw()
{
    KillTimer(mainWindow, START_TIMER);
    // Display-only mode shows the clipboard's picture full-screen, or ends
    // silently when there is none.
    if (displayOnly) {
        if (!showClipboardPicture())
            DestroyWindow(mainWindow);
        return;
    }
    if (!dataFileName && !newJigsaw()) {
        DestroyWindow(mainWindow);
        return;
    }
    if (!openJigsaw())
        return;
    if (jigsawStatus.piecesPlaced >= jigsawStatus.pieceCount)
        completeJigsaw();
}

bool saveBeforeLeaving(const char *question)
{
    finishAutosave();
    bool saved = saveJigsaw(dataFileName);
    tellSave(mainWindow, saved, MSG_SAVE_FAILED, dataFileName, false);
    return saved || askQuery(mainWindow, question, false);
}

void quitJigsaw()
{
    // After an internal error the program ends without saving: what is in
    // memory can no longer be trusted.
    if (fatalError) {
        DestroyWindow(mainWindow);
        return;
    }
    // With no jigsaw open (before the start, or while a reset's dialog is
    // up) the data file already holds everything: there is nothing to save.
    if (jigsawOpen && !saveBeforeLeaving(QUIT_QUESTION))
        return;
    DestroyWindow(mainWindow);
}

void resetJigsaw()
{
    if (!askQuery(mainWindow, RESET_QUESTION, false))
        return;
    // If the dialog is quit, the next start resumes what this save wrote.
    if (!saveBeforeLeaving(RESET_UNSAVED_QUESTION))
        return;
    closeJigsawWindows();
    freeJigsawBlocks(false);
    if (!showCreateDialog()) {
        DestroyWindow(mainWindow);
        return;
    }
    openJigsaw();
}

static bool onSize(HWND window, WPARAM kind)
{
    if (!jigsawOpen)
        return false;
    if (kind == SIZE_MINIMIZED) {
        ShowWindow(pictureWindow, SW_HIDE);
        setWindowTitle(window, "ZKV");
        return true;
    }
    if (kind == SIZE_RESTORED || kind == SIZE_MAXIMIZED) {
        ShowWindow(pictureWindow, SW_SHOWNA);
        layoutTrayWindow(TRAY_LAYOUT_TITLE);
        return true;
    }
    return false;
}

static bool onActivate(HWND window, WPARAM state)
{
    if (!jigsawOpen)
        return false;
    if (LOWORD(state) == WA_INACTIVE) {
        KillTimer(window, RESTACK_TIMER);
        return false;
    }
    keepPictureBehindTray();
    keepHelpPictureInView();
    // Wine can lift the tray window once more after a click has activated
    // it, when the mouse is seen over it: the help picture is put back on
    // top a moment later as well.
    SetTimer(window, RESTACK_TIMER, RESTACK_DELAY, nullptr);
    // The default processing would have given the window the focus; the
    // tray window keeps it, so that the keys keep working.
    if (!IsIconic(window))
        SetFocus(window);
    return true;
}

// The session ends without a close request: keep what was played.
static void onEndSession(WPARAM ending)
{
    // Nothing is told at the session's end: the save waits for a running
    // automatic save without telling it.
    if (ending && jigsawOpen)
        saveJigsaw(dataFileName);
}

static_assert(WHEEL_NOTCH == WHEEL_DELTA, "a notch of the wheel is the system's");

static WheelState wheel;

// The mouse wheel scrolls the window under the cursor, a row of the tray or
// a piece's height of the board (with Shift, its width across) per notch.
// The tray window keeps the focus, so the wheel comes here for both.
static void onMouseWheel(WPARAM wParam, LPARAM lParam)
{
    if (!jigsawOpen)
        return;
    POINT at = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    bool board = pictureWindow && WindowFromPoint(at) == pictureWindow;
    int notches = wheelNotches(&wheel, GET_WHEEL_DELTA_WPARAM(wParam), board);
    bool across = (LOWORD(wParam) & MK_SHIFT) != 0;
    for (int i = 0; i < (notches < 0 ? -notches : notches); i++) {
        if (board)
            scrollBoard(!across, notches > 0 ? SCROLL_LINE_UP : SCROLL_LINE_DOWN, 0);
        else
            scrollTray(notches > 0 ? SCROLL_LINE_UP : SCROLL_LINE_DOWN, 0);
    }
}

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        onCreate(window);
        return 0;
    case WM_DESTROY:
        onDestroy();
        return 0;
    case WM_SIZE:
        if (onSize(window, wParam))
            return 0;
        break;
    case WM_ACTIVATE:
        if (onActivate(window, wParam))
            return 0;
        break;
    case WM_CLOSE:
        quitJigsaw();
        return 0;
    case WM_ENDSESSION:
        onEndSession(wParam);
        return 0;
    case WM_WORKER_DONE:
        finishAutosave();
        return 0;
    case WM_KEYDOWN:
        if (keyCommand((int)wParam))
            return 0;
        break;
    case WM_COMMAND:
        if (doCommand(LOWORD(wParam)))
            return 0;
        break;
    case WM_TIMER:
        if (wParam == RESTACK_TIMER) {
            KillTimer(window, RESTACK_TIMER);
            // Only while the tray window is still the active window: a window
            // shown since (the full-screen picture, a box, another program's
            // window) stays above the help picture.
            if (GetForegroundWindow() == window)
                keepHelpPictureInView();
            return 0;
        }
        if (wParam != START_TIMER)
            break;
        startJigsaw();
        return 0;
    case WM_PAINT:
        if (!trayPaint(window))
            break;
        return 0;
    case WM_VSCROLL:
        trayVerticalScroll(wParam);
        return 0;
    case WM_MOUSEWHEEL:
        onMouseWheel(wParam, lParam);
        return 0;
    case WM_DROPFILES:
        takeDroppedFiles((HDROP)wParam);
        return 0;
    case WM_SETCURSOR:
        if ((HWND)wParam == window && traySetCursor(lParam))
            return TRUE;
        break;
    case WM_LBUTTONDOWN:
        trayLeftButton(lParam);
        return 0;
    case WM_MOUSEMOVE:
        trayMouseMove(lParam);
        return 0;
    case WM_LBUTTONUP:
        trayLeftButtonUp(lParam);
        return 0;
    case WM_CAPTURECHANGED:
        trayCaptureLost();
        return 0;
    case WM_LBUTTONDBLCLK:
        trayDoubleClick();
        return 0;
    case WM_RBUTTONDBLCLK:
        // The class takes double clicks, so the second of two quick right
        // presses comes as a double click: it turns the piece again.
    case WM_RBUTTONDOWN:
        trayRightButton(wParam, lParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
