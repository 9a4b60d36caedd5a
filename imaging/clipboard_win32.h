// clipboard_win32.h: the ways a picture reaches the PictureDib from the clipboard's formats
//
// capturePicture (imaging_win32.h) takes the clipboard's bitmap; when there
// is none, a packed device-independent bitmap, then a PNG, then a JPEG. The
// function below is its step for the packed bitmap, on bytes already taken
// from the clipboard. Like the decoding of a PNG or JPEG, it sets
// pictureWidth and pictureHeight as soon as the picture's size is known, also
// when the picture is then refused, and leaves no block of the jigsaw behind
// after a failure to store or decode it.
#ifndef VEXTARI_IMAGING_CLIPBOARD_WIN32_H
#define VEXTARI_IMAGING_CLIPBOARD_WIN32_H

#include <stddef.h>

// A packed device-independent bitmap (header, masks, colour table, rows) of
// length bytes, as CF_DIB and CF_DIBV5 hold it. One that is not whole or not
// understood is MSG_NO_IMAGE.
int captureDibPicture(const void *dib, size_t length, int minSide, int maxSide);

#endif
