// feedback_win32.cpp: message boxes, internal errors, the busy cursor, the squeak and window centring
#include <windows.h>
#include <mmsystem.h>

#include <string.h>

#include "messages/feedback_win32.h"
#include "messages/save_report.h"
#include "messages/squeak_win32.h"
#include "resources/resource.h"
#include "winbase/status_win32.h"

bool fatalError;

// How many boxes and dialogs of the game are open, one inside the other.
static int openBoxes;

void beginModal()
{
    if (openBoxes++ > 0)
        return;
    // The box's owner, the tray window, is disabled by the box itself; the
    // windows that it does not own are disabled here, so that no click or
    // key reaches the board behind a box.
    if (pictureWindow)
        EnableWindow(pictureWindow, FALSE);
    if (helpWindow)
        EnableWindow(helpWindow, FALSE);
}

void endModal()
{
    if (--openBoxes > 0)
        return;
    if (pictureWindow)
        EnableWindow(pictureWindow, TRUE);
    if (helpWindow)
        EnableWindow(helpWindow, TRUE);
    // The keys work at once: the tray window has the focus again, wherever
    // the box was closed from.
    if (mainWindow && IsWindowVisible(mainWindow) && IsWindowEnabled(mainWindow)) {
        SetActiveWindow(mainWindow);
        SetFocus(mainWindow);
    }
}

bool modalBoxOpen()
{
    return openBoxes > 0;
}

INT_PTR runDialog(const char *name, HWND owner, DLGPROC procedure)
{
    beginModal();
    INT_PTR result = DialogBoxParamA(appInstance, name, owner, procedure, 0);
    endModal();
    return result;
}

static int runMessageBox(HWND owner, const char *text, const char *caption, UINT style)
{
    beginModal();
    int result = MessageBoxA(owner, text, caption, style);
    endModal();
    return result;
}

// The innermost open box: the topmost enabled dialog of the thread (a box
// with another open above it is disabled by that one).
static BOOL CALLBACK findOpenBox(HWND window, LPARAM found)
{
    char name[16];
    if (!IsWindowVisible(window) || !IsWindowEnabled(window) || !GetClassNameA(window, name, sizeof name) ||
        strcmp(name, "#32770") != 0)
        return TRUE;
    *(HWND *)found = window;
    return FALSE;
}

void bringBoxForward()
{
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findOpenBox, (LPARAM)&box);
    if (!box)
        return;
    // A window manager raises the clicked window itself, over the box, and
    // the box may still be on top of the system's order, where a move to the
    // top is no move and raises nothing on the screen. Through the topmost
    // band and back, the box really moves, and the window manager raises it.
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    SetWindowPos(box, HWND_TOPMOST, 0, 0, 0, 0, keep);
    SetWindowPos(box, HWND_NOTOPMOST, 0, 0, 0, 0, keep);
    SetForegroundWindow(box);
}

bool modalBoxTakes(UINT message, LPARAM lParam, LRESULT *result)
{
    if (!modalBoxOpen())
        return false;
    if (message == WM_MOUSEACTIVATE) {
        // Wine would activate a disabled window that is clicked, and put it
        // above the box: the box comes forward instead, and the click goes.
        bringBoxForward();
        *result = MA_NOACTIVATEANDEAT;
        return true;
    }
    if (message == WM_SETCURSOR && (short)LOWORD(lParam) == HTERROR) {
        UINT button = HIWORD(lParam);
        if (button == WM_LBUTTONDOWN || button == WM_RBUTTONDOWN || button == WM_MBUTTONDOWN)
            bringBoxForward();
    }
    return false;
}

void showError(HWND owner, int number, const char *argument)
{
    setBusyCursor(false);
    char text[MESSAGE_CAPACITY + 1];
    messageText(text, MESSAGE_CAPACITY, number, argument);
    UINT icon = fatalError ? MB_ICONERROR : MB_ICONWARNING;
    MessageBeep(icon);
    runMessageBox(owner, text, fatalError ? "Fatal error" : "Error", MB_OK | icon);
    // The program ends once the operation in hand has returned to a message
    // loop: destroying the tray window here would free the tables under a
    // caller that is still running.
    if (fatalError && mainWindow)
        PostMessageA(mainWindow, WM_CLOSE, 0, 0);
}

void reportInternalError(HWND owner, const char *text)
{
    fatalError = true;
    showError(owner, MSG_INTERNAL_ERROR, text);
}

bool askQuery(HWND owner, const char *text, bool okIsDefault)
{
    MessageBeep(MB_ICONQUESTION);
    UINT style = MB_OKCANCEL | MB_ICONQUESTION | (okIsDefault ? MB_DEFBUTTON1 : MB_DEFBUTTON2);
    return runMessageBox(owner, text, "Query", style) == IDOK;
}

void showConfirm(HWND owner, const char *text)
{
    MessageBeep(MB_ICONINFORMATION);
    runMessageBox(owner, text, "Confirm", MB_OK | MB_ICONINFORMATION);
}

bool tellSave(HWND owner, bool saved, int failure, const char *name, bool asked)
{
    const char *argument;
    int number = saveReport(saved, failure, name, asked, &argument);
    if (!saved) {
        showError(owner, number, argument);
        return true;
    }
    if (number == MSG_NONE)
        return false;
    // The save itself went well: a confirmation, not an error.
    char text[MESSAGE_CAPACITY + 1];
    messageText(text, MESSAGE_CAPACITY, number, argument);
    showConfirm(owner, text);
    return true;
}

void setBusyCursor(bool busy)
{
    SetCursor(LoadCursor(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

static const void *loadSqueak(HMODULE module, DWORD *size, HGLOBAL *loaded)
{
    *size = 0;
    *loaded = nullptr;
    HRSRC resource = FindResourceA(module, SQUEAK_RESOURCE, SQUEAK_RESOURCE_TYPE);
    if (!resource)
        return nullptr;
    *loaded = LoadResource(module, resource);
    if (!*loaded)
        return nullptr;
    *size = SizeofResource(module, resource);
    return LockResource(*loaded);
}

const void *findSqueak(HMODULE module, DWORD *size)
{
    HGLOBAL loaded;
    return loadSqueak(module, size, &loaded);
}

void playSqueak()
{
    if (!jigsawStatus.audioFeedback)
        return;
    DWORD size;
    HGLOBAL loaded;
    const void *sound = loadSqueak(appInstance, &size, &loaded);
    if (sound) {
        sndPlaySoundA((LPCSTR)sound, SND_MEMORY);
        FreeResource(loaded);
    } else {
        MessageBeep(0);
    }
}

void centreWindow(HWND window)
{
    RECT own, desktop;
    GetWindowRect(window, &own);
    GetWindowRect(GetDesktopWindow(), &desktop);
    int width = own.right - own.left;
    int height = own.bottom - own.top;
    int left = (desktop.left + desktop.right - width) / 2;
    int top = (desktop.top + desktop.bottom - height) / 2;
    MoveWindow(window, left, top, width, height, FALSE);
}
