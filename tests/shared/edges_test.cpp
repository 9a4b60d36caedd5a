// edges_test.cpp: the offsets that the zigzag and traditional shapes draw, before the layout adds base positions
#include "tests/shared/new_jigsaw_fixture.h"

#include <stdlib.h>

namespace {

using ZigzagEdges = NewJigsawTest;

// The expected cells equal the larger side of the piece, plus twice a sixth of it, plus 3, in
// whole numbers: 26 + 2 x 4 + 3 = 37 and 41 + 2 x 6 + 3 = 56. The last two cases swap width and
// height to show that either side can be the larger. An odd cell has its half rounded down, 37 to
// 18.
TEST_F(ZigzagEdges, CellSizes)
{
    struct { int width, height, size, pieceWidth, pieceHeight, cell; } cases[] = {
        {100, 80, 25, 25, 26, 37}, {224, 224, 75, 112, 112, 151}, {80, 82, 40, 40, 41, 56}, {82, 80, 40, 41, 40, 56},
    };
    for (auto &g : cases) {
        freeJigsawBlocks(true);
        prepareEdges(g.width, g.height, g.size, SHAPE_ZIGZAG);
        ASSERT_EQ(jigsawStatus.pieceWidth, g.pieceWidth);
        ASSERT_EQ(jigsawStatus.pieceHeight, g.pieceHeight);
        makeZigzagEdges();
        EXPECT_EQ(jigsawStatus.cellSize, g.cell) << g.width << " x " << g.height;
        EXPECT_EQ(jigsawStatus.halfCell, g.cell / 2);
        // Each round gives the lock back before the next one frees the blocks.
        lockPieceTable(false);
    }
}

TEST_F(ZigzagEdges, CornersAndSidePointsKeepTheirBounds)
{
    for (uint32_t seed = 1; seed <= 5; seed++) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        freeJigsawBlocks(true);
        seedRandom(seed);
        prepareEdges(640, 480, 40, SHAPE_ZIGZAG);
        makeZigzagEdges();
        int columns = jigsawStatus.columns, rows = jigsawStatus.rows;
        // The furthest that a point may move is a sixth of the piece, rounded down: 6 for a side
        // of 40.
        int cx = jigsawStatus.pieceWidth / 6, cy = jigsawStatus.pieceHeight / 6;
        bool movedBoth = false;
        for (int r = 0; r < rows; r++)
            for (int c = 0; c < columns; c++) {
                SCOPED_TRACE(testing::Message() << "piece " << c << "," << r);
                // Index 0 is the first point of a side and -1 the last. Top and bottom sides run
                // from left to right, left and right sides from top to bottom, so the bottom right
                // corner is the last point of the right side.
                struct { int side, index; bool left, top; } corners[] = {
                    {SIDE_TOP, 0, true, true}, {SIDE_TOP, -1, false, true},
                    {SIDE_RIGHT, -1, false, false}, {SIDE_BOTTOM, 0, true, false},
                };
                for (auto &k : corners) {
                    std::vector<int> p = at(c, r, k.side, k.index);
                    ASSERT_LE(abs(p[0]), cx);
                    ASSERT_LE(abs(p[1]), cy);
                    // Grid vertex (u, v) of this corner: on the border it moves only along it.
                    int u = c + (k.left ? 0 : 1), v = r + (k.top ? 0 : 1);
                    // A corner on the picture's border that moved off it would leave a gap or
                    // stick out of the picture.
                    if (u == 0 || u == columns) {
                        ASSERT_EQ(p[0], 0);
                    }
                    if (v == 0 || v == rows) {
                        ASSERT_EQ(p[1], 0);
                    }
                    // Remembers whether any corner moved both ways. Without it, edges that never
                    // moved at all would pass every bound in this test.
                    movedBoth = movedBoth || (p[0] != 0 && p[1] != 0);
                }
                if (c + 1 < columns) {
                    // g is the upper end of the side and h the lower. The two points between them
                    // are offsets from their own base positions, so along the side they simply
                    // share out the movement of the ends: with g at 6 and h at -3, one gets (-3 +
                    // 12) / 3 = 3 and two gets (6 - 6) / 3 = 0.
                    std::vector<int> g = at(c, r, SIDE_RIGHT, 0), h = at(c, r, SIDE_RIGHT, -1);
                    std::vector<int> one = at(c, r, SIDE_RIGHT, 1), two = at(c, r, SIDE_RIGHT, 2);
                    ASSERT_EQ(one[1], (h[1] + 2 * g[1]) / 3);
                    ASSERT_EQ(two[1], (g[1] + 2 * h[1]) / 3);
                    // Across the side the same third is only the middle of a random range. The
                    // point may lie up to cx / 2 from it, but still no further than cx from its
                    // base position.
                    ASSERT_LE(abs(one[0] - (h[0] + 2 * g[0]) / 3), cx / 2);
                    ASSERT_LE(abs(two[0] - (g[0] + 2 * h[0]) / 3), cx / 2);
                    ASSERT_LE(abs(one[0]), cx);
                    ASSERT_LE(abs(two[0]), cx);
                    // The right neighbour stores the same four points under the same indexes,
                    // since both sides run downwards. A difference would let the two pieces
                    // overlap or leave a gap.
                    ASSERT_EQ(at(c + 1, r, SIDE_LEFT, 1), one);
                    ASSERT_EQ(at(c + 1, r, SIDE_LEFT, 2), two);
                    ASSERT_EQ(at(c + 1, r, SIDE_LEFT, 0), g);
                    ASSERT_EQ(at(c + 1, r, SIDE_LEFT, -1), h);
                }
                if (r + 1 < rows) {
                    // The same rules with the axes exchanged: x follows the thirds exactly and y
                    // is the random one.
                    std::vector<int> g = at(c, r, SIDE_BOTTOM, 0), h = at(c, r, SIDE_BOTTOM, -1);
                    std::vector<int> one = at(c, r, SIDE_BOTTOM, 1), two = at(c, r, SIDE_BOTTOM, 2);
                    ASSERT_EQ(one[0], (h[0] + 2 * g[0]) / 3);
                    ASSERT_EQ(two[0], (g[0] + 2 * h[0]) / 3);
                    ASSERT_LE(abs(one[1] - (h[1] + 2 * g[1]) / 3), cy / 2);
                    ASSERT_LE(abs(two[1] - (g[1] + 2 * h[1]) / 3), cy / 2);
                    ASSERT_LE(abs(one[1]), cy);
                    ASSERT_LE(abs(two[1]), cy);
                    ASSERT_EQ(at(c, r + 1, SIDE_TOP, 1), one);
                    ASSERT_EQ(at(c, r + 1, SIDE_TOP, 2), two);
                    ASSERT_EQ(at(c, r + 1, SIDE_TOP, 0), g);
                    ASSERT_EQ(at(c, r + 1, SIDE_TOP, -1), h);
                }
            }
        EXPECT_TRUE(movedBoth) << "inner corners move both ways";
        lockPieceTable(false);
    }
}

