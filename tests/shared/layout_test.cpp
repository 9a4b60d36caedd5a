// layout_test.cpp: boxes, centres, point counts and the fit of neighbouring pieces, in every shape
#include "tests/shared/new_jigsaw_fixture.h"

namespace {

// googletest needs both operators: == lets whole vectors of positions be compared in one
// ASSERT_EQ, and << makes a failure print readable coordinates.
struct Position {
    int x, y;
    bool operator==(const Position &o) const { return x == o.x && y == o.y; }
};

std::ostream &operator<<(std::ostream &out, const Position &p)
{
    return out << "(" << p.x << ", " << p.y << ")";
}

// Helpers that rebuild a piece's geometry from its saved record. side and twiceArea read through
// pieceRecord without locking, so checkLayout locks the piece table before it calls them.
struct PieceLayout : NewJigsawTest {
    // Point counts of a piece's sides by the border rule, top, right, bottom, left.
    static void sideCounts(int c, int r, int counts[4])
    {
        // An inner side holds a quarter of the full points, its starting corner included; a side
        // on the picture's border holds that corner alone. With 12 points per piece d is 3, so an
        // inner piece has 12 points, a border piece 3 + 3 + 3 + 1 = 10 and a corner piece 8.
        int d = jigsawStatus.pointsPerPiece / 4;
        counts[0] = r == 0 ? 1 : d;
        counts[1] = c == jigsawStatus.columns - 1 ? 1 : d;
        counts[2] = r == jigsawStatus.rows - 1 ? 1 : d;
        counts[3] = c == 0 ? 1 : d;
    }

    // The picture positions of one side of a saved piece, both corners
    // included, left to right or top to bottom. Odd pieces are read through
    // the reversal of their points 1..pointCount - 1.
    static std::vector<Position> side(int c, int r, int which)
    {
        int n[4];
        sideCounts(c, r, n);
        // Places run round the outline from the top left corner at 0: the top right corner is at
        // n[0], the bottom right at n[0] + n[1] and the bottom left at n[0] + n[1] + n[2].
        int total = n[0] + n[1] + n[2] + n[3];
        const PieceRecord *piece = pieceRecord(pieceAt(c, r));
        // Square pieces are saved in one direction wherever they lie; in the other shapes a piece
        // with an odd c + r runs the opposite way round.
        bool reversed = jigsawStatus.pieceShape != SHAPE_SQUARE && (c + r) % 2 == 1;
        std::vector<Position> positions;
        // The bound is inclusive because a side's last corner is stored as the first point of the
        // side that follows.
        for (int i = 0; i <= n[which]; i++) {
            int place;
            switch (which) {
            case SIDE_TOP: place = i; break;
            case SIDE_RIGHT: place = n[0] + i; break;
            // Walked backwards, so that the result runs left to right like the top side of the
            // piece below. With 3 points per side the places are 9, 8, 7, 6.
            case SIDE_BOTTOM: place = n[0] + n[1] + n[2] - i; break;
            // Place total would be one past the last point. The outline closes at place 0, so with
            // 12 points the left side reads 0, 11, 10, 9.
            default: place = i == 0 ? 0 : total - i; break;
            }
            // Place 0 starts both directions and stays put; the rest are mirrored. With 12 points,
            // place 3 is read from 9 and place 9 from 3.
            if (reversed && place != 0)
                place = total - place;
            // Saved points are offsets from the piece's own centre; only with the centre added can
            // sides of different pieces be compared.
            positions.push_back({piece->centreX + piece->points[place][0], piece->centreY + piece->points[place][1]});
        }
        return positions;
    }

    // Twice the signed area of a piece's outline: positive when it runs
    // clockwise on the screen (y downwards).
    static long twiceArea(int k)
    {
        const PieceRecord *piece = pieceRecord(k);
        long sum = 0;
        for (int i = 0; i < piece->pointCount; i++) {
            int j = (i + 1) % piece->pointCount;
            // The shoelace sum. A square piece from (-13, -13) to (12, 13) gives 325 + 312 + 325 +
            // 338 = 1300, twice 25 x 26. It stays doubled so that an odd sum loses nothing to a
            // division.
            sum += (long)piece->points[i][0] * piece->points[j][1] - (long)piece->points[j][0] * piece->points[i][1];
        }
        return sum;
    }

