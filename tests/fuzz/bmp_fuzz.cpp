// bmp_fuzz.cpp: libFuzzer target that reads any bytes as a clipboard's packed DIB and as a BMP file
//
// A packed DIB that readPackedDib accepts has every byte of its rows read
// from a copy of exactly the input's length, as the platform would read them,
// so that the sanitizers see a check that lets rows run past the end. A BMP
// file that readBmpPicture takes has every row of its picture block read; a
// refused one must leave no block behind.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "imaging/bmp.h"
#include "imaging/picture.h"
#include "model/limits.h"
#include "model/status.h"

static volatile unsigned sink;

static void readRows(const uint8_t *data, size_t size)
{
    PackedDib dib;
    if (!readPackedDib(data, size, &dib))
        return;
    if (dib.width <= 0 || dib.height <= 0 || dib.rowsOffset < 40)
        abort();
    // Every row, as the platform reads it: the stride of the header's depth.
    uint64_t bits = data[14] | data[15] << 8;
    uint64_t stride = ((uint64_t)dib.width * bits + 31) / 32 * 4;
    uint64_t end = dib.rowsOffset + stride * (uint64_t)dib.height;
    for (uint64_t i = dib.rowsOffset; i < end; i++)
        sink += data[i];
}

static void readFile(const uint8_t *data, size_t size)
{
    const char *reason = nullptr;
    int code = readBmpPicture(data, size, 1, PICTURE_SIDE_MAX, &reason);
    if (code != 0) {
        if (pictureHandle)
            abort();
        return;
    }
    const JigsawStatus &js = jigsawStatus;
    uint8_t *picture = (uint8_t *)lockBlock(pictureHandle);
    for (int y = 0; y < js.pictureHeight; y++)
        sink += pictureRow(picture, js.pictureWidth, js.pictureHeight, y)[3 * js.pictureWidth - 1];
    unlockBlock(pictureHandle);
    freeJigsawBlocks(true);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A copy of exactly size bytes: the fuzzer's own buffer may be longer.
    std::vector<uint8_t> bytes(data, data + size);
    const uint8_t *exact = size ? bytes.data() : nullptr;
    readRows(exact, size);
    readFile(exact, size);
    return 0;
}
