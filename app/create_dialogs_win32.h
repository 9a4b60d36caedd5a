// create_dialogs_win32.h: the two create dialogs on the real clipboard's picture
#ifndef VEXTARI_APP_CREATE_DIALOGS_WIN32_H
#define VEXTARI_APP_CREATE_DIALOGS_WIN32_H

#include "model/status.h"

// Both create dialogs (CREATE1, then CREATE2), at the start or for New
// jigsaw; true when a jigsaw was written to fileName (JIGSAW.ZKV at the
// start), which dataFileName then names. fileName must outlive the dialogs.
bool newJigsaw(const char *fileName = DEFAULT_DATA_FILE);
// The same with the picture of a file in CREATE1's place (a file dropped on
// the game): a picture refused is told and nothing is made.
bool newJigsawFromPicture(const char *pictureFile, const char *fileName);
// CREATE2 alone on the picture and settings in memory, after a reset; the
// new cut is written to the data file in use, which dataFileName names again.
bool showCreateDialog();

#endif
