// clipboard_win32.h: the ways a picture reaches the PictureDib from the clipboard's formats
//
// capturePicture takes the clipboard's bitmap; when there is none, a packed
// device-independent bitmap, then a PNG, then a JPEG; captureFittedPicture
// reduces a large one on the way, band by band, whichever of them it is. captureDibPicture is
// its step for the packed bitmap, on bytes already taken from the clipboard. Like the decoding of a PNG or JPEG, it sets
// pictureWidth and pictureHeight as soon as the picture's size is known, also
// when the picture is then refused, and leaves no block of the jigsaw behind
// after a failure to store or decode it.
#ifndef VEXTARI_IMAGING_CLIPBOARD_WIN32_H
#define VEXTARI_IMAGING_CLIPBOARD_WIN32_H

#include <stddef.h>

// Fills the PictureDib from the clipboard's bitmap (when there is none, from
// a DIB, a PNG or a JPEG) and sets pictureWidth and pictureHeight. Returns
// MSG_NONE, MSG_NO_IMAGE, MSG_IMAGE_TOO_SMALL, MSG_IMAGE_TOO_LARGE or
// MSG_CANNOT_STORE_IMAGE.
int capturePicture(int minSide, int maxSide);
// The same for a jigsaw's picture, which may be larger than it is kept: one
// with a side over fitSide is reduced as it is read, in its proportions, to
// fit fitSide x fitSide (imaging/band_reduction.h), and the full-size
// picture is never held whole. *reduced tells whether it was.
int captureFittedPicture(int minSide, int maxSide, int fitSide, bool *reduced);
// Puts the picture on the clipboard as a bitmap; true when the clipboard took it.
bool copyPictureToClipboard();

// A packed device-independent bitmap (header, masks, colour table, rows) of
// length bytes, as CF_DIB and CF_DIBV5 hold it. One that is not whole or not
// understood is MSG_NO_IMAGE.
int captureDibPicture(const void *dib, size_t length, int minSide, int maxSide);
// An encoded picture (a PNG, a JPEG, a GIF, a BMP or a TIFF file's bytes) of
// length bytes, as the clipboard's PNG and JPEG formats and a picture file
// hold it. One that the decoder cannot read is MSG_NO_IMAGE.
int captureEncodedPicture(const void *data, size_t length, int minSide, int maxSide);
// The same, reducing a picture with a side over fitSide as it is read, as
// captureFittedPicture does.
int captureFittedEncodedPicture(const void *data, size_t length, int minSide, int maxSide, int fitSide, bool *reduced);

#endif
