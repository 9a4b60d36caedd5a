// menus_win32.cpp: the menu bar built in code, the Tray menu kept in step with the trays, and the windows of play on the work area
#include <windows.h>

#include "app/jigsaws_win32.h"
#include "app/menus_win32.h"
#include "app/shell.h"
#include "app/system_win32.h"
#include "app/window_order_win32.h"
#include "board/ghost_win32.h"
#include "imaging/drawing_objects_win32.h"
#include "messages/feedback_win32.h"
#include "trays/trays.h"
#include "winbase/status_win32.h"

static void setItemState(HMENU menu, int id, ItemState state)
{
    EnableMenuItem(menu, id, MF_BYCOMMAND | (state.enabled ? MF_ENABLED : MF_GRAYED));
    CheckMenuItem(menu, id, MF_BYCOMMAND | (state.checked ? MF_CHECKED : MF_UNCHECKED));
}

static bool isTrayMenuCommand(int id)
{
    return (id >= IDM_TRAY1 && id <= IDM_TRANSFER_ALL) || id == IDM_TRANSFER_EDGES;
}

// Reports a failed call of the windows of play; the program then ends.
static bool buildFailed(const char *call)
{
    reportInternalError(mainWindow, call);
    return false;
}

// Makes the menu bar and its four popups, or none of them (reported).
static bool makeMenus(HMENU *bar, HMENU menus[MENU_COUNT])
{
    *bar = checkedCallFails(CALL_MENU) ? nullptr : CreateMenu();
    if (!*bar)
        return buildFailed("CreateMenu");
    for (int m = 0; m < MENU_COUNT; m++) {
        menus[m] = checkedCallFails(CALL_MENU) ? nullptr : CreatePopupMenu();
        if (!menus[m]) {
            while (m > 0)
                DestroyMenu(menus[--m]);
            DestroyMenu(*bar);
            return buildFailed("CreatePopupMenu");
        }
    }
    return true;
}

// The four popups with their items in order, the states of a new menu bar
// on the items that refreshTrayMenu does not set; null when the menus
// cannot be made.
static HMENU buildMenuBar()
{
    HMENU bar, menus[MENU_COUNT];
    if (!makeMenus(&bar, menus))
        return nullptr;
    for (int i = 0; i < menuItemCount; i++) {
        const MenuItem &item = menuItems[i];
        HMENU menu = menus[item.menu];
        char text[MENU_TEXT_CAPACITY + 1];
        switch (item.kind) {
        case ITEM_SEPARATOR:
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            break;
        case ITEM_HEADING:
            // Disabled but not greyed: drawn like an item, never chosen.
            AppendMenuA(menu, MF_STRING | MF_DISABLED, 0, item.text);
            break;
        default:
            if (item.text) {
                AppendMenuA(menu, MF_STRING, item.id, item.text);
            } else {
                trayEntryText(item.id - IDM_TRAY1, text, MENU_TEXT_CAPACITY);
                AppendMenuA(menu, MF_STRING, item.id, text);
            }
            if (!isTrayMenuCommand(item.id))
                setItemState(menu, item.id, builtItemState(item.id));
        }
    }
    for (int m = 0; m < MENU_COUNT; m++)
        AppendMenuA(bar, MF_POPUP | MF_STRING, (UINT_PTR)menus[m], menuTitles[m]);
    fileMenu = menus[0];
    trayMenu = menus[1];
    modeMenu = menus[2];
    helpMenu = menus[3];
    return bar;
}

void refreshTrayMenu()
{
    if (!trayMenu)
        return;
    char text[MENU_TEXT_CAPACITY + 1];
    for (int t = 0; t < TRAY_COUNT; t++) {
        trayEntryText(t, text, MENU_TEXT_CAPACITY);
        ModifyMenuA(trayMenu, IDM_TRAY1 + t, MF_BYCOMMAND | MF_STRING, IDM_TRAY1 + t, text);
        setItemState(trayMenu, IDM_TRAY1 + t, trayMenuItemState(IDM_TRAY1 + t));
    }
    for (int id = IDM_COMPACT; id <= IDM_TRANSFER_ALL; id++)
        setItemState(trayMenu, id, trayMenuItemState(id));
    setItemState(trayMenu, IDM_TRANSFER_EDGES, trayMenuItemState(IDM_TRANSFER_EDGES));
    // Nothing on the bar itself has changed: the popup is drawn afresh when
    // it opens, and a redrawn bar would send the whole tray window again.
}