    // Every property that the layout promises for any grid and shape.
    void checkLayout()
    {
        const JigsawStatus &js = jigsawStatus;
        int w = js.pictureWidth, h = js.pictureHeight;
        // A failing ASSERT below returns at once with this lock still held; the fixture's TearDown
        // releases it.
        lockPieceTable(true);
        long area = 0;
        for (int r = 0; r < js.rows; r++)
            for (int c = 0; c < js.columns; c++) {
                SCOPED_TRACE(testing::Message() << "piece " << c << "," << r);
                const PieceRecord *piece = pieceRecord(pieceAt(c, r));
                int n[4];
                sideCounts(c, r, n);
                // Checked before side() is used, since side() works out its places from these same
                // counts and would read the wrong points if the record held another number.
                ASSERT_EQ(piece->pointCount, n[0] + n[1] + n[2] + n[3]);
                ASSERT_EQ(piece->placed, 0);
                ASSERT_EQ(piece->boardRedraw, 1);
                ASSERT_GE(piece->orientation, 0);
                ASSERT_LE(piece->orientation, 3);
                for (int i = 0; i < piece->pointCount; i++) {
                    // Every point lies in the piece's cell, or at worst on the
                    // line just past it: a Traditional2 tab whose shift limits
                    // cross (cx - Dx < -(cx / 2)) on a box wider than pieceWidth
                    // reaches x = cellSize, which a polygon fill leaves out.
                    ASSERT_GE(js.halfCell + piece->points[i][0], 0) << "point " << i;
                    ASSERT_LE(js.halfCell + piece->points[i][0], js.cellSize) << "point " << i;
                    ASSERT_GE(js.halfCell + piece->points[i][1], 0) << "point " << i;
                    ASSERT_LE(js.halfCell + piece->points[i][1], js.cellSize) << "point " << i;
                }
                // Only the right and lower neighbours are compared, which covers an inner boundary
                // once. Equal positions, corner to corner, mean that there is neither gap nor
                // overlap.
                if (c + 1 < js.columns) {
                    ASSERT_EQ(side(c, r, SIDE_RIGHT), side(c + 1, r, SIDE_LEFT));
                }
                if (r + 1 < js.rows) {
                    ASSERT_EQ(side(c, r, SIDE_BOTTOM), side(c, r + 1, SIDE_TOP));
                }
                // A side on the border consists of its two corners. Positions are pixel centres,
                // so the far borders lie at h - 1 and w - 1, not at h and w.
                if (r == 0) {
                    for (Position p : side(c, r, SIDE_TOP))
                        ASSERT_EQ(p.y, 0);
                }
                if (r == js.rows - 1) {
                    for (Position p : side(c, r, SIDE_BOTTOM))
                        ASSERT_EQ(p.y, h - 1);
                }
                if (c == 0) {
                    for (Position p : side(c, r, SIDE_LEFT))
                        ASSERT_EQ(p.x, 0);
                }
                if (c == js.columns - 1) {
                    for (Position p : side(c, r, SIDE_RIGHT))
                        ASSERT_EQ(p.x, w - 1);
                }
                long twice = twiceArea(pieceAt(c, r));
                bool clockwise = js.pieceShape == SHAPE_SQUARE || (c + r) % 2 == 0;
                ASSERT_EQ(twice > 0, clockwise) << "even pieces run clockwise, odd ones anticlockwise";
                // Odd pieces have a negative area in the shapes that reverse them, so magnitudes
                // are added; signed values would cancel out.
                area += twice > 0 ? twice : -twice;
            }
        // The outlines tile the picture's pixel-centre rectangle exactly.
        EXPECT_EQ(area, 2L * (w - 1) * (h - 1));
        lockPieceTable(false);
    }
};

TEST_F(PieceLayout, SquarePiecesOfASmallPicture)
{
    generate(100, 80, 25, SHAPE_SQUARE);
    ASSERT_EQ(jigsawStatus.columns, 4);
    ASSERT_EQ(jigsawStatus.rows, 3);
    EXPECT_EQ(jigsawStatus.cellSize, 34);
    EXPECT_EQ(jigsawStatus.halfCell, 17);
    // The boxes meet on the lines x = 0, 25, 50, 75, 99 and y = 0, 26, 53, 79. A centre is the
    // box's start plus half its pixel count, rounded down: the last column covers 75 to 99, 25
    // pixels, so 75 + 12 = 87.
    const int centreX[4] = {13, 38, 63, 87}, centreY[3] = {13, 40, 66};
    lockPieceTable(true);
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 4; c++) {
            EXPECT_EQ(pieceRecord(pieceAt(c, r))->centreX, centreX[c]) << c << "," << r;
            EXPECT_EQ(pieceRecord(pieceAt(c, r))->centreY, centreY[r]) << c << "," << r;
        }
    // With 4 columns, piece 4 opens the second row and piece 3 ends the first. Piece 4 runs from y
    // = 26 to 53 about centre 40, hence -14 and 13; piece 3 runs from x = 75 to 99 about 87, hence
    // -12 and 12.
    const int piece0[4][2] = {{-13, -13}, {12, -13}, {12, 13}, {-13, 13}};
    const int piece4[4][2] = {{-13, -14}, {12, -14}, {12, 13}, {-13, 13}};
    const int piece3[4][2] = {{-12, -13}, {12, -13}, {12, 13}, {-12, 13}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(pieceRecord(0)->points[i][0], piece0[i][0]);
        EXPECT_EQ(pieceRecord(0)->points[i][1], piece0[i][1]);
        EXPECT_EQ(pieceRecord(4)->points[i][0], piece4[i][0]);
        EXPECT_EQ(pieceRecord(4)->points[i][1], piece4[i][1]);
        EXPECT_EQ(pieceRecord(3)->points[i][0], piece3[i][0]);
        EXPECT_EQ(pieceRecord(3)->points[i][1], piece3[i][1]);
    }
    lockPieceTable(false);
}

