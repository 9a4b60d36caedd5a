// band_reduction_test.cpp: a picture reduced line by line as it is decoded gives the whole-picture reduction's bytes, and the sides that fit a bound
#include <gtest/gtest.h>

#include <vector>

#include "imaging/band_reduction.h"
#include "imaging/picture.h"
#include "imaging/scaling.h"

namespace {

// Rows in the block layout (row 0 at the bottom) of a picture whose bytes
// vary along both sides, so that a box put one line or column off shows.
std::vector<uint8_t> testPicture(int W, int H)
{
    uint64_t stride = pictureStride(W);
    std::vector<uint8_t> rows((size_t)(stride * H), 0);
    for (int y = 0; y < H; y++)
        for (int i = 0; i < 3 * W; i++)
            rows[(size_t)(y * stride + i)] = (uint8_t)(i * 7 + y * 13 + (i ^ y) % 11);
    return rows;
}

TEST(BandReduction, GivesTheWholeReductionsBytesFromLinesInEitherOrder)
{
    struct { int W, H; } cases[] = {
        {3751, 3751}, {3751, 100}, {100, 3751}, {4000, 3000}, {3757, 2001},
        {16384, 60}, {60, 16384}, {16000, 60}, {60, 16000}, {16384, 301},
    };
    for (auto c : cases) {
        PictureSides sides = sidesToFit(c.W, c.H, 3750, 3750);
        SCOPED_TRACE(testing::Message() << c.W << " x " << c.H << " to " << sides.width << " x " << sides.height);
        std::vector<uint8_t> source = testPicture(c.W, c.H);
        size_t length = (size_t)(pictureStride(sides.width) * sides.height);
        std::vector<uint8_t> whole(length, 0);
        reducePixels(source.data(), c.W, c.H, whole.data(), sides.width, sides.height);
        uint64_t stride = pictureStride(c.W);
        for (bool topDown : {false, true}) {
            std::vector<uint8_t> banded(length, 0xEE);
            BandReduction reduction;
            ASSERT_TRUE(startBandReduction(&reduction, c.W, c.H, banded.data(), sides.width, sides.height, topDown));
            for (int i = 0; i < c.H; i++)
                reduceLine(&reduction, source.data() + (topDown ? c.H - 1 - i : i) * stride);
            endBandReduction(&reduction);
            EXPECT_TRUE(banded == whole) << (topDown ? "top down" : "bottom up");
        }
    }
}

TEST(BandReduction, RefusesAnEnlargement)
{
    std::vector<uint8_t> target((size_t)pictureStride(20) * 20);
    BandReduction reduction;
    EXPECT_FALSE(startBandReduction(&reduction, 10, 30, target.data(), 20, 20, false));
    EXPECT_FALSE(startBandReduction(&reduction, 30, 10, target.data(), 20, 20, true));
    endBandReduction(&reduction);
}

TEST(SidesToFit, ReducesInProportionToTheBoundNeverUpAndNeverBelowFifty)
{
    struct { int W, H, boundWidth, boundHeight, w, h; } cases[] = {
        {4000, 3000, 3750, 3750, 3750, 2812},  // a phone's photo taken
        {3750, 2812, 743, 980, 743, 557},      // and fitted to the board of a 1280 x 1024 screen
        {3000, 4000, 743, 980, 735, 980},      // upright: the height takes its bound
        {800, 600, 743, 980, 743, 557},        // one column wider than the board
        {300, 225, 743, 980, 300, 225},        // smaller than the board: never enlarged
        {743, 980, 743, 980, 743, 980},        // exactly the board
        {3751, 3751, 3750, 3750, 3750, 3750},
        {16384, 16384, 3750, 3750, 3750, 3750},
        {16384, 9216, 3750, 3750, 3750, 2109}, // 16:9
        {16000, 60, 3750, 3750, 3750, 50},     // the short side stops at 50
        {60, 16000, 3750, 3750, 50, 3750},
        {3750, 60, 743, 980, 743, 50},
        {3750, 40, 743, 980, 743, 40},         // never below the picture's own side either
        {1000, 1000, 30, 30, 50, 50},          // a bound under 50 still leaves 50
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.W << " x " << c.H << " in " << c.boundWidth << " x " << c.boundHeight);
        PictureSides sides = sidesToFit(c.W, c.H, c.boundWidth, c.boundHeight);
        EXPECT_EQ(sides.width, c.w);
        EXPECT_EQ(sides.height, c.h);
        EXPECT_LE(sides.width, c.W);
        EXPECT_LE(sides.height, c.H);
    }
}

} // namespace
