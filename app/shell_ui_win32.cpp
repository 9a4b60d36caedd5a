// shell_ui_win32.cpp: the Win32 side of the shell's seams: saving and copying with their boxes, the menus' checks, help, the help picture and the About box; the Tray menu, the ghost, the progress title and the completion that the rules ask for
#include <windows.h>

#include "app/full_screen_win32.h"
#include "app/help_picture_win32.h"
#include "app/help_win32.h"
#include "app/jigsaws_win32.h"
#include "app/main_window_win32.h"
#include "app/menus_win32.h"
#include "app/shell.h"
#include "app/shell_ui.h"
#include "app/window_order_win32.h"
#include "board/board.h"
#include "board/ghost_win32.h"
#include "imaging/clipboard_win32.h"
#include "messages/feedback_win32.h"
#include "model/datafile.h"
#include "model/shell_notices.h"
#include "winbase/status_win32.h"
#include "winbase/window_win32.h"

void shellSave()
{
    finishAutosave();
    // A backup left holding an older status is told in the confirmation's place.
    if (!tellSave(mainWindow, saveJigsaw(dataFileName), MSG_SAVE_FAILED, dataFileName, true))
        showConfirm(mainWindow, "Current jigsaw status saved");
}

void shellReset() { resetJigsaw(); }

void shellCopyPicture()
{
    if (copyPictureToClipboard())
        showConfirm(mainWindow, "Picture copied to clipboard");
    else
        showError(mainWindow, MSG_COPY_FAILED, "");
}

void shellComplete() { completeJigsaw(); }

void shellQuit() { quitJigsaw(); }

// The check marks live in a popup, drawn afresh whenever it opens: the menu
// bar itself has nothing new to show.
void shellCheckModeItem(int id, bool checked)
{
    CheckMenuItem(modeMenu, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void shellHelp() { showHelp(); }

void shellHelpPicture()
{
    if (!helpWindow) {
        helpWindow = createHelpWindow();
        if (!helpWindow)
            return;
    }
    // Shown without being activated: the tray window keeps the focus and is
    // not activated again, which in Wine would lift it above its popup.
    ShowWindow(helpWindow, SW_SHOWNOACTIVATE);
    UpdateWindow(helpWindow);
    SetFocus(mainWindow);
    keepHelpPictureInView();
}

void shellAbout() { runDialog(ABOUT_RESOURCE, mainWindow, aboutDialogProc); }

void shellNewJigsaw() { startNewJigsaw(nullptr); }

void shellOpenJigsaw() { openOtherJigsaw(nullptr); }

void shellShowRefusal(int refusal) { showRefusal(refusal); }

void shellTraysChanged() { refreshTrayMenu(); }

void shellSelectionChanged() { trackGhost(0, 0, false); }

void shellProgressChanged()
{
    char title[MENU_TEXT_CAPACITY + 1];
    pictureWindowTitle(title, MENU_TEXT_CAPACITY);
    setWindowTitle(pictureWindow, title);
}

void shellJigsawComplete() { completeJigsaw(); }
