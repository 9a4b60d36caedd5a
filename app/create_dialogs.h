// create_dialogs.h: what the create-jigsaw dialogs decide without Windows: the slider's request, what a grid change refreshes, the capture messages' arguments, the dialog's texts and the title
#ifndef VEXTARI_APP_CREATE_DIALOGS_H
#define VEXTARI_APP_CREATE_DIALOGS_H

// Capacity of the size texts of CREATE2 (characters, the NUL not counted).
#define CREATE_TEXT_CAPACITY 200

#include "model/scroll_codes.h"

// The piece size that a scroll code asks sizeGrid for, from the stored
// pieceSize and the thumb's 16-bit position; false for a code that asks for
// nothing (the end of scrolling and anything else).
bool sliderRequest(int code, int position, int pieceSize, int *requested);

// What the dialog brings up to date after sizeGrid returned change: the
// thumb whenever pieceSize moved, the size texts and the sample piece only
// when the grid itself changed.
struct SizeRefresh {
    bool moveThumb;
    bool writeTexts;
};
SizeRefresh sizeRefreshFor(int change);

// The texts of controls 501, 502 and 503 from the record, into buffers of
// CREATE_TEXT_CAPACITY + 1 characters.
void pictureSizeText(char *text);
void pieceSizeText(char *text);
void gridText(char *text);

#endif
