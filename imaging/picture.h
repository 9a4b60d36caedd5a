// picture.h: picture blocks, 24-bit device-independent bitmaps with a 108-byte header
//
// The block format serves for the jigsaw's picture (pictureHandle), the two
// rotation work blocks and the temporary scaled picture. Rows are stored
// bottom-up, each padded to a multiple of 4 bytes.
#ifndef VEXTARI_IMAGING_PICTURE_H
#define VEXTARI_IMAGING_PICTURE_H

#include <stdint.h>

#include "model/system.h"

#define PICTURE_HEADER_SIZE 108

// The header as it lies at the start of a block (a BITMAPV4HEADER).
struct PictureHeader {
    uint32_t headerSize;
    int32_t width;
    int32_t height;
    uint16_t planes;
    uint16_t bitsPerPixel;
    uint32_t compression;
    uint32_t imageSize;
    int32_t xResolution;
    int32_t yResolution;
    uint32_t coloursUsed;
    uint32_t coloursImportant;
    uint32_t masks[4];
    uint32_t colourSpaceType;
    uint8_t endPoints[36];
    uint32_t gamma[3];
};

static_assert(sizeof(PictureHeader) == PICTURE_HEADER_SIZE, "a picture header is 108 bytes");

// Bytes of one row of width pixels: 3 x width rounded up to a multiple of 4.
// Computed in 64 bits so that no width can make it wrap.
inline uint64_t pictureStride(int64_t width) { return (uint64_t)((24 * width + 31) / 32) * 4; }
// Bytes of a whole block, header included; in 64 bits, so that callers can
// refuse a size that no 32-bit block can hold.
inline uint64_t pictureBlockLength(int64_t width, int64_t height)
{
    return PICTURE_HEADER_SIZE + (uint64_t)height * pictureStride(width);
}

// Fills a header for a picture of the given size.
void initPictureHeader(PictureHeader *header, int width, int height);
// A new block with its header; the pixel bytes are not initialised. Null when
// memory is short or the sides are not positive or too large for one block.
BlockHandle createPictureBlock(int width, int height);
// Address of the first pixel byte of a locked picture block.
inline uint8_t *pictureBits(void *block) { return (uint8_t *)block + PICTURE_HEADER_SIZE; }
// Address of picture line y (0 at the top) of a block of the given size.
inline uint8_t *pictureRow(void *block, int width, int height, int y)
{
    return pictureBits(block) + (uint64_t)(height - 1 - y) * pictureStride(width);
}

#endif
