// bmp.cpp: reading device-independent bitmaps: the header that a BMP file and a packed DIB share, a BMP file into the picture block, a packed DIB's checks
#include "imaging/bmp.h"

#include <string.h>

#include <new>

#include "imaging/picture.h"
#include "model/status.h"
#include "texts/message_table.h"

namespace {

uint32_t u16(const uint8_t *p) { return (uint32_t)p[0] | (uint32_t)p[1] << 8; }
uint32_t u32(const uint8_t *p) { return u16(p) | u16(p + 2) << 16; }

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
uint64_t headLength(const uint8_t *first18, uint64_t size)
{
    uint64_t need = size >= 18 ? 14 + (uint64_t)u32(first18 + 14) + 16 + 4 * 256 : 18;
    return need < size ? need : size;
}

// The fields of a bitmap information header, of 12 bytes (the core header)
// or of 40 and more (BITMAPINFOHEADER and its successors).
struct InfoHeader {
    uint32_t size;
    int64_t width, height; // as stored: height negative for rows top-down
    uint32_t planes;
    int bits;
    uint32_t compression; // BI_RGB for the core header
    uint32_t colours;     // biClrUsed; 0 for the core header
};

// Reads the information header at h, of which available bytes lie in
// memory. Null when it is one of the two kinds and lies whole there, else why not.
const char *readInfoHeader(const uint8_t *h, uint64_t available, InfoHeader *out)
{
    if (available < 4)
        return "damaged BMP header";
    InfoHeader &i = *out;
    i.size = u32(h);
    if (i.size < 12 || i.size > available)
        return "damaged BMP header";
    i.compression = 0;
    i.colours = 0;
    if (i.size == 12) {
        i.width = u16(h + 4);
        i.height = u16(h + 6);
        i.planes = u16(h + 8);
        i.bits = (int)u16(h + 10);
    } else if (i.size >= 40) {
        i.width = (int32_t)u32(h + 4);
        i.height = (int32_t)u32(h + 8);
        i.planes = u16(h + 12);
        i.bits = (int)u16(h + 14);
        i.compression = u32(h + 16);
        i.colours = u32(h + 32);
    } else {
        return "unknown BMP header";
    }
    return nullptr;
}

// Reads the headers from data, which holds the start of a file of size
// bytes, at least its first headLength bytes. Null when the file is one
// that this reader takes, else why not.
const char *readLayout(const uint8_t *data, uint64_t size, Layout *out)
{
    if (size < 14 + 12 || data[0] != 'B' || data[1] != 'M')
        return "not a BMP file";
    uint32_t pixelOffset = u32(data + 10);
    const uint8_t *h = data + 14;
    InfoHeader info;
    if (const char *fault = readInfoHeader(h, size - 14, &info))
        return fault;
    uint32_t headerSize = info.size;
    Layout &l = *out;
    l.width = info.width;
    l.height = info.height;
    l.bits = info.bits;
    l.compression = info.compression;
    l.paletteEntry = headerSize == 12 ? 3 : 4;
    uint32_t colours = info.colours;
    if (info.planes != 1)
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
void copyLine(const Layout &l, const uint8_t *row, uint8_t *to)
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
bool readAt(Source &s, uint64_t offset, uint8_t *to, uint32_t n)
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
int readPicture(Source &source, uint64_t size, int minSide, int maxSide, const char **reason)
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
    // A 24-bit row of the file is a row of the block; other depths pass
    // through one row of their own, which one read must be able to fill.
    uint8_t *line = nullptr;
    if (layout.bits != 24 && layout.stride < UINT32_MAX && layout.stride < SIZE_MAX)
        line = new (std::nothrow) uint8_t[(size_t)layout.stride];
    pictureHandle = layout.bits == 24 || line ? createPictureBlock(width, height) : nullptr;
    if (!pictureHandle) {
        delete[] line;
        freeJigsawBlocks(true);
        return MSG_CANNOT_STORE_IMAGE;
    }
    void *block = lockBlock(pictureHandle);
    uint64_t stride = pictureStride(width);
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

} // namespace

int readBmpPicture(const uint8_t *data, size_t size, int minSide, int maxSide, const char **reason)
{
    Source source = {data, size, nullptr, size};
    return readPicture(source, size, minSide, maxSide, reason);
}

int readBmpPictureFile(FileHandle file, uint64_t size, int minSide, int maxSide, const char **reason)
{
    uint8_t first[18] = {0};
    uint32_t done = 0;
    uint32_t wanted = size < sizeof first ? (uint32_t)size : (uint32_t)sizeof first;
    if (!readFile(file, first, wanted, &done) || done != wanted) {
        if (reason)
            *reason = "the BMP file cannot be read";
        return MSG_NO_IMAGE;
    }
    // A header that the file cannot hold is refused before anything is
    // allocated, and so is a head that the platform's sizes cannot hold.
    if (size >= 14 + 12 && first[0] == 'B' && first[1] == 'M' && 14 + (uint64_t)u32(first + 14) > size) {
        if (reason)
            *reason = "damaged BMP header";
        return MSG_NO_IMAGE;
    }
    uint64_t length = headLength(first, size);
    if (length >= UINT32_MAX || length >= SIZE_MAX) {
        if (reason)
            *reason = "BMP header too long";
        return MSG_NO_IMAGE;
    }
    uint8_t *head = new (std::nothrow) uint8_t[(size_t)length + 1];
    if (!head)
        return MSG_CANNOT_STORE_IMAGE;
    memcpy(head, first, wanted);
    bool read = length <= wanted || (readFile(file, head + wanted, (uint32_t)(length - wanted), &done)
                                     && done == (uint32_t)(length - wanted));
    int code = MSG_NO_IMAGE;
    if (read) {
        Source source = {head, length, file, length};
        code = readPicture(source, size, minSide, maxSide, reason);
    } else if (reason) {
        *reason = "the BMP file cannot be read";
    }
    delete[] head;
    return code;
}


bool readPackedDib(const void *dib, size_t length, PackedDib *out)
{
    // BI_RGB 0, BI_BITFIELDS 3: what the platform draws from a packed DIB.
    const uint8_t *d = (const uint8_t *)dib;
    InfoHeader h;
    if (length < 40 || readInfoHeader(d, length, &h) || h.size < 40)
        return false;
    if (h.width <= 0 || h.height == 0 || h.height == INT32_MIN || h.planes != 1)
        return false;
    int bits = h.bits;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    bool masks = h.compression == 3;
    if (h.compression != 0 && !(masks && (bits == 16 || bits == 32)))
        return false;
    // The colour table: biClrUsed entries, all that the depth can index when
    // it says 0; a depth above 8 may carry one too.
    uint64_t colours = h.colours;
    if (bits <= 8) {
        if (colours == 0)
            colours = 1u << bits;
        if (colours > 1u << bits)
            return false;
    }
    // A 40-byte header is followed by its three masks; later headers hold them.
    uint64_t offset = h.size + (masks && h.size == 40 ? 12 : 0) + 4 * colours;
    int64_t rows = h.height < 0 ? -h.height : h.height;
    uint64_t stride = ((uint64_t)h.width * bits + 31) / 32 * 4;
    if (offset + stride * (uint64_t)rows > length)
        return false;
    out->width = (int)h.width;
    out->height = (int)rows;
    out->rowsOffset = (size_t)offset;
    return true;
}
