// create.h: making a new jigsaw from the picture and the settings in memory
#ifndef VEXTARI_MODEL_CREATE_H
#define VEXTARI_MODEL_CREATE_H

// What the create dialog's Create button does once the settings are chosen:
// generates the jigsaw from the PictureDib and the record's settings (piece
// size as sizeGrid left it, shape, options, title) and saves it under
// fileName, keeping an older file of that name as its backup. The piece and
// tray tables are released whatever the outcome; the picture stays for the
// caller. Returns MSG_NONE, MSG_NO_MEMORY (generation failed) or
// MSG_NEW_SAVE_FAILED (the file could not be written).
int createJigsaw(const char *fileName);
// The argument that goes with a failed capture's message: the side limit
// that the picture broke, or an empty text.
const char *captureArgument(int message);
// The same for the create dialog's capture, whose upper limit is
// PICTURE_TAKEN_MAX: what it takes beyond PICTURE_SIDE_MAX it reduces.
const char *takenCaptureArgument(int message);
// The title as the create dialog's edit or zkvtool's option holds it: at
// most 79 characters, NUL-terminated, the rest of the field zeroed.
void takeTitle(const char *edited);

#endif
