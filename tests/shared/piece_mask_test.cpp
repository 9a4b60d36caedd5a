// piece_mask_test.cpp: the mask drawn in memory: the fill's edges, the border's closing line and ends, clipping at the mask's edges
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "imaging/piece_mask.h"

namespace {

// The mask as rows of characters: '.' outside, '#' inside, 'o' the border.
std::string drawn(int width, int height, const std::vector<OutlinePoint> &points)
{
    std::vector<uint8_t> pixels((size_t)width * height);
    drawOutlineMask({pixels.data(), width, width, height}, points.data(), (int)points.size(), 1, 2);
    std::string text;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++)
            text += ".#o"[pixels[(size_t)y * width + x]];
        text += '\n';
    }
    return text;
}

// The fill takes a row's pixels from its left edge up to, not including, its
// right edge, rows from the top edge down to, not including, the bottom;
// the border covers every edge, the closing one included.
TEST(MaskDrawing, AFilledTriangleHasItsWholeBorder)
{
    EXPECT_EQ(drawn(8, 6, {{1, 1}, {6, 1}, {1, 4}}),
              "........\n"
              ".oooooo.\n"
              ".o##oo..\n"
              ".ooo....\n"
              ".o......\n"
              "........\n");
}

// Points beyond every edge: the drawing stays inside the mask's rectangle,
// whose stride is wider, and the guard pixels around it keep their value.
TEST(MaskDrawing, DrawingIsClippedToTheRectangle)
{
    const int stride = 20, width = 12, height = 9;
    std::vector<uint8_t> pixels((size_t)stride * (height + 2), 7);
    MaskImage image = {pixels.data() + stride, stride, width, height};
    std::vector<OutlinePoint> points = {{-30, -4}, {40, 3}, {5, 50}, {-9, 6}, {-30, -4}};
    drawOutlineMask(image, points.data(), (int)points.size(), 1, 2);
    drawLinePixels(image, {-50, 20}, {60, -10}, 0, 3);
    int inside = 0;
    for (int y = 0; y < height + 2; y++)
        for (int x = 0; x < stride; x++) {
            uint8_t p = pixels[(size_t)y * stride + x];
            if (y == 0 || y == height + 1 || x >= width)
                EXPECT_EQ(p, 7) << x << "," << y - 1;
            else
                inside += p == 1;
        }
    EXPECT_GT(inside, width * height / 3);
}

} // namespace