TEST_F(ZigzagEdges, ATwoByTwoJigsawMovesOnlyItsCentreCornerBothWays)
{
    for (uint32_t seed = 1; seed <= 20; seed++) {
        freeJigsawBlocks(true);
        seedRandom(seed);
        prepareEdges(100, 100, 50, SHAPE_ZIGZAG);
        makeZigzagEdges();
        // The centre vertex, seen from all four pieces.
        std::vector<int> centre = at(0, 0, SIDE_RIGHT, -1);
        // The centre is the end of the right side of (0, 0), the start of the bottom of (1, 0),
        // the end of the top of (0, 1) and the start of the top of (1, 1). Each piece keeps its
        // own copy, and all have to agree.
        EXPECT_EQ(at(1, 0, SIDE_BOTTOM, 0), centre);
        EXPECT_EQ(at(0, 1, SIDE_TOP, -1), centre);
        EXPECT_EQ(at(1, 1, SIDE_TOP, 0), centre);
        // Middle of the top border moves sideways only, of the left border down only.
        EXPECT_EQ(at(0, 0, SIDE_TOP, -1)[1], 0);
        EXPECT_EQ(at(0, 0, SIDE_BOTTOM, 0)[0], 0);
        EXPECT_EQ(at(1, 0, SIDE_RIGHT, -1)[0], 0);
        EXPECT_EQ(at(0, 1, SIDE_BOTTOM, -1)[1], 0);
        // Each of these corners lies on two borders at once, and each border stops one direction.
        for (auto p : {at(0, 0, SIDE_TOP, 0), at(1, 0, SIDE_TOP, -1), at(0, 1, SIDE_BOTTOM, 0), at(1, 1, SIDE_RIGHT, -1)})
            EXPECT_EQ(p, (std::vector<int>{0, 0})) << "the picture's corners stay put";
        lockPieceTable(false);
    }
}

