// clipboard_win32.h: the ways a picture reaches the PictureDib from the clipboard's formats
//
// capturePicture (imaging_win32.h) takes the clipboard's bitmap; when there
// is none, a packed device-independent bitmap, then a PNG, then a JPEG. The
// two functions below are its steps for the last two kinds, on bytes already
// taken from the clipboard. Both set pictureWidth and pictureHeight as soon
// as the picture's size is known, also when the picture is then refused, and
// leave no block of the jigsaw behind after a failure to store or decode it.
#ifndef VEXTARI_IMAGING_CLIPBOARD_WIN32_H
#define VEXTARI_IMAGING_CLIPBOARD_WIN32_H

#include <stddef.h>

// A packed device-independent bitmap (header, masks, colour table, rows) of
// length bytes, as CF_DIB and CF_DIBV5 hold it. One that is not whole or not
// understood is MSG_NO_IMAGE.
int captureDibPicture(const void *dib, size_t length, int minSide, int maxSide);
// A compressed picture (PNG, JPEG) decoded by the Windows Imaging Component;
// transparent pixels are laid over white. One that cannot be decoded is
// MSG_NO_IMAGE.
int captureEncodedPicture(const void *data, size_t length, int minSide, int maxSide);

#endif
