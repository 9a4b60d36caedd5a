// bmp_picture_test.cpp: reading BMP files into the picture block, in every depth and header, and the checks of a packed DIB
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "imaging/bmp.h"
#include "imaging/picture.h"
#include "model/status.h"
#include "texts/message_table.h"

namespace {

typedef std::vector<uint8_t> Bytes;

// Writes the low byte first, as BMP files store numbers, and drops everything above 16 bits.
void put16(Bytes &b, uint32_t v)
{
    b.push_back((uint8_t)v);
    b.push_back((uint8_t)(v >> 8));
}

// The low half goes first, so 0x11223344 becomes the bytes 44 33 22 11.
void put32(Bytes &b, uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// The colour of picture pixel (x, y), blue, green, red.
struct Colour {
    uint8_t b, g, r;
};

// Each channel follows its own formula, so swapped channels or a shifted line or column show up.
// Pixel (1, 2) has blue 9 + 2 = 11, green 10 + 3 = 13 and red 1 ^ 6 = 7. Larger values wrap at
// 256.
Colour colourAt(int x, int y)
{
    return {(uint8_t)(x * 9 + y), (uint8_t)(y * 5 + 3), (uint8_t)(x ^ (y * 3))};
}

// The defaults describe a plain 5 x 3 picture of 24 bits with its rows bottom-up. Its 15-byte rows
// need one byte of padding, so padding is tested unless a case changes the width.
struct BmpSpec {
    int width = 5, height = 3;
    int bits = 24;
    // 12 selects the core header, 40 the common one, and larger values a header that holds the
    // colour masks itself.
    uint32_t headerSize = 40;
    uint32_t compression = 0;
    bool topDown = false;
    uint32_t masks[3] = {0, 0, 0}; // red, green, blue; written when compression is 3
    int paletteCount = 0;           // colours of the table for 1, 4 and 8 bits
};

// Encodes colourAt into a BMP file of the given kind. For depths with a
// table, pixel (x, y) has index (x + 2y) mod paletteCount and the table holds
// colourAt(i, 0); for 16 bits the colour is that of the 5 or 6 top bits.
Bytes makeBmp(const BmpSpec &s)
{
    Bytes header;
    // The core header has 16-bit sides and no fields for compression or the number of colours, so
    // those settings of the spec are not written.
    if (s.headerSize == 12) {
        put32(header, 12);
        put16(header, (uint32_t)s.width);
        put16(header, (uint32_t)s.height);
        put16(header, 1);
        put16(header, (uint32_t)s.bits);
    } else {
        put32(header, s.headerSize);
        put32(header, (uint32_t)s.width);
        // A negative height is how a BMP says that its first stored row is the top one.
        put32(header, (uint32_t)(s.topDown ? -s.height : s.height));
        put16(header, 1);
        put16(header, (uint32_t)s.bits);
        put32(header, s.compression);
        put32(header, 0);
        put32(header, 2835);
        put32(header, 2835);
        // A count of 0 at 8 bits or fewer means a full table, so a spec with 8 bits and no colours
        // declares 256 that are not written.
        put32(header, (uint32_t)s.paletteCount);
        put32(header, 0);
        // A longer header has the masks within it, right after the first 40 bytes, and is filled
        // with zeros up to its declared size. The masks take this room whether or not bit fields
        // are used.
        if (s.headerSize > 40) {
            for (int i = 0; i < 3; i++)
                put32(header, s.masks[i]);
            while (header.size() < s.headerSize)
                header.push_back(0);
        } else if (s.compression == 3) {
            for (int i = 0; i < 3; i++)
                put32(header, s.masks[i]);
        }
    }
    for (int i = 0; i < s.paletteCount; i++) {
        Colour c = colourAt(i, 0);
        header.push_back(c.b);
        header.push_back(c.g);
        header.push_back(c.r);
        // Table entries have a fourth, unused byte except after the core header, where they are 3
        // bytes long.
        if (s.headerSize != 12)
            header.push_back(0);
    }
    // Rows are rounded up to whole groups of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31)
    // / 32 = 4 groups, 16 bytes.
    size_t stride = (size_t)((s.bits * s.width + 31) / 32) * 4;
    // The filling stays in the padding bytes. A reader that copied them along would fail the check
    // for zero padding in expectPicture.
    Bytes pixels(stride * s.height, 0xEE);
    for (int y = 0; y < s.height; y++) {
        uint8_t *row = pixels.data() + stride * (size_t)(s.topDown ? y : s.height - 1 - y);
        for (int x = 0; x < s.width; x++) {
            Colour c = colourAt(x, y);
            if (s.bits == 24) {
                row[3 * x] = c.b;
                row[3 * x + 1] = c.g;
                row[3 * x + 2] = c.r;
            } else if (s.bits == 32) {
                // The bits that belong to no channel are set on purpose: 0x7F in the low byte with
                // masks, 0xAB in the high byte without. A reader that takes its channels from the
                // wrong bytes picks them up.
                uint32_t v = s.compression == 3 ? (uint32_t)c.r << 24 | (uint32_t)c.g << 16 | (uint32_t)c.b << 8 | 0x7F
                                                : (uint32_t)0xAB << 24 | (uint32_t)c.r << 16 | (uint32_t)c.g << 8 | c.b;
                // The value is copied in the machine's own byte order, which matches the file only
                // on a little-endian machine.
                memcpy(row + 4 * x, &v, 4);
            } else if (s.bits == 16) {
                // With bit fields green gets 6 bits and red moves up to bit 11; without them each
                // channel has 5 bits and the top bit stays 0.
                bool six = s.compression == 3;
                uint32_t v = six ? (uint32_t)(c.r >> 3) << 11 | (uint32_t)(c.g >> 2) << 5 | (c.b >> 3)
                                 : (uint32_t)(c.r >> 3) << 10 | (uint32_t)(c.g >> 3) << 5 | (c.b >> 3);
                row[2 * x] = (uint8_t)v;
                row[2 * x + 1] = (uint8_t)(v >> 8);
            } else {
                // The test for zero colours avoids a division by zero when a file is made without
                // its table.
                int index = s.paletteCount ? (x + 2 * y) % s.paletteCount : 0;
                int perByte = 8 / s.bits;
                uint8_t &byte = row[x / perByte];
                // The first pixel of a byte clears the 0xEE filling, because the pixels are then
                // combined with OR.
                if (x % perByte == 0)
                    byte = 0;
                // The leftmost pixel takes the highest bits: at 4 bits the shifts are 4 and 0, at
                // 1 bit they run from 7 down to 0.
                byte |= (uint8_t)(index << (8 - s.bits * (x % perByte + 1)));
            }
        }
    }
    Bytes file = {'B', 'M'};
    put32(file, (uint32_t)(14 + header.size() + pixels.size()));
    put32(file, 0);
    // The offset of the rows counts from the start of the file, so it includes the 14-byte file
    // header as well as the masks and the table.
    put32(file, (uint32_t)(14 + header.size()));
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

// Channel value v of `bits` bits widened to 8, rounded.
uint8_t widen(uint32_t v, int bits)
{
    // Adding half of top before the division rounds to the nearest value: 3 of 5 bits is (765 +
    // 15) / 31 = 25, where plain truncation would give 24.
    uint32_t top = (1u << bits) - 1;
    return (uint8_t)((v * 255 + top / 2) / top);
}

// The reader leaves its results in the globals pictureHandle and jigsawStatus. Each test therefore
// starts with no blocks and a cleared status, and frees what it made at the end.
struct BmpPicture : ::testing::Test {
    void SetUp() override
    {
        freeJigsawBlocks(true);
        memset(&jigsawStatus, 0, sizeof jigsawStatus);
    }
    void TearDown() override { freeJigsawBlocks(true); }

    static Bytes pictureBytes()
    {
        // The bytes are copied out so that they can still be compared after the block itself has
        // been freed.
        Bytes bytes(blockSize(pictureHandle));
        if (pictureHandle) {
            memcpy(bytes.data(), lockBlock(pictureHandle), bytes.size());
            unlockBlock(pictureHandle);
        }
        return bytes;
    }

    // Reads the BMP as zkvtool does, from a file, and checks that reading it
    // from memory gives the same result, reason, sides and picture block.
    static int read(const Bytes &file, int minSide = 1, int maxSide = 30000, const char **reason = nullptr)
    {
        const char *memoryReason = nullptr;
        int memoryCode = readBmpPicture(file.data(), file.size(), minSide, maxSide, &memoryReason);
        // The status and the picture of the first reading are saved here, because the second
        // reading writes to the same globals.
        JigsawStatus fromMemory = jigsawStatus;
        Bytes memoryPicture = pictureBytes();
        // Without this the picture from memory would still be there, and a file reading that made
        // none could pass the comparison.
        freeJigsawBlocks(true);

        // One file per test, so that tests may run side by side.
        std::string fileName =
            std::string("bmp_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".tmp";
        const char *name = fileName.c_str();
        FILE *out = fopen(name, "wb");
        // An ASSERT cannot be used in a function that returns a value, so the check is an EXPECT
        // followed by a return of -1.
        EXPECT_NE(out, nullptr);
        if (!out)
            return -1;
        // The data pointer of an empty vector may be null, so nothing is written; the empty file
        // is still created.
        if (!file.empty())
            fwrite(file.data(), 1, file.size(), out);
        fclose(out);
        FileHandle in = openFileForReading(name);
        EXPECT_NE(in, nullptr);
        if (!in)
            return -1;
        const char *fileReason = nullptr;
        int code = readBmpPictureFile(in, file.size(), minSide, maxSide, &fileReason);
        // The file is closed before it is removed, since Windows normally refuses to delete an
        // open file.
        closeFile(in);
        remove(name);
        EXPECT_EQ(code, memoryCode);
        // Two null pointers count as equal here, which is the case when both readings succeed
        // without giving a reason.
        EXPECT_STREQ(fileReason, memoryReason);
        EXPECT_EQ(jigsawStatus.pictureWidth, fromMemory.pictureWidth);
        EXPECT_EQ(jigsawStatus.pictureHeight, fromMemory.pictureHeight);
        EXPECT_TRUE(pictureBytes() == memoryPicture) << "the picture block read from the file differs";
        if (reason)
            *reason = fileReason;
        return code;
    }

    // The block's pixel (x, y) and the padding of every row.
    static void expectPicture(const BmpSpec &s, Colour (*expected)(const BmpSpec &, int, int))
    {
        ASSERT_NE(pictureHandle, nullptr);
        uint8_t *block = (uint8_t *)lockBlock(pictureHandle);
        const PictureHeader *header = (const PictureHeader *)block;
        EXPECT_EQ(header->headerSize, 108u);
        EXPECT_EQ(header->width, s.width);
        EXPECT_EQ(header->height, s.height);
        EXPECT_EQ(header->bitsPerPixel, 24);
        // The block may be larger than the picture needs, but never smaller.
        EXPECT_GE(blockSize(pictureHandle), pictureBlockLength(s.width, s.height));
        for (int y = 0; y < s.height; y++) {
            // Line y is counted from the top, as in colourAt, so the same check serves files
            // stored in either order.
            uint8_t *row = pictureRow(block, s.width, s.height, y);
            for (int x = 0; x < s.width; x++) {
                Colour c = expected(s, x, y);
                ASSERT_EQ(row[3 * x], c.b) << x << "," << y;
                ASSERT_EQ(row[3 * x + 1], c.g) << x << "," << y;
                ASSERT_EQ(row[3 * x + 2], c.r) << x << "," << y;
            }
            // At width 5 this looks at byte 15 of each row; at width 4 the 12 bytes fill the row
            // and the loop does not run.
            for (uint64_t pad = 3 * (uint64_t)s.width; pad < pictureStride(s.width); pad++)
                ASSERT_EQ(row[pad], 0) << "padding of line " << y;
        }
        unlockBlock(pictureHandle);
    }
};

Colour exact(const BmpSpec &, int x, int y) { return colourAt(x, y); }

// Mirrors the index rule of makeBmp: with 5 colours, pixel (4, 2) has index (4 + 4) % 5 = 3 and so
// the colour of colourAt(3, 0).
Colour paletted(const BmpSpec &s, int x, int y) { return colourAt((x + 2 * y) % s.paletteCount, 0); }

// Drops the low bits as makeBmp does and widens the rest again, so the expected colour is what 16
// bits can keep and not the exact one.
Colour sixteen(const BmpSpec &s, int x, int y)
{
    Colour c = colourAt(x, y);
    if (s.compression == 3)
        return {widen(c.b >> 3, 5), widen(c.g >> 2, 6), widen(c.r >> 3, 5)};
    return {widen(c.b >> 3, 5), widen(c.g >> 3, 5), widen(c.r >> 3, 5)};
}

TEST_F(BmpPicture, EveryDepthAndHeaderGivesTheSamePixels)
{
    struct Case {
        const char *name;
        BmpSpec spec;
        Colour (*expected)(const BmpSpec &, int, int);
    };
    std::vector<Case> cases;
    // The spec is taken by value, so s can be changed for the next case. Changes carry over until
    // s is set to BmpSpec() again: the 4-bit cases, for example, keep the width 11 of the 8-bit
    // one.
    auto add = [&](const char *name, BmpSpec s, Colour (*e)(const BmpSpec &, int, int)) { cases.push_back({name, s, e}); };
    BmpSpec s;
    add("24 bits, width 5 (padded rows)", s, exact);
    s.width = 4;
    add("24 bits, width 4 (no padding)", s, exact);
    s.width = 7;
    s.height = 6;
    s.topDown = true;
    add("24 bits, top-down", s, exact);
    s = BmpSpec();
    s.bits = 32;
    add("32 bits, plain", s, exact);
    s.compression = 3;
    s.masks[0] = 0xFF000000;
    s.masks[1] = 0x00FF0000;
    s.masks[2] = 0x0000FF00;
    add("32 bits, bit fields", s, exact);
    // The masks stay the same but now lie within the header, so a reader that looked for them
    // behind it would misplace the rows.
    s.headerSize = 124;
    add("32 bits, version 5 header with its masks", s, exact);
    s.headerSize = 108;
    s.topDown = true;
    add("32 bits, version 4 header, top-down", s, exact);
    s = BmpSpec();
    s.bits = 16;
    add("16 bits, 5-5-5", s, sixteen);
    s.compression = 3;
    s.masks[0] = 0xF800;
    s.masks[1] = 0x07E0;
    s.masks[2] = 0x001F;
    add("16 bits, 5-6-5 bit fields", s, sixteen);
    s = BmpSpec();
    s.bits = 8;
    s.paletteCount = 200;
    s.width = 11;
    add("8 bits, 200 colours", s, paletted);
    s.bits = 4;
    s.paletteCount = 16;
    add("4 bits", s, paletted);
    // Only 5 of the 16 possible colours are stored, so the rows begin right after 5 entries.
    s.paletteCount = 5;
    add("4 bits, short table", s, paletted);
    s.bits = 1;
    s.paletteCount = 2;
    // 13 pixels of 1 bit end in the middle of the second byte, which tests a row that does not
    // fill its last byte.
    s.width = 13;
    add("1 bit", s, paletted);
    s.headerSize = 12;
    s.bits = 8;
    // The core header cannot state a number of colours, so the table must have all 256.
    s.paletteCount = 256;
    add("OS/2 core header, 8 bits", s, paletted);
    s.bits = 24;
    s.paletteCount = 0;
    add("OS/2 core header, 24 bits", s, exact);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        freeJigsawBlocks(true);
        const char *reason = "unset";
        ASSERT_EQ(read(makeBmp(c.spec), 1, 30000, &reason), MSG_NONE);
        EXPECT_EQ(reason, nullptr);
        EXPECT_EQ(jigsawStatus.pictureWidth, c.spec.width);
        EXPECT_EQ(jigsawStatus.pictureHeight, c.spec.height);
        expectPicture(c.spec, c.expected);
    }
}

TEST_F(BmpPicture, TheCreateDialogsSideLimits)
{
    // Both limits are inclusive, and a side that is too small is reported before one that is too
    // large: 40 x 4000 breaks both and counts as too small.
    struct { int width, height, result; } cases[] = {
        {50, 50, MSG_NONE}, {49, 1000, MSG_IMAGE_TOO_SMALL}, {3751, 100, MSG_IMAGE_TOO_LARGE},
        {40, 4000, MSG_IMAGE_TOO_SMALL}, {100, 3751, MSG_IMAGE_TOO_LARGE}, {1000, 49, MSG_IMAGE_TOO_SMALL},
        {3750, 50, MSG_NONE},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        freeJigsawBlocks(true);
        BmpSpec s;
        s.width = c.width;
        s.height = c.height;
        // One bit a pixel keeps the long pictures small: a row of 3750 pixels takes 472 bytes.
        s.bits = 1;
        s.paletteCount = 2;
        EXPECT_EQ(read(makeBmp(s), 50, 3750), c.result);
        // The sides are kept also when the picture is refused, as a capture does.
        EXPECT_EQ(jigsawStatus.pictureWidth, c.width);
        EXPECT_EQ(jigsawStatus.pictureHeight, c.height);
        EXPECT_EQ(pictureHandle != nullptr, c.result == MSG_NONE);
    }
}

TEST_F(BmpPicture, FilesThatAreNoReadableBmp)
{
    BmpSpec s;
    // Each file below is a copy of this one with a single thing changed, so a refusal can be
    // traced to that change.
    Bytes good = makeBmp(s);
    Bytes notBmp = good;
    notBmp[0] = 'X';
    // One byte less leaves the last row incomplete.
    Bytes cut(good.begin(), good.end() - 1);
    Bytes rle = good;
    rle[14 + 16] = 1;  // BI_RLE8
    Bytes png = good;
    png[14 + 16] = 5;  // BI_PNG
    Bytes depth = good;
    // The bit count is 14 bytes into the header, which itself starts at byte 14 of the file.
    depth[14 + 14] = 7;
    Bytes empty;
    // 20 bytes hold the file header and only 6 bytes of the picture header.
    Bytes tiny(good.begin(), good.begin() + 20);
    Bytes noWidth = good;
    memset(noWidth.data() + 14 + 4, 0, 4);
    Bytes header99 = good;
    // Only the low byte of the header size changes, from 40 to 99; the upper bytes are zero
    // already.
    header99[14] = 99;
    BmpSpec p;
    p.bits = 8;
    p.paletteCount = 0;  // a table of 256 declared, none there
    Bytes noTable = makeBmp(p);
    for (const Bytes *bad : {&notBmp, &cut, &rle, &png, &depth, &empty, &tiny, &noWidth, &header99})
        EXPECT_EQ(read(*bad), MSG_NO_IMAGE);
    // The 8-bit file above has its pixels right after the header: no room
    // for the 256 colours that it declares.
    const char *reason = nullptr;
    EXPECT_EQ(read(noTable, 1, 30000, &reason), MSG_NO_IMAGE);
    EXPECT_NE(reason, nullptr);
    EXPECT_EQ(pictureHandle, nullptr);
}

}  // namespace

namespace {

// Overwrites four bytes in place, low byte first. The caller must make sure that at + 3 is still
// within the bytes.
void set32(Bytes &b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        b[at + i] = (uint8_t)(v >> 8 * i);
}

// The packed DIB of a BMP file: the file without its 14-byte file header.
Bytes packed(const BmpSpec &s)
{
    Bytes file = makeBmp(s);
    return Bytes(file.begin() + 14, file.end());
}

TEST(PackedDib, TheClipboardsHeaderChecks)
{
    BmpSpec plain;
    BmpSpec topDown;
    topDown.topDown = true;
    BmpSpec full8;
    full8.bits = 8;
    full8.paletteCount = 256;
    BmpSpec short8 = full8;
    short8.paletteCount = 16;
    BmpSpec long4;
    long4.bits = 4;
    // 4 bits can index 16 colours, so 17 are one too many.
    long4.paletteCount = 17;
    BmpSpec fields16;
    fields16.bits = 16;
    fields16.compression = 3;
    fields16.masks[0] = 0xF800, fields16.masks[1] = 0x07E0, fields16.masks[2] = 0x001F;
    // A copy of fields16 keeps its compression of 3, so only the depth, the header size and the
    // masks have to be replaced.
    BmpSpec v5 = fields16;
    v5.bits = 32;
    v5.headerSize = 124;
    v5.masks[0] = 0xFF000000, v5.masks[1] = 0x00FF0000, v5.masks[2] = 0x0000FF00;
    BmpSpec fields24 = fields16;
    fields24.bits = 24;
    BmpSpec core;
    core.headerSize = 12;
    BmpSpec mono;
    mono.bits = 1;
    mono.paletteCount = 2;
    struct Case {
        const char *what;
        const BmpSpec *spec;
        // Changes the finished bytes in ways makeBmp cannot; null leaves them as they are. The
        // offsets count from the header's start: 0 its size, 4 the width, 8 the height, 12 the
        // planes, 14 the bits, 16 the compression and 32 the number of colours.
        void (*change)(Bytes &);
        bool accepted;
        // Counted from the start of the DIB, the rows follow the header and its masks or table: 40
        // + 16 * 4 = 104 for 16 colours, and 40 + 12 = 52 for separate masks.
        size_t rowsOffset;
        // Positive for top-down rows too, although their header holds -3.
        int height;
    };
    const Case cases[] = {
        {"24 bits", &plain, nullptr, true, 40, 3},
        {"rows top-down", &topDown, nullptr, true, 40, 3},
        {"a whole table of 256 colours", &full8, nullptr, true, 40 + 1024, 3},
        {"a table of 16 colours", &short8, nullptr, true, 40 + 64, 3},
        {"1 bit, 2 colours", &mono, nullptr, true, 48, 3},
        {"a table longer than 4 bits can index", &long4, nullptr, false, 0, 0},
        {"8 bits saying 0 colours has the whole table", &full8, [](Bytes &b) { set32(b, 32, 0); }, true, 40 + 1024, 3},
        {"8 bits saying 0 colours without room for them", &short8, [](Bytes &b) { set32(b, 32, 0); }, false, 0, 0},
        {"bit fields after a 40-byte header", &fields16, nullptr, true, 52, 3},
        {"bit fields in a 124-byte header", &v5, nullptr, true, 124, 3},
        {"bit fields on 24 bits", &fields24, nullptr, false, 0, 0},
        {"a colour table before 24-bit rows", &plain,
         [](Bytes &b) { set32(b, 32, 2); b.insert(b.begin() + 40, 8, 0); }, true, 48, 3},
        {"the core header", &core, nullptr, false, 0, 0},
        {"a header between the two kinds", &plain, [](Bytes &b) { set32(b, 0, 39); }, false, 0, 0},
        {"a header longer than the bytes", &plain, [](Bytes &b) { set32(b, 0, (uint32_t)b.size() + 1); }, false, 0, 0},
        {"fewer bytes than a header", &plain, [](Bytes &b) { b.resize(39); }, false, 0, 0},
        {"run-length compression", &full8, [](Bytes &b) { set32(b, 16, 1); }, false, 0, 0},
        {"one byte short", &plain, [](Bytes &b) { b.pop_back(); }, false, 0, 0},
        {"a byte beyond", &plain, [](Bytes &b) { b.push_back(0); }, true, 40, 3},
        {"no width", &plain, [](Bytes &b) { set32(b, 4, 0); }, false, 0, 0},
        {"a negative width", &plain, [](Bytes &b) { set32(b, 4, (uint32_t)-5); }, false, 0, 0},
        {"no height", &plain, [](Bytes &b) { set32(b, 8, 0); }, false, 0, 0},
        {"the height that cannot be negated", &plain, [](Bytes &b) { set32(b, 8, 0x80000000u); }, false, 0, 0},
        {"two planes", &plain, [](Bytes &b) { b[12] = 2; }, false, 0, 0},
        {"2 bits", &mono, [](Bytes &b) { b[14] = 2; }, false, 0, 0},
        {"rows far beyond the bytes", &plain, [](Bytes &b) { set32(b, 8, 0x7FFFFFFF); }, false, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Bytes dib = packed(*c.spec);
        if (c.change)
            c.change(dib);
        // None of these starting values is one that an accepted case expects, so the checks pass
        // only if the call has filled them in.
        PackedDib out = {-1, -1, 0};
        ASSERT_EQ(readPackedDib(dib.data(), dib.size(), &out), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(out.rowsOffset, c.rowsOffset);
            EXPECT_EQ(out.width, 5);
            EXPECT_EQ(out.height, c.height);
        }
    }
}

} // namespace

namespace {

// A file of size bytes that starts with start and holds nothing after it: a
// hole, which takes no room on the disk (the file systems that Wine runs on
// make one of a write past the end).
bool writeSparseFile(const char *name, const Bytes &start, uint64_t size)
{
    // The size must be greater than the length of start, or the single byte written at the end
    // would fall on the start itself.
    FILE *out = fopen(name, "wb");
    if (!out)
        return false;
    bool written = fwrite(start.data(), 1, start.size(), out) == start.size();
#ifdef _WIN32
    // The offset needs 64 bits: a long has only 32 on Windows and could not reach 5 GB.
    written = written && _fseeki64(out, (int64_t)size - 1, SEEK_SET) == 0;
#else
    written = written && fseeko(out, (off_t)(size - 1), SEEK_SET) == 0;
#endif
    // Seeking alone does not lengthen a file. This byte at size - 1 gives it exactly the wanted
    // length.
    written = written && fputc(0, out) == 0;
    // fclose stands first so that the file is closed even when a write has failed, and its own
    // result counts because buffered bytes may only be written now.
    return fclose(out) == 0 && written;
}

// Files of gigabytes, read as zkvtool reads them: a header that the file or
// memory cannot hold is refused before the head is read, and a large file
// with an ordinary header is still a picture.
TEST_F(BmpPicture, FilesOfGigabytes)
{
    const uint64_t GB = (uint64_t)1 << 30;
    BmpSpec plain;
    Bytes hostile = makeBmp(plain);
    // 3000 x 3000 pixels from the 54th byte on: rows that a head cut short
    // at 4 GB would leave far outside it.
    set32(hostile, 18, 3000);
    set32(hostile, 22, 3000);
    struct Case {
        const char *what;
        const Bytes *start;
        uint32_t headerSize;
        uint64_t size;
        int result;
    } cases[] = {
        {"a header of nearly 4 GB in a file of 5 GB", &hostile, 0xFFFFFF00u, 5 * GB, MSG_NO_IMAGE},
        {"a header of nearly 4 GB in a file of 3 GB", &hostile, 0xFFFFFF00u, 3 * GB, MSG_NO_IMAGE},
        {"an ordinary picture at the start of a file of 5 GB", nullptr, 40, 5 * GB, MSG_NONE},
    };
    Bytes ordinary = makeBmp(plain);
    std::string fileName =
        std::string("bmp_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".tmp";
    const char *name = fileName.c_str();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        freeJigsawBlocks(true);
        // A null start stands for the ordinary picture. The bytes are copied because the header
        // size is written into them next.
        Bytes start = c.start ? *c.start : ordinary;
        set32(start, 14, c.headerSize);
        ASSERT_TRUE(writeSparseFile(name, start, c.size));
        FileHandle in = openFileForReading(name);
        ASSERT_NE(in, nullptr);
        // Makes sure that the file really has its full length, since otherwise the case would test
        // only a small file.
        ASSERT_EQ(fileLength(in), (int64_t)c.size);
        const char *reason = nullptr;
        EXPECT_EQ(readBmpPictureFile(in, c.size, 1, 30000, &reason), c.result);
        // The file is closed and removed before the remaining checks, so a failure there leaves no
        // file of gigabytes behind.
        closeFile(in);
        remove(name);
        EXPECT_EQ(pictureHandle != nullptr, c.result == MSG_NONE);
        if (c.result == MSG_NONE)
            expectPicture(plain, exact);
        else
            EXPECT_NE(reason, nullptr);
    }
}

} // namespace