TEST_F(ZigzagEdges, DrawOrderIsCornersThenVerticalThenHorizontalSides)
{
    // 2 x 2: corners draw the top border's middle x, the centre x and y, the
    // left border's middle y (piece 0), the right border's middle y (piece 1),
    // the bottom border's middle x (piece 2); then the two x of the vertical
    // side of row 0 and of row 1, then the two y of the horizontal side of
    // column 0.
    prepareEdges(100, 100, 50, SHAPE_ZIGZAG);  // pieces 50 x 50: cx = cy = 8
    // Seeded after prepareEdges, so the first number drawn from this seed is the first that
    // makeZigzagEdges uses.
    seedRandom(9);
    makeZigzagEdges();
    std::vector<int> topMiddle = at(0, 0, SIDE_TOP, -1), centre = at(0, 0, SIDE_RIGHT, -1);
    std::vector<int> leftMiddle = at(0, 0, SIDE_BOTTOM, 0);
    std::vector<int> v1 = at(0, 0, SIDE_RIGHT, 1), v2 = at(0, 0, SIDE_RIGHT, 2);
    std::vector<int> h1 = at(0, 0, SIDE_BOTTOM, 1), h2 = at(0, 0, SIDE_BOTTOM, 2);
    // Starts the same sequence again. From here on each expectation draws the next number, so the
    // lines have to stay in the order of the edge code: one moved, added or dropped would put all
    // those after it out of step.
    seedRandom(9);
    EXPECT_EQ(topMiddle[0], randomAround(0, 8, -8, 8));
    EXPECT_EQ(centre[0], randomAround(0, 8, -8, 8));
    EXPECT_EQ(centre[1], randomAround(0, 8, -8, 8));
    EXPECT_EQ(leftMiddle[1], randomAround(0, 8, -8, 8));
    EXPECT_EQ(at(1, 0, SIDE_RIGHT, -1)[1], randomAround(0, 8, -8, 8));
    EXPECT_EQ(at(0, 1, SIDE_RIGHT, -1)[0], randomAround(0, 8, -8, 8));
    // The third between the two ends is the middle of the draw. With topMiddle at 6 and the centre
    // at -3 it is (-3 + 12) / 3 = 3, with a spread of 4, half of cx, and the result kept within -8
    // to 8.
    EXPECT_EQ(v1[0], randomAround((centre[0] + 2 * topMiddle[0]) / 3, 4, -8, 8));
    EXPECT_EQ(v2[0], randomAround((topMiddle[0] + 2 * centre[0]) / 3, 4, -8, 8));
    std::vector<int> bottomMiddle = at(0, 1, SIDE_RIGHT, -1);
    EXPECT_EQ(at(0, 1, SIDE_RIGHT, 1)[0], randomAround((bottomMiddle[0] + 2 * centre[0]) / 3, 4, -8, 8));
    EXPECT_EQ(at(0, 1, SIDE_RIGHT, 2)[0], randomAround((centre[0] + 2 * bottomMiddle[0]) / 3, 4, -8, 8));
    // The horizontal side draws only y, since its x values are fixed by the thirds and use up no
    // random number.
    EXPECT_EQ(h1[1], randomAround((centre[1] + 2 * leftMiddle[1]) / 3, 4, -8, 8));
    EXPECT_EQ(h2[1], randomAround((leftMiddle[1] + 2 * centre[1]) / 3, 4, -8, 8));
    lockPieceTable(false);
}

