// create_dialogs.h: what the create-jigsaw dialogs decide without Windows: the slider's request, what a grid change refreshes, the capture messages' arguments, the dialog's texts and the title
#ifndef VEXTARI_APP_CREATE_DIALOGS_H
#define VEXTARI_APP_CREATE_DIALOGS_H

// Capacity of the size texts of CREATE2 (characters, the NUL not counted).
#define CREATE_TEXT_CAPACITY 200

#include "model/scroll_codes.h"
#include "model/system.h"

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
// CREATE_TEXT_CAPACITY + 1 characters; while the picture fitted to the board
// is chosen, the grid's text names the picture's sides too.
void pictureSizeText(char *text);
void pieceSizeText(char *text);
void gridText(char *text);

// ------------------------------------------------------ the picture's size

// The choices of CREATE2's "Picture size" list.
enum PictureSizeChoice {
    PICTURE_AS_COPIED = 0, // the picture in memory, as it was taken
    PICTURE_FIT_BOARD = 1  // reduced to fit the picture window's client area
};

// What CREATE2 holds while it is open and no file keeps: the board's client
// area on this screen, what the list offers and which is chosen, and the
// picture as taken, set aside while the fitted one is in pictureHandle.
struct CreateView {
    int boardWidth, boardHeight;
    bool asCopiedOffered; // false for a picture that the capture had to reduce
    int choice;
    BlockHandle copiedPicture; // null while the picture as taken is pictureHandle itself
    int copiedWidth, copiedHeight;
};
extern CreateView createView;

// Fit the board is the default where the picture is larger than the board,
// and where "As copied" is not offered.
int defaultPictureChoice(int width, int height, int boardWidth, int boardHeight, bool asCopiedOffered);
// Starts the choice on the picture in memory with its default, for a board
// of the given client area. MSG_NONE, or MSG_NO_MEMORY when the fitted
// picture could not be made (the picture then stays as taken).
int startPictureChoice(int boardWidth, int boardHeight, bool asCopiedOffered);
// Makes pictureHandle, pictureWidth and pictureHeight the chosen picture:
// the one taken, or it reduced in its proportions to fit the board, never
// enlarged (imaging/scaling.h). MSG_NONE, or MSG_NO_MEMORY with the
// choice and the picture as they were. The caller sizes the grid anew.
int choosePictureSize(int choice);
// Frees the picture set aside, once the dialog has ended: whatever it
// created or kept is pictureHandle's.
void endPictureChoice();

#endif
