// bmp_picture.h: a BMP file's pixels copied into the jigsaw's picture block, as a capture would
//
// The tools' stand-in for capturePicture: where the game takes a
// bitmap from the clipboard and has GetDIBits convert it, the tools read a
// BMP file and convert it here into the 24-bit bottom-up rows of a picture
// block. A file is read row by row straight into the block (a 24-bit row is
// already a row of the block), so that no second copy of the picture is
// held. Header-only, because every .cpp file of tools/ is a program.
//
// Read: the Windows headers of 12, 40, 52, 56, 108 and 124 bytes (and the
// OS/2 one of 64); 1, 4 and 8 bits with a colour table; 16 and 32 bits,
// plain or with bit fields; 24 bits; rows bottom-up or top-down. Not read:
// run-length and embedded JPEG or PNG compression.
#ifndef VEXTARI_TOOLS_BMP_PICTURE_H
#define VEXTARI_TOOLS_BMP_PICTURE_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "imaging/picture.h"
#include "messages/message_table.h"
#include "model/status.h"
#include "model/system.h"

namespace bmp {

inline uint32_t u16(const uint8_t *p) { return (uint32_t)p[0] | (uint32_t)p[1] << 8; }
inline uint32_t u32(const uint8_t *p) { return u16(p) | u16(p + 2) << 16; }

// One channel of a bit-field pixel, widened or narrowed to 8 bits.
struct Channel {
    uint32_t mask;
    int shift;
    uint32_t top; // the channel's largest value