// checkProfiles does not know what was drawn. It reads direction, shift and slide back from the
// first point and the tip of each knob, and then expects all k points to fit them. a is the
// profile of a right-pointing knob on a vertical side, v that of a downward one on a horizontal
// side. shiftRight and shiftLeft hold the lowest and highest shift for the two directions of a.
struct TraditionalEdges : NewJigsawTest {
    // Every knob point of every inner side matches the profile, shifted and slid.
    static void checkProfiles(const int (*a)[2], const int (*v)[2], int k, int shiftRight[2], int shiftLeft[2])
    {
        int columns = jigsawStatus.columns, rows = jigsawStatus.rows;
        int cx = jigsawStatus.pieceWidth / 6, cy = jigsawStatus.pieceHeight / 6;
        for (int r = 0; r < rows; r++)
            for (int c = 0; c < columns; c++) {
                SCOPED_TRACE(testing::Message() << "piece " << c << "," << r);
                if (c + 1 < columns) {
                    // Knob points count from 1 to k, with the corners at 0 and -1, so the middle
                    // one is the tip: point 3 of 5 or point 4 of 7.
                    std::vector<int> tip = at(c, r, SIDE_RIGHT, (k + 1) / 2);
                    std::vector<int> first = at(c, r, SIDE_RIGHT, 1);
                    int t = tip[0] > first[0] ? 1 : 0;
                    // Undoes the profile at the first point. If a starts with {0, -5} and the
                    // point is at {-2, -3}, the shift is -2 and the slide 2, so a tip of {8, 0}
                    // has to be found at {6, 2}.
                    int shift = first[0] - (t ? a[0][0] : -a[0][0]);
                    int slide = first[1] - a[0][1];
                    // The shift goes against the direction of the knob, so the two directions have
                    // separate ranges with opposite signs.
                    if (t == 1) {
                        ASSERT_GE(shift, shiftRight[0]);
                        ASSERT_LE(shift, shiftRight[1]);
                    } else {
                        ASSERT_GE(shift, shiftLeft[0]);
                        ASSERT_LE(shift, shiftLeft[1]);
                    }
                    ASSERT_LE(abs(slide), cy / 2);
                    for (int m = 1; m <= k; m++) {
                        // A knob that points left is mirrored in x only. Its y values stay the
                        // same, and the shift is added after mirroring.
                        std::vector<int> expected = {(t ? a[m - 1][0] : -a[m - 1][0]) + shift, a[m - 1][1] + slide};
                        ASSERT_EQ(at(c, r, SIDE_RIGHT, m), expected) << "point " << m;
                        ASSERT_EQ(at(c + 1, r, SIDE_LEFT, m), expected) << "point " << m;
                    }
                }
                if (r + 1 < rows) {
                    std::vector<int> tip = at(c, r, SIDE_BOTTOM, (k + 1) / 2);
                    std::vector<int> first = at(c, r, SIDE_BOTTOM, 1);
                    int t = tip[1] > first[1] ? 1 : 0;
                    int shift = first[1] - (t ? v[0][1] : -v[0][1]);
                    int slide = first[0] - v[0][0];
                    // No shift range is passed in for horizontal sides, so here the shift is held
                    // only to the wider limit of a sixth of the piece.
                    ASSERT_LE(abs(slide), cx / 2);
                    ASSERT_LE(abs(shift), cy);
                    for (int m = 1; m <= k; m++) {
                        std::vector<int> expected = {v[m - 1][0] + slide, (t ? v[m - 1][1] : -v[m - 1][1]) + shift};
                        ASSERT_EQ(at(c, r, SIDE_BOTTOM, m), expected) << "point " << m;
                        ASSERT_EQ(at(c, r + 1, SIDE_TOP, m), expected) << "point " << m;
                    }
                }
            }
    }
};

