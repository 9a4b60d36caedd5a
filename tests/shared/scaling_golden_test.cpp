// scaling_golden_test.cpp: the scaler's outputs stay byte for byte what they were, on sizes with unequal boxes and every clamp
#include <gtest/gtest.h>

#include <stdio.h>
#include <vector>

#include "imaging/picture.h"
#include "imaging/scaling.h"

namespace {

// A deterministic picture of noise with some smooth areas, so that sums and
// interpolations reach every byte value.
std::vector<uint8_t> noisePicture(int W, int H)
{
    std::vector<uint8_t> bytes((size_t)pictureStride(W) * H, 0);
    uint32_t seed = (uint32_t)(W * 7919 + H);
    for (int y = 0; y < H; y++)
        for (int x = 0; x < 3 * W; x++) {
            seed = seed * 1103515245u + 12345u;
            uint8_t *p = &bytes[(size_t)y * pictureStride(W) + x];
            *p = (x / 3 + y) % 5 == 0 ? (uint8_t)(x + y) : (uint8_t)(seed >> 24);
        }
    return bytes;
}

// FNV-1a over the pixel bytes of every row, padding left out.
uint64_t pixelDigest(const std::vector<uint8_t> &bytes, int w, int h)
{
    uint64_t digest = 14695981039346656037ull;
    for (int y = 0; y < h; y++)
        for (int i = 0; i < 3 * w; i++) {
            digest ^= bytes[(size_t)y * pictureStride(w) + i];
            digest *= 1099511628211ull;
        }
    return digest;
}

struct Golden {
    int W, H, w, h;
    uint64_t digest;
};

void checkDigests(const Golden *cases, size_t count)
{
    for (size_t i = 0; i < count; i++) {
        const Golden &c = cases[i];
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " to " << c.w << "x" << c.h);
        std::vector<uint8_t> source = noisePicture(c.W, c.H);
        std::vector<uint8_t> target((size_t)pictureStride(c.w) * c.h, 0);
        scalePixels(source.data(), c.W, c.H, target.data(), c.w, c.h);
        uint64_t digest = pixelDigest(target, c.w, c.h);
        EXPECT_EQ(digest, c.digest) << "0x" << std::hex << digest << "ull";
    }
}

// The SSE2 paths and the plain ones give the same bytes.
void checkBothPaths(const Golden *cases, size_t count)
{
    for (bool vector : {true, false}) {
        SCOPED_TRACE(vector ? "SSE2 where the processor has it" : "plain paths");
        scaleWithSse2 = vector;
        checkDigests(cases, count);
    }
    scaleWithSse2 = true;
}

TEST(ScalingGolden, ReductionsKeepTheirBytes)
{
    const Golden cases[] = {
        {10, 10, 3, 3, 0xa24f5796aba91cc0ull}, // boxes of 3, 3 and 4 on both sides
        {1, 10, 1, 3, 0xabc373aa0e7453dull},
        {37, 23, 5, 4, 0x56707dfac1b6ddb3ull}, // unequal boxes on both sides
        {20, 9, 9, 4, 0xbc1a666c449c591eull}, // boxes of 2 or 3 columns
        {45, 20, 10, 5, 0x26a1c037ca033049ull}, // of 4 or 5
        {53, 11, 10, 3, 0x66d7c4e9d1ef28e6ull}, // of 5 or 6
        {62, 13, 10, 2, 0x8d4c7a0b319842d1ull}, // of 6 or 7
        {255, 7, 254, 3, 0x78f76fca097c05bbull}, // boxes of one and two columns
        {97, 89, 97, 40, 0x5e0e83c8f88d56b6ull}, // one side unchanged
        {1000, 3, 7, 1, 0xba1e4da63c2780ebull},
        {640, 480, 203, 151, 0xab15fe56a8fd5db7ull},
        {3750, 3750, 1024, 768, 0x6585042da1746b4aull}, // the largest jigsaw picture onto a common screen
        {4200, 4200, 1, 1, 0xa32734196f09ea94ull}, // a box whose sums pass 32 bits
        {5000, 4, 2, 1, 0x5419ba4140554695ull},
        {3, 1000, 1, 2, 0x540b8b414048b95cull}, // boxes too high for 16-bit column sums
        {100, 100, 1, 1, 0xadd9601975acea81ull}, // boxes too large for a reciprocal
        {300, 600, 2, 2, 0xf773fef3ea60091full}, // both at once
        {30000, 2, 7, 1, 0x6e908b33f56e1185ull}, // the widest display-only picture
        {7, 5, 7, 5, 0x39f86d0e085b01ffull}, // equal sizes copy
    };
    checkBothPaths(cases, sizeof cases / sizeof *cases);
}

TEST(ScalingGolden, EnlargementsKeepTheirBytes)
{
    const Golden cases[] = {
        {2, 2, 4, 4, 0xec6400dc8a22b813ull}, // samples at 0, 50, 99 and 99 hundredths
        {3, 5, 7, 11, 0xc4426a2904231e9dull},
        {5, 4, 37, 23, 0xe9a44ba6ac7b7e31ull}, // steps that are not whole hundredths
        {50, 40, 50, 97, 0x7edc7ccafe675473ull}, // the unchanged side still clamps its last column
        {50, 40, 133, 40, 0xd00c33ff07102da9ull}, // the unchanged side still clamps its last row
        {1, 3, 7, 9, 0x1de3234338b543acull}, // one pixel wide: the column repeats
        {3, 1, 9, 2, 0xc39d904ec52363cbull}, // one pixel high: the row repeats
        {1, 1, 5, 5, 0xf397403a25ce6380ull},
        {7, 7, 200, 9, 0x9265214aa5b1ba81ull},
        {64, 48, 190, 130, 0x4bd436bb2519bf11ull},
        {640, 480, 1920, 1080, 0xe36e4991870d5602ull}, // unequal factors on the two sides
        {1023, 767, 1280, 1024, 0x31bf3675ab2998b3ull},
    };
    checkBothPaths(cases, sizeof cases / sizeof *cases);
}

} // namespace