RECT workArea()
{
    RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT asked = {};
    if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &asked, 0))
        area = asked;
    return area;
}

// The picture window's styles: its scroll bars stay, disabled where the whole picture shows.
#define PICTURE_WINDOW_STYLE (WS_CAPTION | WS_THICKFRAME | WS_HSCROLL | WS_VSCROLL)
#define PICTURE_WINDOW_EX_STYLE WS_EX_NOACTIVATE

void pictureClientOnScreen(int *width, int *height)
{
    RECT area = workArea();
    RECT frame = {0, 0, 0, 0};
    AdjustWindowRectEx(&frame, PICTURE_WINDOW_STYLE, FALSE, PICTURE_WINDOW_EX_STYLE);
    *width = splitColumn(area.left, area.right) - area.left - (frame.right - frame.left) -
             GetSystemMetrics(SM_CXVSCROLL);
    *height = area.bottom - area.top - (frame.bottom - frame.top) - GetSystemMetrics(SM_CYHSCROLL);
}

bool buildJigsawWindows()
{
    HMENU bar = buildMenuBar();
    if (!bar)
        return false;
    SetMenu(mainWindow, bar);
    refreshTrayMenu();
    DrawMenuBar(mainWindow);

    RECT area = workArea();
    int x = splitColumn(area.left, area.right);
    MoveWindow(mainWindow, x, area.top, area.right - x, area.bottom - area.top, TRUE);
    createDrawingObjects();
    createGhostBitmap();
    layoutTrayWindow(TRAY_LAYOUT_TITLE | TRAY_LAYOUT_REPAINT | TRAY_LAYOUT_TOP);

    char title[MENU_TEXT_CAPACITY + 1];
    pictureWindowTitle(title, MENU_TEXT_CAPACITY);
    // Never activated by being shown or clicked: a window manager gives the
    // focus to every new window, and the tray window keeps it (a press on the
    // board from another program brings the game forward all the same).
    pictureWindow = checkedCallFails(CALL_PICTURE_WINDOW)
                        ? nullptr
                        : CreateWindowExA(PICTURE_WINDOW_EX_STYLE, "zkvPic", title, PICTURE_WINDOW_STYLE, area.left, area.top,
                                          x - area.left, area.bottom - area.top, nullptr, nullptr, appInstance, nullptr);
    // A game without its board could not be played: the program ends.
    if (!pictureWindow)
        return buildFailed("CreateWindowA(zkvPic)");
    acceptDroppedFiles(pictureWindow);
    // Shown behind the tray window and not activated, so that neither
    // window's frame is drawn again for an activation that goes back at once,
    // and painted before anything else is: the board's first page reaches
    // the screen whole, in one go.
    keepPictureBehindTray();
    ShowWindow(pictureWindow, SW_SHOWNOACTIVATE);
    jigsawOpen = true;

    UpdateWindow(pictureWindow);
    UpdateWindow(mainWindow);
    SetFocus(mainWindow);
    return true;
}

void closeJigsawWindows()
{
    jigsawOpen = false;
    if (pictureWindow) {
        DestroyWindow(pictureWindow);
        pictureWindow = nullptr;
    }
    if (helpWindow) {
        DestroyWindow(helpWindow);
        helpWindow = nullptr;
    }
    HMENU bar = GetMenu(mainWindow);
    SetMenu(mainWindow, nullptr);
    if (bar)
        DestroyMenu(bar);
    fileMenu = trayMenu = modeMenu = helpMenu = nullptr;
    destroyDrawingObjects();
    releaseGhostBitmap();
}