TEST_F(TraditionalEdges, Traditional1ProfileOfPieces40By41)
{
    const int a[5][2] = {{0, -5}, {7, -4}, {8, 0}, {7, 4}, {0, 5}};
    const int v[5][2] = {{-5, 0}, {-4, 7}, {0, 8}, {4, 7}, {5, 0}};
    // With cx = 6 and a tip 8 from the side, a right-pointing knob shifts between -(6 / 2) = -3
    // and 6 - 8 = -2, which keeps its tip within cx. The left-pointing range is the mirror image.
    int right[2] = {-3, -2}, left[2] = {2, 3};
    bool seen[2] = {};
    for (uint32_t seed = 1; seed <= 4; seed++) {
        freeJigsawBlocks(true);
        seedRandom(seed);
        prepareEdges(200, 205, 40, SHAPE_TRADITIONAL1);  // 5 x 5 of 40 x 41
        ASSERT_EQ(jigsawStatus.pieceHeight, 41);
        EXPECT_EQ(makeTraditionalEdges(), 5);
        EXPECT_EQ(jigsawStatus.cellSize, 56);
        EXPECT_EQ(jigsawStatus.halfCell, 28);
        checkProfiles(a, v, 5, right, left);
        // Five columns have four inner vertical sides per row. The comparison gives 0 or 1 and
        // marks the direction as seen.
        for (int r = 0; r < 5; r++)
            for (int c = 0; c < 4; c++)
                seen[at(c, r, SIDE_RIGHT, 3)[0] > at(c, r, SIDE_RIGHT, 1)[0]] = true;
        lockPieceTable(false);
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "tabs point both ways";
}

TEST_F(TraditionalEdges, Traditional2ProfileOfPieces40By41)
{
    const int a[7][2] = {{0, -4}, {4, -5}, {8, -3}, {9, 0}, {8, 3}, {4, 5}, {0, 4}};
    const int v[7][2] = {{-4, 0}, {-5, 4}, {-3, 8}, {0, 9}, {3, 8}, {5, 4}, {4, 0}};
    // The tip reaches 9 here, so both limits for a right-pointing knob are -3: -(6 / 2) and 6 - 9.
    // The shift is therefore fixed, and only the slide varies.
    int right[2] = {-3, -3}, left[2] = {3, 3};
    prepareEdges(200, 205, 40, SHAPE_TRADITIONAL2);
    EXPECT_EQ(makeTraditionalEdges(), 7);
    EXPECT_EQ(jigsawStatus.cellSize, 56);
    checkProfiles(a, v, 7, right, left);
    lockPieceTable(false);
}

TEST_F(TraditionalEdges, Traditional2ProfileOfPieces25By25)
{
    const int a[7][2] = {{0, -3}, {3, -3}, {5, -2}, {6, 0}, {5, 2}, {3, 3}, {0, 3}};
    const int v[7][2] = {{-3, 0}, {-3, 3}, {-2, 5}, {0, 6}, {2, 5}, {3, 3}, {3, 0}};
    // Pieces of 25 have cx = 4 and a tip at 6, so the limits meet again, at -(4 / 2) = 4 - 6 = -2.
    int right[2] = {-2, -2}, left[2] = {2, 2};
    prepareEdges(125, 125, 25, SHAPE_TRADITIONAL2);
    makeTraditionalEdges();
    checkProfiles(a, v, 7, right, left);
    lockPieceTable(false);
}

TEST_F(TraditionalEdges, CrossedShiftLimitsGiveTheFirstLimit)
{
    // Pieces 29 wide: cx = 4 and Dx = (23 x 29 + 50) / 100 = 7, so the range
    // for a right-pointing knob, -2..-3, is empty: every such knob is at -2.
    prepareEdges(116, 116, 29, SHAPE_TRADITIONAL2);
    ASSERT_EQ(jigsawStatus.pieceWidth, 29);
    makeTraditionalEdges();
    int tips = 0;
    for (int r = 0; r < jigsawStatus.rows; r++)
        for (int c = 0; c + 1 < jigsawStatus.columns; c++) {
            std::vector<int> first = at(c, r, SIDE_RIGHT, 1), tip = at(c, r, SIDE_RIGHT, 4);
            if (tip[0] > first[0]) {
                EXPECT_EQ(first[0], -2) << c << "," << r;
                // The tip ends at 5, one beyond cx, because the first limit wins over the one that
                // would hold the tip in.
                EXPECT_EQ(tip[0], 7 - 2);
                tips++;
            }
        }
    // The direction is random, so this makes sure that at least one right-pointing knob was really
    // checked.
    EXPECT_GT(tips, 0);
    lockPieceTable(false);
}

TEST_F(TraditionalEdges, VerticesFollowTheKnobsBesideThem)
{
    for (int shape : {SHAPE_TRADITIONAL1, SHAPE_TRADITIONAL2})
        for (uint32_t seed = 1; seed <= 3; seed++) {
            SCOPED_TRACE(testing::Message() << "shape " << shape << ", seed " << seed);
            freeJigsawBlocks(true);
            seedRandom(seed);
            prepareEdges(640, 480, 40, shape);
            // The returned count is also the index of the last knob point of a side, 5 or 7, and
            // is used as such below.
            int k = makeTraditionalEdges();
            int columns = jigsawStatus.columns, rows = jigsawStatus.rows;
            int cx = jigsawStatus.pieceWidth / 6, cy = jigsawStatus.pieceHeight / 6;
            for (int v = 0; v <= rows; v++)
                for (int u = 0; u <= columns; u++) {
                    SCOPED_TRACE(testing::Message() << "vertex " << u << "," << v);
                    // The vertex from each piece that has it, all the same.
                    std::vector<std::vector<int>> names;
                    // An inner vertex has four names, one on a border two and a corner of the
                    // picture one. The conditions leave out pieces that lie outside the grid, and
                    // at least one name is left for every vertex.
                    if (u < columns && v < rows)
                        names.push_back(at(u, v, SIDE_TOP, 0));
                    if (u < columns && v > 0)
                        names.push_back(at(u, v - 1, SIDE_BOTTOM, 0));
                    if (u > 0 && v < rows)
                        names.push_back(at(u - 1, v, SIDE_TOP, -1));
                    if (u > 0 && v > 0)
                        names.push_back(at(u - 1, v - 1, SIDE_RIGHT, -1));
                    for (auto &n : names)
                        ASSERT_EQ(n, names[0]);
                    int dx = names[0][0], dy = names[0][1];
                    ASSERT_LE(abs(dx), cx);
                    ASSERT_LE(abs(dy), cy);
                    if (u == 0 || u >= columns - 1) {
                        ASSERT_EQ(dx, 0) << "border and the line at columns - 1 do not move sideways";
                    } else {
                        // The knob point nearest to the vertex on each vertical side that meets
                        // it: the last one of the side above and the first one of the side below.
                        // At the top or bottom border the missing side counts as 0.
                        int above = v == 0 ? 0 : at(u, v - 1, SIDE_RIGHT, k)[0];
                        int below = v == rows ? 0 : at(u, v, SIDE_RIGHT, 1)[0];
                        int mean = (above + below) / 2;
                        // The vertex may lie within cx / 4 of the mean, cut to -cx and cx. With
                        // knobs at -2 and 3 the mean is 1 / 2 = 0, and a cx of 6 gives a range of
                        // -1 to 1.
                        int low = mean - cx / 4 < -cx ? -cx : mean - cx / 4;
                        int high = mean + cx / 4 > cx ? cx : mean + cx / 4;
                        ASSERT_GE(dx, low);
                        // Should the limits cross, the first one is the expected value, the same
                        // rule as for crossed shift limits.
                        ASSERT_LE(dx, low > high ? low : high);
                    }
                    if (v == 0 || v >= rows - 1) {
                        ASSERT_EQ(dy, 0) << "border and the line at rows - 1 do not move up or down";
                    } else {
                        // The same rule for y, taken from the horizontal sides to the left and
                        // right of the vertex.
                        int left = u == 0 ? 0 : at(u - 1, v, SIDE_TOP, k)[1];
                        int right = u == columns ? 0 : at(u, v, SIDE_TOP, 1)[1];
                        int mean = (left + right) / 2;
                        int low = mean - cy / 4 < -cy ? -cy : mean - cy / 4;
                        int high = mean + cy / 4 > cy ? cy : mean + cy / 4;
                        ASSERT_GE(dy, low);
                        ASSERT_LE(dy, low > high ? low : high);
                    }
                }
            lockPieceTable(false);
        }
}

TEST_F(TraditionalEdges, DrawOrderIsDirectionShiftSlidePerSideThenVertices)
{
    // 2 x 2 of 40 x 41 Traditional1, piece by piece: the vertical side of
    // (0, 0) and the horizontal one below it, the horizontal side below (1, 0),
    // the vertical side of (0, 1); no vertex moves (each lies on a border or
    // on a last line).
    prepareEdges(80, 82, 40, SHAPE_TRADITIONAL1);
    // As in the zigzag test, the seed is set after the preparation and set again below, to replay
    // the draws in the same order.
    seedRandom(5);
    makeTraditionalEdges();
    seedRandom(5);
    struct { int c, r; bool vertical; } sides[] = {{0, 0, true}, {0, 0, false}, {1, 0, false}, {0, 1, true}};
    // The pieces of 40 x 41 give 40 / 6 = 41 / 6 = 6, and 8 is how far the tip of this profile
    // stands out.
    const int cx = 6, cy = 6, dx = 8, dy = 8;
    for (auto &s : sides) {
        int t = randomInRange(0, 1);
        if (s.vertical) {
            // A vertical side draws shift before slide and a horizontal one slide before shift, so
            // x always comes first. Exchanging the two lines in either branch would put the
            // sequence out of step.
            int shift = t ? randomAround(0, cx, -(cx / 2), cx - dx) : randomAround(0, cx, dx - cx, cx / 2);
            int slide = randomInRange(-(cy / 2), cy / 2);
            // The tip is at {8, 0} in the profile, so its y is the slide alone and its x the
            // signed 8 plus the shift.
            EXPECT_EQ(at(s.c, s.r, SIDE_RIGHT, 3), (std::vector<int>{(t ? 8 : -8) + shift, slide}));
        } else {
            int slide = randomInRange(-(cx / 2), cx / 2);
            int shift = t ? randomAround(0, cy, -(cy / 2), cy - dy) : randomAround(0, cy, dy - cy, cy / 2);
            EXPECT_EQ(at(s.c, s.r, SIDE_BOTTOM, 3), (std::vector<int>{slide, (t ? 8 : -8) + shift}));
        }
    }
    // With two columns and two rows, every vertex has u and v either 0 or at least 1, which is
    // columns - 1 and rows - 1, so none may move. The ends of these three sides cover all four
    // corners of a piece.
    for (int piece = 0; piece < 4; piece++) {
        int c = piece % 2, r = piece / 2;
        for (int side : {SIDE_TOP, SIDE_RIGHT, SIDE_BOTTOM})
            for (int index : {0, -1})
                EXPECT_EQ(at(c, r, side, index), (std::vector<int>{0, 0}));
    }
    lockPieceTable(false);
}

}  // namespace
