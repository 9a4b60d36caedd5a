// scaling_test.cpp: picture blocks' sizes, the box reduction, the bilinear enlargement and fitted sizes
#include <gtest/gtest.h>

#include <vector>

#include "imaging/picture.h"
#include "imaging/scaling.h"

namespace {

// A picture in the block's pixel layout, addressed by stored row (0 at the bottom).
struct Pixels {
    int width, height;
    std::vector<uint8_t> bytes;
    Pixels(int w, int h) : width(w), height(h), bytes((size_t)pictureStride(w) * h, 0) {}
    // Takes stored rows as they are, with no flip, so row 0 is the bottom of the picture. The
    // stride must be the padded one, or each row after the first would be read shifted.
    uint8_t *at(int column, int row) { return bytes.data() + row * pictureStride(width) + 3 * column; }
    void set(int column, int row, int blue, int green, int red)
    {
        uint8_t *p = at(column, row);
        p[0] = (uint8_t)blue;
        p[1] = (uint8_t)green;
        p[2] = (uint8_t)red;
    }
    // Gives blue, green, red as ints, in the order set() takes them.
    std::vector<int> pixel(int column, int row)
    {
        uint8_t *p = at(column, row);
        return {p[0], p[1], p[2]};
    }
};

// The target gets its own stride from its own width, and starts as zeros, so a pixel the scaler
// failed to write would read as black.
Pixels scaled(Pixels &source, int w, int h)
{
    Pixels target(w, h);
    scalePixels(source.bytes.data(), source.width, source.height, target.bytes.data(), w, h);
    return target;
}

// A row is three bytes per pixel rounded up to a multiple of four, and the block adds 108 bytes of
// header: 5 x 3 gives 15 rounded to 16, then 108 + 3 x 16 = 156.
TEST(PictureBlock, StridesAndLengthsFollowTheRowPadding)
{
    struct { int width, height; uint64_t stride, length; } cases[] = {
        {1, 1, 4, 112}, {4, 2, 12, 132}, {5, 3, 16, 156}, {50, 50, 152, 7708},
        {3750, 3750, 11252, 108 + 3750ull * 11252},
        {30000, 30000, 90000, 108 + 30000ull * 90000}, // 2.7 GB: more than 32 bits can count
    };
    for (auto c : cases) {
        EXPECT_EQ(pictureStride(c.width), c.stride) << c.width;
        EXPECT_EQ(pictureBlockLength(c.width, c.height), c.length) << c.width << " x " << c.height;
    }
}

TEST(PictureBlock, ABlockTooLargeForMemoryIsRefusedBeforeAnyAllocation)
{
    EXPECT_EQ(createPictureBlock(30000, 30000), nullptr);
    // A side of zero is refused with a null handle too, not turned into a block that holds only a
    // header.
    EXPECT_EQ(createPictureBlock(0, 10), nullptr);
    BlockHandle block = createPictureBlock(5, 3);
    ASSERT_NE(block, nullptr);
    // A lower bound only: the block may be larger than the 156 bytes the picture needs.
    EXPECT_GE(blockSize(block), 156u);
    PictureHeader *header = (PictureHeader *)lockBlock(block);
    EXPECT_EQ(header->headerSize, 108u);
    EXPECT_EQ(header->width, 5);
    EXPECT_EQ(header->height, 3);
    EXPECT_EQ(header->planes, 1);
    EXPECT_EQ(header->bitsPerPixel, 24);
    EXPECT_EQ(header->compression, 0u);
    // Screen row 2 is the lowest of the three, and the lowest row is stored first, right where the
    // pixel bytes begin.
    EXPECT_EQ(pictureRow(header, 5, 3, 2), pictureBits(header));
    unlockBlock(block);
    freeBlock(block);
}

TEST(Reduction, EachTargetPixelIsTheTruncatedAverageOfItsBox)
{
    Pixels source(4, 4);
    // Box (0, 0): blues 1 2 2 2 -> 7 / 4 = 1; greens 0 0 0 3 -> 0; reds 255 x 4.
    source.set(0, 0, 1, 0, 255);
    source.set(1, 0, 2, 0, 255);
    source.set(0, 1, 2, 0, 255);
    source.set(1, 1, 2, 3, 255);
    // Box (1, 0): 10 20 30 40 -> 25 in every byte.
    int values[] = {10, 20, 30, 40};
    // Fills columns 2 and 3 of the two bottom rows: i = 0 and 1 go to row 0, i = 2 and 3 to row 1.
    for (int i = 0; i < 4; i++)
        source.set(2 + i % 2, i / 2, values[i], values[i], values[i]);
    // Boxes of the top row: all 9 and all 200.
    for (int y = 2; y < 4; y++)
        for (int x = 0; x < 4; x++)
            source.set(x, y, x < 2 ? 9 : 200, x < 2 ? 9 : 200, x < 2 ? 9 : 200);
    Pixels target = scaled(source, 2, 2);
    EXPECT_EQ(target.pixel(0, 0), (std::vector<int>{1, 0, 255}));
    EXPECT_EQ(target.pixel(1, 0), (std::vector<int>{25, 25, 25}));
    EXPECT_EQ(target.pixel(0, 1), (std::vector<int>{9, 9, 9}));
    EXPECT_EQ(target.pixel(1, 1), (std::vector<int>{200, 200, 200}));
}

// The boxes start at rows 0, 10 / 3 = 3 and 20 / 3 = 6, so the leftover row goes to the top box.
// Counting from the top instead would give the bottom box four rows and a blue of 15 in place of
// 10.
TEST(Reduction, UnequalBoxesLieAsTheBottomUpCountPutsThem)
{
    Pixels source(1, 10);
    for (int row = 0; row < 10; row++)
        source.set(0, row, row * 10, row, 0);
    Pixels target = scaled(source, 1, 3);
    // Rows 0..2, 3..5 and 6..9 from the bottom.
    EXPECT_EQ(target.pixel(0, 0), (std::vector<int>{10, 1, 0}));
    EXPECT_EQ(target.pixel(0, 1), (std::vector<int>{40, 4, 0}));
    // Four rows: blue is (60 + 70 + 80 + 90) / 4 = 75, and green is 30 / 4 = 7.5, cut to 7.
    EXPECT_EQ(target.pixel(0, 2), (std::vector<int>{75, 7, 0}));
}

TEST(Reduction, EqualSizesCopyEveryPixelUnchanged)
{
    Pixels source(7, 5);
    // Writes the padding as well as the pixels. The 120 bytes all differ, so a pixel copied from
    // the wrong place cannot match by chance.
    for (size_t i = 0; i < source.bytes.size(); i++)
        source.bytes[i] = (uint8_t)(i * 37 + 11);
    Pixels target = scaled(source, 7, 5);
    for (int row = 0; row < 5; row++)
        for (int column = 0; column < 7; column++)
            EXPECT_EQ(target.pixel(column, row), source.pixel(column, row)) << column << "," << row;
}

TEST(Reduction, SumsOfAHugeBoxDoNotOverflow)
{
    // 17.6 million pixels into one: 255 x that passes 32 bits.
    Pixels source(4200, 4200);
    // 17,640,000 pixels x 255 is 4,498,200,000, above the 4,294,967,295 that 32 bits can hold.
    std::fill(source.bytes.begin(), source.bytes.end(), 255);
    // One black pixel brings the average just below 255, so the expected 254 proves both that the
    // sum is exact and that the division truncates; rounding would give 255.
    source.set(0, 0, 0, 0, 0);
    Pixels target = scaled(source, 1, 1);
    EXPECT_EQ(target.pixel(0, 0), (std::vector<int>{254, 254, 254}));
}

TEST(Enlargement, TwoByTwoToFourByFourSamplesAtHalfAndNinetyNineHundredths)
{
    Pixels source(2, 2);
    // Blue follows the column, green the row, red both.
    source.set(0, 0, 0, 0, 0);
    source.set(1, 0, 200, 0, 100);
    source.set(0, 1, 0, 200, 100);
    source.set(1, 1, 200, 200, 200);
    // The last two columns would sample at 1.00 and 1.50, but the position stops at 0.99, so the
    // right-hand neighbour is still a column of the picture.
    Pixels target = scaled(source, 4, 4);
    // Columns (and rows) 0..3 sample at 0, 50, 99 and 99 hundredths.
    int along[] = {0, 100, 198, 198};
    for (int row = 0; row < 4; row++)
        for (int column = 0; column < 4; column++) {
            std::vector<int> p = target.pixel(column, row);
            EXPECT_EQ(p[0], along[column]) << column << "," << row;
            EXPECT_EQ(p[1], along[row]) << column << "," << row;
        }
    // Red at (50, 50): 100 x 2500 + 100 x 2500 + 200 x 2500 = 1000000 -> 100.
    EXPECT_EQ(target.pixel(1, 1)[2], 100);
    // Red at (99, 99): (0 x 1 + 100 x 99 + 100 x 99 + 200 x 9801) / 10000 = 198.
    EXPECT_EQ(target.pixel(3, 3)[2], 198);
}

// The width grows, so the height goes through the interpolation too, although it stays at 2. Row 1
// is then sampled at 0.99, not 1.00, and gives 99 where an equal-size copy would keep 100.
TEST(Enlargement, ASideOfUnchangedSizeStillSamplesTheLastOneAtNinetyNineHundredths)
{
    Pixels source(2, 2);
    source.set(0, 0, 0, 0, 0);
    source.set(1, 0, 0, 0, 0);
    source.set(0, 1, 100, 100, 100);
    source.set(1, 1, 100, 100, 100);
    Pixels target = scaled(source, 4, 2);
    for (int column = 0; column < 4; column++) {
        EXPECT_EQ(target.pixel(column, 0)[0], 0);
        // 1/100 of row 0 plus 99/100 of row 1.
        EXPECT_EQ(target.pixel(column, 1)[0], 99);
    }
}

TEST(Enlargement, APictureOnePixelWideOrHighRepeatsItsColumnOrRow)
{
    struct { int W, H, w, h; } cases[] = {{1, 3, 4, 6}, {3, 1, 6, 4}, {1, 1, 5, 5}};
    for (auto c : cases) {
        Pixels source(c.W, c.H);
        // Green grows by 40 per row and per column while blue and red stay constant, so
        // interpolation can change only green.
        for (int row = 0; row < c.H; row++)
            for (int column = 0; column < c.W; column++)
                source.set(column, row, 60, 60 + 40 * row + 40 * column, 250);
        Pixels target = scaled(source, c.w, c.h);
        for (int row = 0; row < c.h; row++)
            for (int column = 0; column < c.w; column++) {
                std::vector<int> p = target.pixel(column, row);
                EXPECT_EQ(p[0], 60);
                EXPECT_EQ(p[2], 250);
                // Along the single column (or row) nothing changes.
                if (c.W == 1 && column > 0) {
                    // With a single source column there is nothing to blend sideways, so each row
                    // must equal its own first pixel in all three bytes.
                    EXPECT_EQ(p, target.pixel(0, row));
                }
                if (c.H == 1 && row > 0) {
                    EXPECT_EQ(p, target.pixel(column, 0));
                }
            }
        // The other side still interpolates from the first pixel to 99/100 of the last.
        EXPECT_EQ(target.pixel(0, 0)[1], 60);
        // True only for the first case, whose greens are 60, 100 and 140 from bottom to top. The
        // last target row blends 1/100 of 100 with 99/100 of 140, which is 139.6, cut to 139.
        if (c.H == 3) {
            EXPECT_EQ(target.pixel(0, c.h - 1)[1], 60 + (40 * 1 + 80 * 99) / 100);
        }
    }
}

// The target's sides come first, then the source's. A side that keeps its size conflicts with
// neither growing nor shrinking.
TEST(Scaling, OneSideMayNotGrowWhileTheOtherShrinks)
{
    EXPECT_TRUE(scaleSidesConflict(110, 90, 100, 100));
    EXPECT_TRUE(scaleSidesConflict(90, 110, 100, 100));
    EXPECT_FALSE(scaleSidesConflict(110, 100, 100, 100));
    EXPECT_FALSE(scaleSidesConflict(90, 100, 100, 100));
    EXPECT_FALSE(scaleSidesConflict(100, 100, 100, 100));
}

// Each result is x, y, width and height, centred in the client area. An 800 x 400 picture in 400 x
// 300 becomes 400 x 200 at y (300 - 200) / 2 = 50. A 1000 x 1000 one is first cut to 400 x 400,
// still too high, then to 300 x 300 at x 50. The 30000 x 1 picture gets a height of 1280 / 30000 =
// 0, so a caller must expect an empty size.
TEST(FittedPicture, ReducedToFitAlwaysEnlargedOnlyWhenAsked)
{
    struct { int cw, ch, W, H; bool enlarge; FittedPicture fitted; } cases[] = {
        {400, 300, 800, 400, false, {0, 50, 400, 200}},
        {400, 300, 800, 400, true, {0, 50, 400, 200}},
        {400, 300, 100, 50, false, {150, 125, 100, 50}},
        {400, 300, 100, 50, true, {0, 50, 400, 200}},
        {400, 300, 100, 200, true, {125, 0, 150, 300}},   // limited by the height
        {400, 300, 400, 300, true, {0, 0, 400, 300}},     // fits exactly: left as it is
        {400, 300, 300, 600, false, {125, 0, 150, 300}},  // too high only
        {400, 300, 1000, 1000, false, {50, 0, 300, 300}}, // width first, then height
        {1280, 1024, 30000, 1, true, {0, 512, 1280, 0}},  // a hair: too thin to show
    };
    for (auto c : cases) {
        FittedPicture f = fitPicture(c.cw, c.ch, c.W, c.H, c.enlarge);
        EXPECT_EQ(f.x, c.fitted.x) << c.W << "x" << c.H << " in " << c.cw << "x" << c.ch;
        EXPECT_EQ(f.y, c.fitted.y) << c.W << "x" << c.H << " in " << c.cw << "x" << c.ch;
        EXPECT_EQ(f.width, c.fitted.width) << c.W << "x" << c.H << " in " << c.cw << "x" << c.ch;
        EXPECT_EQ(f.height, c.fitted.height) << c.W << "x" << c.H << " in " << c.cw << "x" << c.ch;
        // Both sides come from one factor, so a fitted size never asks for one side to grow while
        // the other shrinks, even where the height falls to 0.
        EXPECT_FALSE(scaleSidesConflict(f.width, f.height, c.W, c.H));
    }
}

} // namespace