TEST_F(PieceLayout, LastColumnsAndRowsTakeTheSparePixels)
{
    // 100 pixels in 3 columns: 33, 33, 34, boxes 34, 34, 34 from 0, 33, 66;
    // 80 in 3 rows: 26, 27, 27, boxes 27, 28, 27 from 0, 26, 53.
    generate(100, 80, 26, SHAPE_SQUARE);
    ASSERT_EQ(jigsawStatus.columns, 3);
    ASSERT_EQ(jigsawStatus.rows, 3);
    const int centreX[3] = {17, 50, 83}, centreY[3] = {13, 40, 66};
    // Points 0 and 2 are opposite corners and so fix the whole rectangle. Centre plus offset leads
    // back to the shared lines: 50 - 17 = 33 and 50 + 16 = 66, where the next box starts.
    const int left[3] = {-17, -17, -17}, right[3] = {16, 16, 16};
    const int top[3] = {-13, -14, -13}, bottom[3] = {13, 13, 13};
    lockPieceTable(true);
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++) {
            SCOPED_TRACE(testing::Message() << c << "," << r);
            const PieceRecord *p = pieceRecord(pieceAt(c, r));
            EXPECT_EQ(p->centreX, centreX[c]);
            EXPECT_EQ(p->centreY, centreY[r]);
            EXPECT_EQ(p->points[0][0], left[c]);
            EXPECT_EQ(p->points[0][1], top[r]);
            EXPECT_EQ(p->points[2][0], right[c]);
            EXPECT_EQ(p->points[2][1], bottom[r]);
        }
    lockPieceTable(false);
}

