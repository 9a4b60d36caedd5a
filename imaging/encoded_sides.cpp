// encoded_sides.cpp: reading a PNG's, a JPEG's or a GIF's sides from its header
#include "imaging/encoded_sides.h"

#include <string.h>

namespace {

uint32_t big16(const uint8_t *p) { return (uint32_t)p[0] << 8 | p[1]; }
uint32_t big32(const uint8_t *p) { return big16(p) << 16 | big16(p + 2); }
uint32_t little16(const uint8_t *p) { return (uint32_t)p[1] << 8 | p[0]; }

// The signature, then the IHDR chunk, which must come first: its length,
// its type, the width and the height, each 4 bytes, most significant first.
bool pngSides(const uint8_t *d, size_t length, uint32_t *width, uint32_t *height)
{
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (length < 24 || memcmp(d, signature, 8) != 0 || memcmp(d + 12, "IHDR", 4) != 0)
        return false;
    *width = big32(d + 16);
    *height = big32(d + 20);
    return true;
}

// SOI, then segments, each a marker (0xFF, any fill bytes of 0xFF, a code)
// and, but for the standalone markers, a length of 2 bytes that counts
// itself. A frame header (SOF0 to SOF15 but DHT, JPG and DAC) holds the
// precision, the height and the width. The decoder passes over stray bytes
// before a marker; so does this reader.
bool jpegSides(const uint8_t *d, size_t length, uint32_t *width, uint32_t *height)
{
    if (length < 2 || d[0] != 0xFF || d[1] != 0xD8)
        return false;
    size_t at = 2;
    for (;;) {
        while (at < length && d[at] != 0xFF)
            at++;
        while (at < length && d[at] == 0xFF)
            at++;
        if (at >= length)
            return false;
        uint8_t code = d[at++];
        if (code == 0x01 || (code >= 0xD0 && code <= 0xD8))
            continue; // TEM, RSTn and SOI stand alone
        if (code == 0xD9 || code == 0xDA)
            return false; // the image ends or its data starts before a frame header
        if (length - at < 2)
            return false;
        uint32_t segment = big16(d + at);
        if (segment < 2)
            return false;
        bool frame = code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (frame) {
            if (segment < 7 || length - at < 7)
                return false;
            *height = big16(d + at + 3);
            *width = big16(d + at + 5);
            return true;
        }
        if (length - at < segment)
            return false;
        at += segment;
    }
}

// The signature and the logical screen (whose global colour table follows
// it), then blocks: extensions, each a label and sub-blocks up to an empty
// one, until the first image descriptor, whose sides are the picture's.
bool gifSides(const uint8_t *d, size_t length, uint32_t *width, uint32_t *height)
{
    if (length < 13 || (memcmp(d, "GIF87a", 6) != 0 && memcmp(d, "GIF89a", 6) != 0))
        return false;
    size_t at = 13;
    if (d[10] & 0x80)
        at += (size_t)3 << ((d[10] & 7) + 1);
    while (at < length) {
        uint8_t block = d[at++];
        if (block == 0x2C) {
            if (length - at < 8)
                return false;
            *width = little16(d + at + 4);
            *height = little16(d + at + 6);
            return true;
        }
        if (block != 0x21 || at >= length)
            return false; // the trailer, or no block at all
        at++; // the extension's label
        while (at < length && d[at] != 0)
            at += 1 + (size_t)d[at];
        at++; // the empty sub-block that ends it
    }
    return false;
}

} // namespace

bool readEncodedSides(const void *data, size_t length, uint32_t *width, uint32_t *height)
{
    const uint8_t *d = (const uint8_t *)data;
    uint32_t w = 0, h = 0;
    if (!d || !(pngSides(d, length, &w, &h) || jpegSides(d, length, &w, &h) || gifSides(d, length, &w, &h)))
        return false;
    if (w == 0 || h == 0)
        return false;
    *width = w;
    *height = h;
    return true;
}
