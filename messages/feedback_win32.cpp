// feedback_win32.cpp: message boxes, internal errors, the busy cursor, the squeak and window centring
#include <windows.h>
#include <mmsystem.h>

#include "messages/feedback_win32.h"
#include "messages/squeak_win32.h"
#include "model/status_win32.h"
#include "resources/resource.h"

bool fatalError;

void showError(HWND owner, int number, const char *argument)
{
    setBusyCursor(false);
    char text[MESSAGE_CAPACITY + 1];
    messageText(text, MESSAGE_CAPACITY, number, argument);
    UINT icon = fatalError ? MB_ICONERROR : MB_ICONWARNING;
    MessageBeep(icon);
    MessageBoxA(owner, text, fatalError ? "Fatal error" : "Error", MB_OK | icon);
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
    return MessageBoxA(owner, text, "Query", style) == IDOK;
}

void showConfirm(HWND owner, const char *text)
{
    MessageBeep(MB_ICONINFORMATION);
    MessageBoxA(owner, text, "Confirm", MB_OK | MB_ICONINFORMATION);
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
