// window_order_win32.cpp: the picture window behind the tray window, and the help picture above them both
#include <windows.h>

#include "app/window_order_win32.h"
#include "messages/feedback_win32.h"
#include "winbase/status_win32.h"

void keepPictureBehindTray()
{
    if (pictureWindow)
        SetWindowPos(pictureWindow, mainWindow, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Whether the tray window lies above the help picture in the z-order.
static bool trayCoversHelpPicture()
{
    for (HWND above = GetWindow(helpWindow, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV))
        if (above == mainWindow)
            return true;
    return false;
}

void keepHelpPictureInView()
{
    if (!helpWindow || !IsWindowVisible(helpWindow))
        return;
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    if (modalBoxOpen()) {
        // Just above the tray window, so that it never covers the box above
        // them both; the focus stays where it is.
        if (!trayCoversHelpPicture())
            return;
        HWND above = GetWindow(mainWindow, GW_HWNDPREV);
        SetWindowPos(helpWindow, above ? above : HWND_TOP, 0, 0, 0, 0, keep);
        return;
    }
    // On top, also when the window order already has it above the tray
    // window: Wine can show the tray window over it all the same (after a box
    // has closed, for one), and it raises a window on the screen only when
    // the window really moves to the top. So it goes behind the tray window
    // first, unseen: nothing is redrawn on the way.
    if (!trayCoversHelpPicture())
        SetWindowPos(helpWindow, mainWindow, 0, 0, 0, 0, keep | SWP_NOREDRAW);
    SetWindowPos(helpWindow, HWND_TOP, 0, 0, 0, 0, keep);
}