TEST_F(PieceLayout, SquareCellSizes)
{
    // The expected cell exceeds the larger side of the piece by 8 for sides of 26 to 45, by 10 for
    // 50 and by 22 for 112. In the 25 x 26 case the height decides: 26 + 8 = 34.
    struct { int width, height, size, pieceWidth, pieceHeight, cell; } cases[] = {
        {80, 80, 40, 40, 40, 48}, {90, 90, 45, 45, 45, 53}, {100, 96, 48, 50, 48, 60},
        {224, 224, 75, 112, 112, 134}, {100, 80, 25, 25, 26, 34}, {82, 80, 41, 41, 40, 49},
    };
    for (auto &g : cases) {
        freeJigsawBlocks(true);
        generate(g.width, g.height, g.size, SHAPE_SQUARE);
        ASSERT_EQ(jigsawStatus.pieceWidth, g.pieceWidth);
        ASSERT_EQ(jigsawStatus.pieceHeight, g.pieceHeight);
        EXPECT_EQ(jigsawStatus.cellSize, g.cell) << g.width << " x " << g.height;
        // Half of an odd cell is rounded down, so 53 gives 26.
        EXPECT_EQ(jigsawStatus.halfCell, g.cell / 2);
    }
}

TEST_F(PieceLayout, NeighboursFitAndBordersAreStraightInEveryShape)
{
    // The sizes include a long thin strip and a picture of 149 x 299, one pixel short of two and
    // of four pieces of 75.
    struct { int width, height, size; } grids[] = {
        {50, 50, 40}, {100, 80, 25}, {333, 257, 31}, {640, 480, 40}, {224, 224, 75},
        {3750, 60, 40}, {1024, 768, 43}, {116, 116, 29}, {149, 299, 75}, {200, 205, 40},
    };
    for (int shape = 0; shape < 4; shape++)
        for (auto &g : grids)
            for (uint32_t seed : {1u, 2u, 3u}) {
                SCOPED_TRACE(testing::Message() << "shape " << shape << ", " << g.width << " x " << g.height
                                                << " at " << g.size << ", seed " << seed);
                freeJigsawBlocks(true);
                // Seeding right before the generation makes a failing combination repeatable
                // without the ones that ran before it.
                seedRandom(seed);
                generate(g.width, g.height, g.size, shape);
                checkLayout();
                // An ASSERT leaves only checkLayout or generate, not this test. Going on would
                // free and cut the next jigsaw while the piece table may still be locked.
                if (HasFatalFailure())
                    return;
            }
}

TEST_F(PieceLayout, EveryPieceSizeFitsItsCell)
{
    // Pieces 25 to 112 pixels wide and high, in the traditional shapes whose
    // knobs reach furthest; one seed each.
    for (int shape : {SHAPE_ZIGZAG, SHAPE_TRADITIONAL1, SHAPE_TRADITIONAL2})
        for (int size = 25; size <= 75; size += 5)
            for (int extra : {0, 1, 2}) {
                // The extra pixels are not enough for a full piece or just reach one: size 25
                // gives widths of 75, 87 and 99, size 30 gives 90, 105 and 120.
                int side = 3 * size + size / 2 * extra;
                SCOPED_TRACE(testing::Message() << "shape " << shape << ", side " << side << ", size " << size);
                freeJigsawBlocks(true);
                seedRandom((uint32_t)(size * 10 + extra));
                generate(side, 2 * size + extra * 11, size, shape);
                checkLayout();
                if (HasFatalFailure())
                    return;
            }
}

TEST_F(PieceLayout, PointCountsByPlaceInTheGrid)
{
    // The counts follow from the border rule. With 32 points a side has 8, so a border piece has 3
    // x 8 + 1 = 25 and a corner piece 2 x 8 + 2 = 18. A square side has one point anyway, so its
    // counts do not change.
    struct { int shape, inner, border, corner; } cases[] = {
        {SHAPE_SQUARE, 4, 4, 4}, {SHAPE_ZIGZAG, 12, 10, 8}, {SHAPE_TRADITIONAL1, 24, 19, 14}, {SHAPE_TRADITIONAL2, 32, 25, 18},
    };
    for (auto &g : cases) {
        freeJigsawBlocks(true);
        generate(120, 120, 40, g.shape);  // 3 x 3
        lockPieceTable(true);
        EXPECT_EQ(pieceRecord(4)->pointCount, g.inner) << g.shape;
        // Pieces are numbered row by row, so in a 3 x 3 grid the odd numbers are the middles of
        // the borders, the even ones the corners, and 4 the centre.
        for (int k : {1, 3, 5, 7})
            EXPECT_EQ(pieceRecord(k)->pointCount, g.border) << g.shape << " piece " << k;
        for (int k : {0, 2, 6, 8})
            EXPECT_EQ(pieceRecord(k)->pointCount, g.corner) << g.shape << " piece " << k;
        lockPieceTable(false);
    }
    freeJigsawBlocks(true);
    generate(50, 50, 25, SHAPE_ZIGZAG);
    lockPieceTable(true);
    // In a 2 x 2 grid all four pieces are corners: 3 + 3 + 1 + 1 = 8 points.
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(pieceRecord(k)->pointCount, 8);
    lockPieceTable(false);
}