    void set(uint32_t m)
    {
        mask = m;
        shift = 0;
        top = 0;
        if (!m)
            return;
        while (!(m & 1)) {
            m >>= 1;
            shift++;
        }
        top = m;
    }
    uint8_t read(uint32_t pixel) const
    {
        if (!top)
            return 0;
        uint32_t v = (pixel & mask) >> shift;
        return (uint8_t)(((uint64_t)v * 255 + top / 2) / top);
    }
};

// The decoded header: what the copy needs.
struct Layout {
    int64_t width, height; // height positive; topDown tells the row order
    bool topDown;
    int bits;
    uint32_t compression;
    const uint8_t *palette; // entries of paletteEntry bytes, blue, green, red first
    int paletteEntry;
    uint32_t paletteCount;
    Channel red, green, blue;
    uint64_t pixelOffset; // of the first row in the file
    uint64_t stride;
};

// The bytes of the file's start that readLayout may look at: the headers,
// the bit fields and a colour table of 256 entries, from the header size
// that the first 18 bytes give.
inline uint64_t headLength(const uint8_t *first18, uint64_t size)
{
    uint64_t need = size >= 18 ? 14 + (uint64_t)u32(first18 + 14) + 16 + 4 * 256 : 18;
    return need < size ? need : size;
}

// Reads the headers from data, which holds the start of a file of size
// bytes, at least its first headLength bytes. Null when the file is one
// that this reader takes, else why not.
inline const char *readLayout(const uint8_t *data, uint64_t size, Layout *out)
{
    if (size < 14 + 12 || data[0] != 'B' || data[1] != 'M')
        return "not a BMP file";
    uint32_t pixelOffset = u32(data + 10);
    uint32_t headerSize = u32(data + 14);
    const uint8_t *h = data + 14;
    if (headerSize < 12 || 14 + (uint64_t)headerSize > size)
        return "damaged BMP header";
    Layout &l = *out;
    uint32_t planes, colours = 0;
    l.compression = 0;
    if (headerSize == 12) {
        l.width = u16(h + 4);
        l.height = u16(h + 6);
        planes = u16(h + 8);
        l.bits = (int)u16(h + 10);
        l.paletteEntry = 3;
    } else if (headerSize >= 40) {
        l.width = (int32_t)u32(h + 4);
        l.height = (int32_t)u32(h + 8);
        planes = u16(h + 12);
        l.bits = (int)u16(h + 14);
        l.compression = u32(h + 16);
        colours = u32(h + 32);
        l.paletteEntry = 4;
    } else {
        return "unknown BMP header";
    }
    if (planes != 1)
        return "BMP with more than one plane";
    l.topDown = l.height < 0;
    if (l.topDown)
        l.height = -l.height;
    if (l.width <= 0 || l.height <= 0)
        return "BMP without pixels";

    // BI_RGB 0, BI_BITFIELDS 3, BI_ALPHABITFIELDS 6.
    bool fields = l.compression == 3 || l.compression == 6;
    if (l.compression != 0 && !fields)
        return "compressed BMP (run-length, JPEG or PNG)";
    if (headerSize == 64 && l.compression != 0)
        return "OS/2 BMP compression";
    const uint8_t *after = h + headerSize;
    if (fields) {
        if (l.bits != 16 && l.bits != 32)
            return "bit fields on a depth other than 16 or 32";
        const uint8_t *masks = h + 40;
        if (headerSize > 40 && headerSize < 52)
            return "damaged BMP bit fields";
        if (headerSize == 40) {
            masks = after;
            after += l.compression == 6 ? 16 : 12;
            if ((size_t)(after - data) > size)
                return "damaged BMP bit fields";
        }
        l.red.set(u32(masks));
        l.green.set(u32(masks + 4));
        l.blue.set(u32(masks + 8));
    } else if (l.bits == 16) {
        l.red.set(0x7C00);
        l.green.set(0x03E0);
        l.blue.set(0x001F);
    } else if (l.bits == 32) {
        l.red.set(0x00FF0000);
        l.green.set(0x0000FF00);
        l.blue.set(0x000000FF);
    }
    l.palette = nullptr;
    l.paletteCount = 0;
    if (l.bits == 1 || l.bits == 4 || l.bits == 8) {
        uint32_t declared = colours && colours < (1u << l.bits) ? colours : 1u << l.bits;
        // A short table is cut to the entries that lie before the pixels.
        uint64_t start = (uint64_t)(after - data);
        uint64_t limit = pixelOffset < size ? pixelOffset : size;
        uint64_t room = limit > start ? (limit - start) / l.paletteEntry : 0;
        l.paletteCount = room < declared ? (uint32_t)room : declared;
        l.palette = after;
        if (l.paletteCount == 0)
            return "BMP without its colour table";
    } else if (l.bits != 16 && l.bits != 24 && l.bits != 32) {
        return "BMP of an unknown depth";
    }
    l.stride = (uint64_t)((l.bits * l.width + 31) / 32) * 4;
    if ((uint64_t)pixelOffset > size || l.stride * (uint64_t)l.height > size - pixelOffset)
        return "BMP file cut short";
    l.pixelOffset = pixelOffset;
    return nullptr;
}

// One row of the file, as it lies there, into one row of the block.
inline void copyLine(const Layout &l, const uint8_t *row, uint8_t *to)
{
    if (l.bits == 24) {
        memcpy(to, row, (size_t)(3 * l.width));
        return;
    }
    for (int64_t x = 0; x < l.width; x++, to += 3) {
        switch (l.bits) {
        case 16:
        case 32: {
            uint32_t pixel = l.bits == 16 ? u16(row + 2 * x) : u32(row + 4 * x);
            to[0] = l.blue.read(pixel);
            to[1] = l.green.read(pixel);
            to[2] = l.red.read(pixel);
            break;
        }
        default: {
            int perByte = 8 / l.bits;
            uint32_t byte = row[x / perByte];
            uint32_t index = (byte >> (8 - l.bits * (int)(x % perByte + 1))) & ((1u << l.bits) - 1);
            // An index past the table shows its first colour.
            const uint8_t *colour = l.palette + (index < l.paletteCount ? index : 0) * l.paletteEntry;
            to[0] = colour[0];
            to[1] = colour[1];
            to[2] = colour[2];
            break;
        }
        }
    }
}

// Where the file's bytes come from: all of them in memory, or its first
// headLength bytes in memory and the rest read from the file in order.
struct Source {
    const uint8_t *head;
    uint64_t headLength;
    FileHandle file;   // null when head holds the whole file
    uint64_t position; // of the file's next byte to read
};

// n bytes of the file from offset, which lies at or after every earlier
// read's end, into to. False when the file could not be read.
inline bool readAt(Source &s, uint64_t offset, uint8_t *to, uint32_t n)
{
    if (offset < s.headLength) {
        uint64_t inHead = s.headLength - offset < n ? s.headLength - offset : n;
        memcpy(to, s.head + offset, (size_t)inHead);
        offset += inHead;
        to += inHead;
        n -= (uint32_t)inHead;
    }
    if (n == 0)
        return true;
    if (!s.file)
        return false;
    // Bytes between two rows are read into the row and then read over.
    while (s.position < offset) {
        uint64_t gap = offset - s.position;
        uint32_t part = gap < n ? (uint32_t)gap : n, done = 0;
        if (!readFile(s.file, to, part, &done) || done != part)
            return false;
        s.position += part;
    }
    uint32_t done = 0;
    if (!readFile(s.file, to, n, &done) || done != n)
        return false;
    s.position += n;
    return true;
}

// readBmpPicture from a source whose head is in memory.
inline int readPicture(Source &source, uint64_t size, int minSide, int maxSide, const char **reason)
{
    Layout layout;
    const char *fault = readLayout(source.head, size, &layout);
    if (reason)
        *reason = fault;
    if (fault)
        return MSG_NO_IMAGE;
    // Sides beyond an int are clamped: they are refused as too large anyway.
    jigsawStatus.pictureWidth = layout.width > 0x7FFFFFFF ? 0x7FFFFFFF : (int32_t)layout.width;
    jigsawStatus.pictureHeight = layout.height > 0x7FFFFFFF ? 0x7FFFFFFF : (int32_t)layout.height;
    if (layout.width < minSide || layout.height < minSide)
        return MSG_IMAGE_TOO_SMALL;
    if (layout.width > maxSide || layout.height > maxSide)
        return MSG_IMAGE_TOO_LARGE;
    int width = (int)layout.width, height = (int)layout.height;
    pictureHandle = createPictureBlock(width, height);
    if (!pictureHandle) {
        freeJigsawBlocks(true);
        return MSG_CANNOT_STORE_IMAGE;
    }
    void *block = lockBlock(pictureHandle);
    uint64_t stride = pictureStride(width);
    // A 24-bit row of the file is a row of the block; other depths pass
    // through one row of their own.
    uint8_t *line = nullptr;
    if (layout.bits != 24)
        line = new uint8_t[(size_t)layout.stride];
    bool read = true;
    for (int fileRow = 0; fileRow < height && read; fileRow++) {
        int y = layout.topDown ? fileRow : height - 1 - fileRow;
        uint8_t *row = pictureRow(block, width, height, y);
        uint64_t offset = layout.pixelOffset + (uint64_t)fileRow * layout.stride;
        if (line) {
            read = readAt(source, offset, line, (uint32_t)layout.stride);
            if (read)
                copyLine(layout, line, row);
        } else {
            read = readAt(source, offset, row, (uint32_t)stride);
        }
        // The padding is part of the saved block: keep it zero.
        for (uint64_t pad = 3 * (uint64_t)width; pad < stride; pad++)
            row[pad] = 0;
    }
    delete[] line;
    unlockBlock(pictureHandle);
    if (!read) {
        freeJigsawBlocks(true);
        if (reason)
            *reason = "the BMP file cannot be read";
        return MSG_NO_IMAGE;
    }
    return MSG_NONE;
}

} // namespace bmp

