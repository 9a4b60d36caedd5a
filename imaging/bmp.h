// bmp.h: reading device-independent bitmaps: a BMP file into the picture block, and the checks of a packed DIB from the clipboard
//
// One reader of the bitmap information header serves both. A BMP file (the
// tools' stand-in for the clipboard) is read row by row straight into the
// picture block; a packed DIB (CF_DIB, CF_DIBV5) is only checked here, and
// the platform converts its pixels (imaging/clipboard_win32.cpp).
//
// A BMP file may have the Windows headers of 12, 40, 52, 56, 108 and 124
// bytes (and the OS/2 one of 64); 1, 4 and 8 bits with a colour table; 16
// and 32 bits, plain or with bit fields; 24 bits; rows bottom-up or
// top-down. Not read: run-length and embedded JPEG or PNG compression.
#ifndef VEXTARI_IMAGING_BMP_H
#define VEXTARI_IMAGING_BMP_H

#include <stddef.h>
#include <stdint.h>

#include "model/system.h"

// Like capturePicture(minSide, maxSide) with a BMP file's bytes for the
// clipboard: MSG_NONE when pictureHandle now holds the picture; else
// MSG_NO_IMAGE (the bytes are no BMP that can be read; *reason says why),
// MSG_IMAGE_TOO_SMALL, MSG_IMAGE_TOO_LARGE or MSG_CANNOT_STORE_IMAGE.
// pictureWidth and pictureHeight are set as soon as the header is read,
// also when the picture is then refused.
int readBmpPicture(const uint8_t *data, size_t size, int minSide, int maxSide, const char **reason);

// The same for an open file of `size` bytes, read from its start: its rows
// go straight into the picture block, and only the headers are held beside it.
// A header longer than the file, or headers longer than one read can fill,
// is MSG_NO_IMAGE before anything is allocated; memory for the headers or
// a row that cannot be had is MSG_CANNOT_STORE_IMAGE.
int readBmpPictureFile(FileHandle file, uint64_t size, int minSide, int maxSide, const char **reason);

// What a packed DIB's header says of its pixels.
struct PackedDib {
    int width, height; // height positive, whichever way the rows run
    size_t rowsOffset; // where the rows start, after the header, masks and colour table
};

// True when the length bytes at dib hold a packed DIB that the platform can
// draw: a header of 40 bytes or more, one plane, 1, 4, 8, 16, 24 or 32 bits,
// uncompressed or with bit fields on 16 or 32 bits, a colour table no longer
// than the depth can index, and every row within length.
bool readPackedDib(const void *dib, size_t length, PackedDib *out);

#endif