TEST_F(PieceLayout, OrientationsFollowTheOption)
{
    generate(640, 480, 25, SHAPE_ZIGZAG, false);
    lockPieceTable(true);
    for (int k = 0; k < jigsawStatus.pieceCount; k++)
        ASSERT_EQ(pieceRecord(k)->orientation, 0);
    lockPieceTable(false);
    freeJigsawBlocks(true);
    generate(640, 480, 25, SHAPE_ZIGZAG, true);
    int seen[4] = {};
    lockPieceTable(true);
    for (int k = 0; k < jigsawStatus.pieceCount; k++) {
        int o = pieceRecord(k)->orientation;
        ASSERT_GE(o, 0);
        ASSERT_LE(o, 3);
        seen[o]++;
    }
    lockPieceTable(false);
    // An even spread would give a quarter to each orientation; half of that is enough here. The
    // fixture's fixed seed keeps the outcome the same from run to run.
    for (int o = 0; o < 4; o++)
        EXPECT_GT(seen[o], jigsawStatus.pieceCount / 8) << o;
}

using EdgeAddressing = NewJigsawTest;

TEST_F(EdgeAddressing, PlacesOfAnInnerAndABorderPiece)
{
    // Leaves the piece table locked, so the raw pointers into it can be compared until TearDown.
    prepareEdges(120, 120, 40, SHAPE_TRADITIONAL2);  // 3 x 3, 8 places per inner side
    int8_t(*inner)[2] = pieceRecord(4)->points;
    // N = E = S = W = 8, total 32.
    struct { int side, index, place; } innerCases[] = {
        {SIDE_TOP, 0, 0}, {SIDE_TOP, 1, 1}, {SIDE_TOP, 7, 7}, {SIDE_TOP, -1, 8},
        {SIDE_RIGHT, 0, 8}, {SIDE_RIGHT, 3, 11}, {SIDE_RIGHT, -1, 16},
        {SIDE_BOTTOM, 0, 24}, {SIDE_BOTTOM, 1, 23}, {SIDE_BOTTOM, 7, 17}, {SIDE_BOTTOM, -1, 16},
        {SIDE_LEFT, 0, 0}, {SIDE_LEFT, 1, 31}, {SIDE_LEFT, 7, 25}, {SIDE_LEFT, -1, 24},
        {SIDE_END, 0, 32}, {SIDE_END, -5, 32},
    };
    for (auto &e : innerCases)
        EXPECT_EQ(edgePoint(1, 1, e.side, e.index), inner[e.place]) << e.side << " " << e.index;
    // With 8 points per side the valid indices are 0 to 7 and -1, so the first value beyond either
    // end must give null.
    for (int side : {SIDE_TOP, SIDE_RIGHT, SIDE_BOTTOM, SIDE_LEFT}) {
        EXPECT_EQ(edgePoint(1, 1, side, 8), nullptr);
        EXPECT_EQ(edgePoint(1, 1, side, -2), nullptr);
    }
    EXPECT_EQ(edgePoint(1, 1, 5, 0), nullptr);
    EXPECT_EQ(edgePoint(1, 1, -1, 0), nullptr);
    EXPECT_EQ(edgePointCount(1, 1), 32);

    // Piece (1, 0): a straight top side of its corner alone; N = 1, E = S = W = 8.
    int8_t(*border)[2] = pieceRecord(1)->points;
    EXPECT_EQ(edgePoint(1, 0, SIDE_TOP, 1), nullptr);
    EXPECT_EQ(edgePoint(1, 0, SIDE_TOP, 0), border[0]);
    // The single point puts the far corner at place 1, which is also where the right side begins.
    // The later places shift with it: the bottom left corner is at 1 + 8 + 8 = 17.
    EXPECT_EQ(edgePoint(1, 0, SIDE_TOP, -1), border[1]);
    EXPECT_EQ(edgePoint(1, 0, SIDE_TOP, -1), edgePoint(1, 0, SIDE_RIGHT, 0));
    EXPECT_EQ(edgePoint(1, 0, SIDE_BOTTOM, 0), border[17]);
    EXPECT_EQ(edgePoint(1, 0, SIDE_LEFT, -1), border[17]);
    EXPECT_EQ(edgePoint(1, 0, SIDE_LEFT, 1), border[24]);
    EXPECT_EQ(edgePointCount(1, 0), 25);
    // The picture's bottom-right corner piece: E = S = 1.
    EXPECT_EQ(edgePointCount(2, 2), 18);
    // Here N = 8, E = 1, S = 1 and W = 8, so the bottom right corner is at 8 + 1 = 9 and the
    // bottom left at 10.
    EXPECT_EQ(edgePoint(2, 2, SIDE_RIGHT, -1), pieceRecord(8)->points[9]);
    EXPECT_EQ(edgePoint(2, 2, SIDE_BOTTOM, 0), pieceRecord(8)->points[10]);
    EXPECT_EQ(edgePoint(2, 2, SIDE_BOTTOM, 1), nullptr);
    EXPECT_EQ(edgePoint(2, 2, SIDE_RIGHT, 1), nullptr);
}

