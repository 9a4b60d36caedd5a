// bmp_fuzz.cpp: libFuzzer target that reads any bytes as a clipboard's packed DIB and as a BMP file
//
// A packed DIB that readPackedDib accepts has every byte of its rows read
// from a copy of exactly the input's length, as the platform would read them,
// so that the sanitizers see a check that lets rows run past the end. The
// bytes are read as a BMP file twice, from memory and from a file on the
// disk as zkvtool reads one: both must give the same result, reason, sides
// and picture block, every byte of which is read; a refused picture must
// leave no block behind.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <unistd.h>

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

// The picture block's bytes, every one of them read; empty without a block.
static std::vector<uint8_t> pictureBytes()
{
    std::vector<uint8_t> bytes;
    if (!pictureHandle)
        return bytes;
    const uint8_t *block = (const uint8_t *)lockBlock(pictureHandle);
    bytes.assign(block, block + blockSize(pictureHandle));
    unlockBlock(pictureHandle);
    return bytes;
}

// What one read left: its result, reason, sides and picture block.
struct Outcome {
    int code;
    const char *reason;
    int32_t width, height;
    std::vector<uint8_t> picture;
};

static Outcome outcome(int code, const char *reason)
{
    // A refused picture must leave no block behind.
    if (code != 0 && pictureHandle)
        abort();
    Outcome o = {code, reason, jigsawStatus.pictureWidth, jigsawStatus.pictureHeight, pictureBytes()};
    freeJigsawBlocks(true);
    jigsawStatus.pictureWidth = jigsawStatus.pictureHeight = 0;
    return o;
}

// The bytes read from memory and from a file of them, as zkvtool reads a
// picture: both ways must end alike.
static void readBoth(const uint8_t *data, size_t size)
{
    const char *reason = nullptr;
    int code = readBmpPicture(data, size, 1, PICTURE_SIDE_MAX, &reason);
    Outcome memory = outcome(code, reason);

    static std::string name;
    if (name.empty()) {
        const char *directory = getenv("TMPDIR");
        name = std::string(directory && *directory ? directory : "/tmp") + "/bmp_fuzz." +
               std::to_string((long)getpid()) + ".bmp";
    }
    FILE *out = fopen(name.c_str(), "wb");
    if (!out || fwrite(data, 1, size, out) != size || fclose(out) != 0)
        abort();
    FileHandle in = openFileForReading(name.c_str());
    if (!in)
        abort();
    reason = nullptr;
    code = readBmpPictureFile(in, (uint64_t)fileLength(in), 1, PICTURE_SIDE_MAX, &reason);
    closeFile(in);
    remove(name.c_str());
    Outcome file = outcome(code, reason);

    bool sameReason = memory.reason && file.reason ? !strcmp(memory.reason, file.reason) : memory.reason == file.reason;
    if (file.code != memory.code || !sameReason || file.width != memory.width || file.height != memory.height ||
        file.picture != memory.picture)
        abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A copy of exactly size bytes: the fuzzer's own buffer may be longer.
    std::vector<uint8_t> bytes(data, data + size);
    const uint8_t *exact = size ? bytes.data() : nullptr;
    readRows(exact, size);
    readBoth(exact, size);
    return 0;
}