// Like capturePicture(minSide, maxSide) with a BMP file's bytes for the
// clipboard: MSG_NONE when pictureHandle now holds the picture; else
// MSG_NO_IMAGE (the bytes are no BMP that can be read; *reason says why),
// MSG_IMAGE_TOO_SMALL, MSG_IMAGE_TOO_LARGE or MSG_CANNOT_STORE_IMAGE.
// pictureWidth and pictureHeight are set as soon as the header is read,
// also when the picture is then refused.
inline int readBmpPicture(const uint8_t *data, size_t size, int minSide, int maxSide, const char **reason)
{
    bmp::Source source = {data, size, nullptr, size};
    return bmp::readPicture(source, size, minSide, maxSide, reason);
}

// The same for an open file of `size` bytes, read from its start: its rows
// go straight into the picture block, and only the headers are held beside it.
inline int readBmpPictureFile(FileHandle file, uint64_t size, int minSide, int maxSide, const char **reason)
{
    uint8_t first[18] = {0};
    uint32_t done = 0;
    uint32_t wanted = size < sizeof first ? (uint32_t)size : (uint32_t)sizeof first;
    if (!readFile(file, first, wanted, &done) || done != wanted) {
        if (reason)
            *reason = "the BMP file cannot be read";
        return MSG_NO_IMAGE;
    }
    uint64_t length = bmp::headLength(first, size);
    uint8_t *head = new uint8_t[(size_t)length + 1];
    memcpy(head, first, wanted);
    bool read = length <= wanted || (readFile(file, head + wanted, (uint32_t)(length - wanted), &done)
                                     && done == (uint32_t)(length - wanted));
    int code = MSG_NO_IMAGE;
    if (read) {
        bmp::Source source = {head, length, file, length};
        code = bmp::readPicture(source, size, minSide, maxSide, reason);
    } else if (reason) {
        *reason = "the BMP file cannot be read";
    }
    delete[] head;
    return code;
}

#endif
