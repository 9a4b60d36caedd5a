// scaling_memory_test.cpp: the scaler gives the same pixels when its work lines cannot be had
#include <gtest/gtest.h>

#include <vector>

#include "imaging/picture.h"
#include "imaging/scaling.h"
#include "model/system_host.h"

namespace {

// Scales the same source twice, once with memory and once with the scaler's first allocation
// failing, and requires equal bytes from both ways. It does so for reducePixels and for
// enlargePixels, so a change to one way of working must be matched in the other.
TEST(ReductionWithoutMemory, GivesTheSamePixelsBoxByBox)
{
    // 9 x 9 to itself is the smallest reduction, and 640 x 3 to 1 x 1 puts the whole picture in
    // one pixel.
    struct { int W, H, w, h; } cases[] = {{37, 23, 5, 4}, {100, 100, 33, 7}, {9, 9, 9, 9}, {640, 3, 1, 1}};
    for (auto c : cases) {
        std::vector<uint8_t> source((size_t)pictureStride(c.W) * c.H);
        for (size_t i = 0; i < source.size(); i++)
            source[i] = (uint8_t)(i * 131 + i / 7);
        size_t length = (size_t)pictureStride(c.w) * c.h;
        std::vector<uint8_t> fast(length, 0), slow(length, 0);
        hostResetSystem();
        reducePixels(source.data(), c.W, c.H, fast.data(), c.w, c.h);
        // The next allocation is the one to fail, however many the first run made.
        hostSystem.failAllocationAt = hostSystem.allocations + 1;
        reducePixels(source.data(), c.W, c.H, slow.data(), c.w, c.h);
        // Work lines must be given back in both runs.
        EXPECT_EQ(hostSystem.openBlocks, 0);
        hostResetSystem();
        EXPECT_EQ(fast, slow) << c.W << "x" << c.H << " to " << c.w << "x" << c.h;
    }
}

TEST(EnlargementWithoutMemory, GivesTheSamePixelsPixelByPixel)
{
    // Sources one pixel wide or high have no neighbour in that direction, and 50 to 50 enlarges
    // the height alone.
    struct { int W, H, w, h; } cases[] = {{5, 4, 37, 23}, {2, 2, 4, 4}, {1, 3, 7, 9}, {3, 1, 9, 2}, {50, 40, 50, 97}, {7, 7, 200, 9}};
    for (auto c : cases) {
        std::vector<uint8_t> source((size_t)pictureStride(c.W) * c.H);
        // A pattern that varies from byte to byte, so a wrong pixel or channel is unlikely to
        // match by chance.
        for (size_t i = 0; i < source.size(); i++)
            source[i] = (uint8_t)(i * 131 + i / 7);
        size_t length = (size_t)pictureStride(c.w) * c.h;
        std::vector<uint8_t> fast(length, 0), slow(length, 0);
        hostResetSystem();
        enlargePixels(source.data(), c.W, c.H, fast.data(), c.w, c.h);
        hostSystem.failAllocationAt = hostSystem.allocations + 1;
        enlargePixels(source.data(), c.W, c.H, slow.data(), c.w, c.h);
        EXPECT_EQ(hostSystem.openBlocks, 0);
        hostResetSystem();
        EXPECT_EQ(fast, slow) << c.W << "x" << c.H << " to " << c.w << "x" << c.h;
    }
}

} // namespace
