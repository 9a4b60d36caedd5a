// keys_win32.cpp: the keys and menu keys of every window of the game, led to the one key map and the tray window's menu bar
#include <windows.h>

#include "app/jigsaws_win32.h"
#include "app/keys_win32.h"
#include "app/play_keys.h"
#include "app/shell.h"
#include "messages/feedback_win32.h"
#include "winbase/status_win32.h"

static_assert(KEY_ESCAPE == VK_ESCAPE && KEY_INSERT == VK_INSERT && KEY_F1 == VK_F1 && KEY_F2 == VK_F2 &&
                  KEY_F5 == VK_F5 && KEY_H == 'H',
              "the key map's codes are the system's");
static_assert(KEY_TAB == VK_TAB && KEY_RETURN == VK_RETURN && KEY_SPACE == VK_SPACE && KEY_PAGE_UP == VK_PRIOR &&
                  KEY_PAGE_DOWN == VK_NEXT && KEY_END == VK_END && KEY_HOME == VK_HOME && KEY_LEFT == VK_LEFT &&
                  KEY_UP == VK_UP && KEY_RIGHT == VK_RIGHT && KEY_DOWN == VK_DOWN,
              "the play keys' codes are the system's");

int translateKey(int key)
{
    bool control = GetKeyState(VK_CONTROL) < 0;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    int command = mapKey(key, control, helpWindow != nullptr, shift);
    if (command == KEY_CLOSE_HELP) {
        DestroyWindow(helpWindow);
        helpWindow = nullptr;
        return 0;
    }
    return command;
}

bool keyCommand(int key)
{
    hideRefusal();
    PlayKey play = mapPlayKey(key, GetKeyState(VK_CONTROL) < 0);
    if (play.action != PLAY_NONE) {
        showRefusal(doPlayKey(play));
        return true;
    }
    return doCommand(translateKey(key));
}

bool openMenuFor(WPARAM command, LPARAM key)
{
    // Alt with a letter, Alt alone and F10 ask for the menu bar of the window
    // that has the keys; the game's menu bar is the tray window's. Alt+Space
    // still opens the window's own system menu.
    if ((command & 0xFFF0) != SC_KEYMENU || key == ' ' || !GetMenu(mainWindow))
        return false;
    SetActiveWindow(mainWindow);
    SendMessageA(mainWindow, WM_SYSCOMMAND, SC_KEYMENU, key);
    return true;
}

bool forwardedToShell(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (modalBoxTakes(message, lParam, result))
        return true;
    switch (message) {
    case WM_KEYDOWN:
        keyCommand((int)wParam);
        *result = 0;
        return true;
    case WM_DROPFILES:
        takeDroppedFiles((HDROP)wParam);
        *result = 0;
        return true;
    case WM_SYSCOMMAND:
        if (!openMenuFor(wParam, lParam))
            return false;
        *result = 0;
        return true;
    }
    return false;
}
