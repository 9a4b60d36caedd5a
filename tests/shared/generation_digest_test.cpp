// generation_digest_test.cpp: one seed and one set of settings always give the same tables, byte for byte
#include "tests/shared/new_jigsaw_fixture.h"

namespace {

uint64_t digest(uint64_t h, const void *data, size_t length)
{
    // FNV-1a, 64 bits.
    const uint8_t *p = (const uint8_t *)data;
    for (size_t i = 0; i < length; i++) {
        h ^= p[i];
        h *= 0x100000001B3ull;
    }
    return h;
}

using GenerationDigest = NewJigsawTest;

// Digests of the piece table, the tray table and the cell size of jigsaws of
// every shape, as generation made them before it was made faster: any change
// to a byte that a data file holds shows here.
TEST_F(GenerationDigest, EveryShapeGivesTheTablesItAlwaysGave)
{
    const struct {
        int width, height, setting, shape, turned;
        uint32_t seed;
        uint64_t expected;
    } cases[] = {
        {640, 480, 40, SHAPE_SQUARE, 1, 1, 0x7df6316a83c96b5bull},
        {333, 257, 31, SHAPE_ZIGZAG, 0, 2, 0x11e636c90b4aec65ull},
        {1501, 97, 25, SHAPE_ZIGZAG, 1, 3, 0x443a412eafd43c9full},
        {640, 480, 53, SHAPE_TRADITIONAL1, 1, 4, 0x1d0e4bcbac1f8b8cull},
        {50, 50, 75, SHAPE_TRADITIONAL1, 0, 5, 0xcea272a5af3e0bd5ull},
        {1024, 768, 25, SHAPE_TRADITIONAL2, 1, 6, 0xcb190e77d02b4b7eull},
        {3750, 3750, 25, SHAPE_TRADITIONAL2, 1, 7, 0x6dabb8bca4e25210ull},
        {1000, 333, 75, SHAPE_TRADITIONAL2, 0, 8, 0x7281cc658efd6061ull},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", setting " << c.setting << ", shape "
                                        << c.shape << (c.turned ? ", turned" : "") << ", seed " << c.seed);
        freeJigsawBlocks(true);
        memset(&jigsawStatus, 0, sizeof jigsawStatus);
        setPicture(c.width, c.height, c.setting, c.shape, c.turned != 0);
        seedRandom(c.seed);
        ASSERT_TRUE(generateJigsaw());
        const JigsawStatus &js = jigsawStatus;
        uint64_t h = 0xCBF29CE484222325ull;
        h = digest(h, lockBlock(pieceTableHandle), (size_t)pieceTableLength(js.pointsPerPiece, js.pieceCount));
        unlockBlock(pieceTableHandle);
        h = digest(h, lockBlock(trayTableHandle), (size_t)trayTableLength(js.firstTrayCapacity, js.otherTrayCapacity));
        unlockBlock(trayTableHandle);
        h = digest(h, &js.cellSize, sizeof js.cellSize);
        EXPECT_EQ(h, c.expected);
    }
}

} // namespace
