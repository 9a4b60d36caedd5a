// encoded_sides.h: the sides of a PNG, JPEG or GIF picture read from its header, before anything is decoded
//
// The clipboard's encoded pictures (imaging/clipboard_win32.cpp) are checked
// against the side limits from these sides first: the platform's decoder
// holds a whole picture in memory before it tells its size, and fails on a
// large enough one as if it were no picture at all.
#ifndef VEXTARI_IMAGING_ENCODED_SIDES_H
#define VEXTARI_IMAGING_ENCODED_SIDES_H

#include <stddef.h>
#include <stdint.h>

// The sides that the length bytes at data give, as the decoder would read
// them: a PNG's IHDR chunk, the first SOF segment of a JPEG (any of the
// thirteen frame kinds, after whatever segments come before it), the first
// image descriptor of a GIF. False when the bytes are none of the three,
// their header is cut short, or it gives a side of 0; the decoder then
// decides what they are.
bool readEncodedSides(const void *data, size_t length, uint32_t *width, uint32_t *height);

#endif
