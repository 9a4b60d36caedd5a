// shell_ui.h: the calls through which the shell's commands reach the windows, the menus and the boxes
//
// doCommand (app/shell.h) changes the record and calls the tray and board
// rules itself; what only a window can do goes through here. Two sides:
// app/shell_ui_win32.cpp works on the real windows, menus and boxes;
// app/shell_ui_host.cpp records the calls for the native tests
// (app/shell_ui_host.h).
#ifndef VEXTARI_APP_SHELL_UI_H
#define VEXTARI_APP_SHELL_UI_H

// Saves the data file, then confirms or reports the failure.
void shellSave();
// Abandons the jigsaw and cuts the same picture anew (resetJigsaw).
void shellReset();
// Puts the picture on the clipboard, then confirms or reports the failure.
void shellCopyPicture();
// The picture commands and the full-screen picture (completeJigsaw).
void shellComplete();
// Saves and ends the program (quitJigsaw).
void shellQuit();
// Checks or unchecks item id of the Mode menu.
void shellCheckModeItem(int id, bool checked);
// Opens the help.
void shellHelp();
// Opens the help picture window, or shows it again.
void shellHelpPicture();
// The About box.
void shellAbout();
// Saves, then starts a new jigsaw in a new data file (File > New jigsaw...).
void shellNewJigsaw();
// Saves, then opens another jigsaw's data file (File > Open jigsaw...).
void shellOpenJigsaw();
// Says beside the cursor why a command did nothing (texts/refusals.h); nothing
// for REFUSAL_NONE.
void shellShowRefusal(int refusal);

#endif