TEST_F(EdgeAddressing, EveryCornerHasTwoNames)
{
    prepareEdges(160, 120, 40, SHAPE_ZIGZAG);
    for (int r = 0; r < jigsawStatus.rows; r++)
        for (int c = 0; c < jigsawStatus.columns; c++) {
            // Addresses are compared, not values: all points are still zero, so equal values would
            // prove nothing. One shared address means that a corner moved through one side moves
            // for the other too.
            EXPECT_EQ(edgePoint(c, r, SIDE_TOP, 0), edgePoint(c, r, SIDE_LEFT, 0));
            EXPECT_EQ(edgePoint(c, r, SIDE_TOP, -1), edgePoint(c, r, SIDE_RIGHT, 0));
            EXPECT_EQ(edgePoint(c, r, SIDE_RIGHT, -1), edgePoint(c, r, SIDE_BOTTOM, -1));
            EXPECT_EQ(edgePoint(c, r, SIDE_BOTTOM, 0), edgePoint(c, r, SIDE_LEFT, -1));
        }
}

TEST_F(EdgeAddressing, MovingAPointThatDoesNotExistDoesNothing)
{
    prepareEdges(120, 120, 40, SHAPE_ZIGZAG);
    // The whole block is copied, not just the pieces named below, so a stray write into a
    // neighbouring record shows up as well.
    std::vector<uint8_t> before(lockedPieces, lockedPieces + blockSize(pieceTableHandle));
    // The refused cases are an index on a straight side that has only its corner, an index equal
    // to the 3 points of a side, and a side number that does not exist.
    moveEdgePoint(1, 0, SIDE_TOP, 1, 5, 5);
    moveEdgePoint(1, 1, SIDE_LEFT, 3, 5, 5);
    moveEdgePoint(1, 1, 7, 0, 5, 5);
    // edgePoint does return an address for SIDE_END, but it lies past the last point, so a null
    // check alone would not stop this move.
    moveEdgePoint(1, 1, SIDE_END, 0, 5, 5);
    std::vector<uint8_t> after(lockedPieces, lockedPieces + blockSize(pieceTableHandle));
    EXPECT_TRUE(before == after);
    // Moves add up. The points start at zero, so the result is the sum of the two: 3 + 1 = 4 and
    // -4 + 1 = -3.
    moveEdgePoint(1, 1, SIDE_LEFT, 2, 3, -4);
    moveEdgePoint(1, 1, SIDE_LEFT, 2, 1, 1);
    EXPECT_EQ(at(1, 1, SIDE_LEFT, 2), (std::vector<int>{4, -3}));
}

}  // namespace
