// shell_notices.h: what the rules of the trays and the board tell the shell, which owns the menus, titles and windows above them
//
// One small seam of the shell's, at the bottom of the house so that the rules
// call it without reaching up: app/shell_ui_win32.cpp carries it out on the
// real menus and windows, app/shell_ui_host.cpp writes each call into the
// host's call log (app/shell_ui_host.h) for the native tests.
#ifndef VEXTARI_MODEL_SHELL_NOTICES_H
#define VEXTARI_MODEL_SHELL_NOTICES_H

// The trays' contents or the transfer mode changed: the Tray menu follows.
void shellTraysChanged();
// The selected slot was given up: the ghost of its piece goes.
void shellSelectionChanged();
// The placed count changed: the picture window's title shows it.
void shellProgressChanged();
// The last piece is placed: the picture commands and the full-screen picture.
void shellJigsawComplete();

#endif
