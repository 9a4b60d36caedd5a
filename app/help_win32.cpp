// help_win32.cpp: F1's help (the help file beside the program through the system viewer, or else the program's own help text) and the About box
#include <windows.h>

#include <stdlib.h>
#include <string.h>

#include "app/help_win32.h"
#include "app/menus_win32.h"
#include "messages/feedback_win32.h"
#include "resources/resource.h"
#include "winbase/status_win32.h"

#define HELP_FILE "ZKVHelp.hlp"
#define HELP_TEXT_CLASS "zkvHelpText"
#define HELP_TEXT_TITLE "Vextari Help"

// The program's own help: at most one window, owned by the tray window, of a
// class registered when it is first needed.
static struct {
    HWND window;
    bool registered;
    WNDPROC editProc; // the text control's own procedure, which keyOfHelpText goes on to
} helpText;

// The text control has the focus: Esc closes the help, as in any help viewer.
static LRESULT CALLBACK keyOfHelpText(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
        PostMessageA(GetParent(control), WM_CLOSE, 0, 0);
        return 0;
    }
    return CallWindowProcA(helpText.editProc, control, message, wParam, lParam);
}

// The full name of ZKVHelp.hlp in the program's directory, or false when it
// is not there.
static bool findHelpFile(char *path, int capacity)
{
    DWORD length = GetModuleFileNameA(nullptr, path, (DWORD)capacity);
    if (length == 0 || length >= (DWORD)capacity)
        return false;
    char *slash = strrchr(path, '\\');
    char *name = slash ? slash + 1 : path;
    if ((name - path) + (int)sizeof HELP_FILE > capacity)
        return false;
    strcpy(name, HELP_FILE);
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The help text from the resources, its lines ended with CR LF for the text
// control; null when it cannot be had. The caller frees it with free().
static char *loadHelpText()
{
    HRSRC found = FindResourceA(appInstance, HELP_TEXT_RESOURCE, MAKEINTRESOURCEA(10)); // RT_RCDATA
    HGLOBAL loaded = found ? LoadResource(appInstance, found) : nullptr;
    const char *data = loaded ? (const char *)LockResource(loaded) : nullptr;
    if (!data)
        return nullptr;
    DWORD size = SizeofResource(appInstance, found);
    char *text = (char *)malloc(2 * (size_t)size + 1);
    if (!text)
        return nullptr;
    size_t n = 0;
    for (DWORD i = 0; i < size; i++) {
        if (data[i] == '\n' && (i == 0 || data[i - 1] != '\r'))
            text[n++] = '\r';
        text[n++] = data[i];
    }
    text[n] = 0;
    return text;
}

static void layoutHelpText(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    MoveWindow(GetDlgItem(window, IDC_HELP_TEXT), 0, 0, client.right, client.bottom, TRUE);
}

static bool createHelpText(HWND window)
{
    char *text = loadHelpText();
    if (!text)
        return false;
    HWND control = CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                                 ES_AUTOVSCROLL, 0, 0, 0, 0, window, (HMENU)IDC_HELP_TEXT, appInstance, nullptr);
    if (control) {
        SendMessageA(control, WM_SETFONT, (WPARAM)GetStockObject(ANSI_FIXED_FONT), FALSE);
        SetWindowTextA(control, text);
        helpText.editProc = (WNDPROC)SetWindowLongPtrA(control, GWLP_WNDPROC, (LONG_PTR)keyOfHelpText);
    }
    free(text);
    return control != nullptr;
}

static LRESULT CALLBACK helpTextWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return createHelpText(window) ? 0 : -1;
    case WM_SIZE:
        layoutHelpText(window);
        return 0;
    case WM_SETFOCUS:
        SetFocus(GetDlgItem(window, IDC_HELP_TEXT));
        return 0;
    case WM_DESTROY:
        helpText.window = nullptr;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

static void showHelpText()
{
    if (!helpText.window) {
        if (!helpText.registered) {
            WNDCLASSA windowClass = {};
            windowClass.style = CS_HREDRAW | CS_VREDRAW;
            windowClass.lpfnWndProc = helpTextWindowProc;
            windowClass.hInstance = appInstance;
            windowClass.hIcon = LoadIconA(appInstance, ICON_RESOURCE);
            windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
            windowClass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
            windowClass.lpszClassName = HELP_TEXT_CLASS;
            helpText.registered = RegisterClassA(&windowClass) != 0;
        }
        // Wide enough for the text's 80 columns, two thirds of the work area high.
        RECT area = workArea();
        int width = 86 * 8 + GetSystemMetrics(SM_CXVSCROLL) + 2 * GetSystemMetrics(SM_CXSIZEFRAME);
        int height = (area.bottom - area.top) * 2 / 3;
        if (width > area.right - area.left)
            width = area.right - area.left;
        helpText.window = CreateWindowA(HELP_TEXT_CLASS, HELP_TEXT_TITLE,
                                       WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                                       area.left + (area.right - area.left - width) / 2,
                                       area.top + (area.bottom - area.top - height) / 2, width, height, mainWindow,
                                       nullptr, appInstance, nullptr);
        if (!helpText.window)
            return;
    }
    ShowWindow(helpText.window, SW_SHOWNORMAL);
    SetForegroundWindow(helpText.window);
}

void showHelp()
{
    char path[MAX_PATH];
    if (findHelpFile(path, sizeof path) && WinHelpA(mainWindow, path, HELP_CONTENTS, 0))
        return;
    showHelpText();
}

// Only OK (or Enter) closes the box: Esc's IDCANCEL is left alone, and it has
// no close box.
INT_PTR CALLBACK aboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        centreWindow(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) != IDOK)
            break;
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    return FALSE;
}
