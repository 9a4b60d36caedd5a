// create_dialogs_win32.h: the two create dialogs on the real clipboard's picture
#ifndef VEXTARI_APP_CREATE_DIALOGS_WIN32_H
#define VEXTARI_APP_CREATE_DIALOGS_WIN32_H

// Both create dialogs (CREATE1, then CREATE2) at the start; true when a
// jigsaw was written to JIGSAW.ZKV, which dataFileName then names.
bool newJigsaw();
// CREATE2 alone on the picture and settings in memory, after a reset; the
// new cut is written to the data file in use, which dataFileName names again.
bool showCreateDialog();

#endif
