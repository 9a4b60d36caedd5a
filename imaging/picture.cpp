// picture.cpp: picture blocks, 24-bit device-independent bitmaps with a 108-byte header
#include "imaging/picture.h"

#include <string.h>

void initPictureHeader(PictureHeader *header, int width, int height)
{
    memset(header, 0, sizeof *header);
    header->headerSize = PICTURE_HEADER_SIZE;
    header->width = width;
    header->height = height;
    header->planes = 1;
    header->bitsPerPixel = 24;
}

BlockHandle createPictureBlock(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    uint64_t length = pictureBlockLength(width, height);
    // No block of 2 GB or more: such a size could not be saved or locked whole.
    if (length > 0x7FFFFFFFu)
        return nullptr;
    BlockHandle block = allocBlock((uint32_t)length, false);
    if (!block)
        return nullptr;
    initPictureHeader((PictureHeader *)lockBlock(block), width, height);
    unlockBlock(block);
    return block;
}
