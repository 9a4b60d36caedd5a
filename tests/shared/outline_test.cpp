// outline_test.cpp: a piece's outline placed in its cell, the sample piece, and turning
#include "tests/shared/new_jigsaw_fixture.h"

#include "model/outline.h"

namespace {

using Outline = NewJigsawTest;

// Takes exactly pointCount points, the closing repeat of the first one included, so one comparison
// checks the count, the order and the closure.
std::vector<std::pair<int, int>> pointsOf(const PieceOutline *o)
{
    std::vector<std::pair<int, int>> points;
    for (int i = 0; i < o->pointCount; i++)
        points.push_back({o->points[i].x, o->points[i].y});
    return points;
}

using Points = std::vector<std::pair<int, int>>;

TEST_F(Outline, SquarePieceInItsCell)
{
    generate(100, 80, 25, SHAPE_SQUARE, false);
    ASSERT_EQ(jigsawStatus.cellSize, 34);
    // Both modes agree here. Uncentred, the shift is halfCell = 17; centred, the extent -13 to 12
    // gives (-13 + 12 + 1) / 2 = 0, and 34 / 2 - 0 is 17 again. Corner -13 lands on 4 and corner
    // 12 on 29.
    for (bool centred : {false, true}) {
        PieceOutline *o = preparePieceOutline(0, 34, 34, centred);
        EXPECT_EQ(o, &sharedOutline);
        EXPECT_EQ(pointsOf(o), (Points{{4, 4}, {29, 4}, {29, 30}, {4, 30}, {4, 4}})) << centred;
        EXPECT_EQ(o->pointCount, 5);
        // The origin is the piece's centre less the shift, 13 - 17 = -4, so that outline point
        // plus origin gives the picture position.
        EXPECT_EQ(o->originX, -4);
        EXPECT_EQ(o->originY, -4);
        EXPECT_EQ(o->rotation, 0);
    }
    // The outline is copied out of the table, so no lock may remain after the call.
    EXPECT_EQ(pieceLockCount, 0);
}

TEST_F(Outline, ZigzagPieceCentredByItsExtent)
{
    // One hand-made record: centre (13, 13) in a 37 cell.
    jigsawStatus.pieceCount = 1;
    jigsawStatus.pointsPerPiece = 12;
    jigsawStatus.cellSize = 37;
    jigsawStatus.halfCell = 18;
    pieceTableHandle = allocBlock((uint32_t)pieceRecordLength(), true);
    // A top left corner piece: its straight top and left sides have one point each, the other two
    // have 3, which makes 8. Its lopsided extent makes the two placings below differ.
    const int points[8][2] = {{-13, -13}, {16, -13}, {16, -4}, {15, 3}, {15, 11}, {6, 13}, {-3, 14}, {-13, 14}};
    lockPieceTable(true);
    PieceRecord *p = pieceRecord(0);
    p->centreX = 13;
    p->centreY = 13;
    p->orientation = 3;
    p->pointCount = 8;
    for (int i = 0; i < 8; i++) {
        p->points[i][0] = (int8_t)points[i][0];
        p->points[i][1] = (int8_t)points[i][1];
    }
    lockPieceTable(false);

    PieceOutline *o = preparePieceOutline(0, 37, 37, false);
    EXPECT_EQ(o->pointCount, 9);
    // Uncentred, the shift is halfCell: -13 + 18 = 5. Point 8 is the closing copy of point 0.
    EXPECT_EQ(o->points[0].x, 5);
    EXPECT_EQ(o->points[0].y, 5);
    EXPECT_EQ(o->points[8].x, 5);
    EXPECT_EQ(o->points[8].y, 5);
    EXPECT_EQ(o->originX, -5);
    EXPECT_EQ(o->originY, -5);
    // The orientation is only passed on; the points themselves are not turned.
    EXPECT_EQ(o->rotation, 3);

    o = preparePieceOutline(0, 37, 37, true);
    // x extends from -13 to 16, so the shift is 37 / 2 - (-13 + 16 + 1) / 2 = 18 - 2 = 16; y
    // extends from -13 to 14, so it is 18 - 1 = 17. The origin follows as 13 - 16 = -3 and 13 - 17
    // = -4.
    EXPECT_EQ(o->points[0].x, 3);
    EXPECT_EQ(o->points[0].y, 4);
    EXPECT_EQ(o->points[3].x, 15 + 16);
    EXPECT_EQ(o->points[3].y, 3 + 17);
    EXPECT_EQ(o->originX, -3);
    EXPECT_EQ(o->originY, -4);
    EXPECT_EQ(pieceLockCount, 0);
}

TEST_F(Outline, PlacingWithoutCentringShiftsByThePlace)
{
    sharedOutline.pointCount = 2;
    sharedOutline.points[0] = {-3, 4};
    sharedOutline.points[1] = {10, -1};
    sharedOutline.points[2] = {99, 99};
    // Without centring the place itself is the shift that is added and returned: -3 + 7 = 4 and -1
    // + 8 = 7.
    OutlinePoint shift = placeOutline(7, 8, false);
    EXPECT_EQ(shift.x, 7);
    EXPECT_EQ(shift.y, 8);
    EXPECT_EQ(sharedOutline.points[0].x, 4);
    EXPECT_EQ(sharedOutline.points[1].y, 7);
    EXPECT_EQ(sharedOutline.points[2].x, 99) << "only pointCount points move";
}

TEST_F(Outline, CentringCountsThePieceCentreAndTruncatesTowardZero)
{
    // All points right of and below the centre: the extent starts at 0.
    sharedOutline.pointCount = 2;
    sharedOutline.points[0] = {4, 6};
    sharedOutline.points[1] = {10, 9};
    OutlinePoint shift = placeOutline(20, 20, true);
    // x counts as 0 to 10, giving 11 / 2 = 5. Measured from the points alone it would be (4 + 10 +
    // 1) / 2 = 7, and the shift 13 instead of 15.
    EXPECT_EQ(shift.x, 20 - 11 / 2);
    EXPECT_EQ(shift.y, 20 - 10 / 2);
    // Negative extents: (-9 + 0 + 1) / 2 = -4, not -5.
    sharedOutline.pointCount = 1;
    sharedOutline.points[0] = {-9, -2};
    shift = placeOutline(0, 0, true);
    EXPECT_EQ(shift.x, 4);
    // (-2 + 0 + 1) / 2 truncates to 0; rounding down would give -1 and a shift of 1.
    EXPECT_EQ(shift.y, 0);
}

TEST_F(Outline, SquareSamplePiece)
{
    // The sample needs no piece table: these four status values are enough, and nothing is
    // generated.
    jigsawStatus.pieceShape = SHAPE_SQUARE;
    jigsawStatus.pieceWidth = 25;
    jigsawStatus.pieceHeight = 26;
    jigsawStatus.pictureHeight = 80;
    PieceOutline *o = preparePieceOutline(SAMPLE_PIECE, 60, 60, true);
    EXPECT_EQ(o, &sharedOutline);
    // The box is centred by its size: (60 - 25) / 2 and (60 - 26) / 2 are both 17. Unlike a
    // generated square piece, the sample goes down the left side first.
    EXPECT_EQ(pointsOf(o), (Points{{17, 17}, {17, 43}, {42, 43}, {42, 17}, {17, 17}}));
    EXPECT_EQ(o->originX, -17);
    // The sample shows the picture's bottom left corner: 80 - 17 - 26 - 1 = 36, which puts its
    // lower edge at 43 + 36 = 79, the last row.
    EXPECT_EQ(o->originY, 36);
    EXPECT_EQ(o->rotation, 0);
    // Centring is the sample's own: the caller's flag does not matter.
    o = preparePieceOutline(SAMPLE_PIECE, 60, 60, false);
    EXPECT_EQ(o->points[0].x, 17);
}

TEST_F(Outline, SamplePiecesOfEveryShape)
{
    jigsawStatus.pieceWidth = 25;
    jigsawStatus.pieceHeight = 26;
    jigsawStatus.pictureHeight = 80;
    // The counts are those of a corner piece plus the closing point: 4, 8, 14 and 18 plus 1. The
    // unknown shape 7 must give the same outline figures as the square.
    struct { int shape, count, firstX, originX; } cases[] = {
        {SHAPE_SQUARE, 5, 17, -17}, {SHAPE_ZIGZAG, 9, 17, -17}, {SHAPE_TRADITIONAL1, 15, 15, -15}, {SHAPE_TRADITIONAL2, 19, 15, -15},
        {7, 5, 17, -17},
    };
    for (auto &g : cases) {
        jigsawStatus.pieceShape = g.shape;
        PieceOutline *o = prepareSampleOutline(60, 60);
        EXPECT_EQ(o->pointCount, g.count) << g.shape;
        EXPECT_EQ(o->points[0].x, g.firstX) << g.shape;
        EXPECT_EQ(o->originX, g.originX) << g.shape;
        EXPECT_EQ(o->points[g.count - 1].x, o->points[0].x);
        EXPECT_EQ(o->points[g.count - 1].y, o->points[0].y);
        EXPECT_EQ(o->originY, 80 - o->points[0].y - 26 - 1);
    }
}

TEST_F(Outline, GeneratedPiecesCloseAndCopyTheirRecord)
{
    for (int shape = 0; shape < 4; shape++) {
        freeJigsawBlocks(true);
        generate(333, 257, 31, shape);
        for (int k = 0; k < jigsawStatus.pieceCount; k += 7) {
            PieceOutline *o = preparePieceOutline(k, jigsawStatus.cellSize, jigsawStatus.cellSize, false);
            lockPieceTable(true);
            const PieceRecord *p = pieceRecord(k);
            ASSERT_EQ(o->pointCount, p->pointCount + 1);
            ASSERT_EQ(o->rotation, p->orientation);
            for (int i = 0; i < p->pointCount; i++) {
                // Uncentred, both axes shift by halfCell, whatever the piece's extent.
                ASSERT_EQ(o->points[i].x, p->points[i][0] + jigsawStatus.halfCell);
                ASSERT_EQ(o->points[i].y, p->points[i][1] + jigsawStatus.halfCell);
                // The picture stays aligned: rectangle point + origin = picture position.
                ASSERT_EQ(o->points[i].x + o->originX, p->centreX + p->points[i][0]);
                ASSERT_EQ(o->points[i].y + o->originY, p->centreY + p->points[i][1]);
            }
            ASSERT_EQ(o->points[p->pointCount].x, o->points[0].x);
            ASSERT_EQ(o->points[p->pointCount].y, o->points[0].y);
            // Called with the table already locked, so the locks have to nest, and p must stay
            // usable for the loop below. The call also refills the shared outline that o points
            // to.
            o = preparePieceOutline(k, jigsawStatus.cellSize, jigsawStatus.cellSize, true);
            // The centred shift differs from piece to piece, so only the sum of point and origin
            // is checked, where the shift cancels out.
            for (int i = 0; i < p->pointCount; i++) {
                ASSERT_EQ(o->points[i].x + o->originX, p->centreX + p->points[i][0]);
                ASSERT_EQ(o->points[i].y + o->originY, p->centreY + p->points[i][1]);
            }
            lockPieceTable(false);
        }
    }
}

TEST_F(Outline, TurningComesBackRoundAfterFourQuarters)
{
    generate(100, 100, 50, SHAPE_TRADITIONAL2, true);
    for (int k = 0; k < jigsawStatus.pieceCount; k++) {
        lockPieceTable(true);
        int start = pieceRecord(k)->orientation;
        lockPieceTable(false);
        // Locks just for the read, so turnPiece is called with the table unlocked.
        auto orientation = [k] {
            lockPieceTable(true);
            int o = pieceRecord(k)->orientation;
            lockPieceTable(false);
            return o;
        };
        for (int i = 0; i < 4; i++) {
            turnPiece(k, 1);
            // Orientations wrap modulo 4: a piece that starts at 3 goes to 0, 1, 2 and back to 3.
            EXPECT_EQ(orientation(), (start + i + 1) % 4);
        }
        EXPECT_EQ(orientation(), start);
        // Three quarters and one more make a full turn, as do two halves.
        turnPiece(k, 3);
        turnPiece(k, 1);
        EXPECT_EQ(orientation(), start);
        turnPiece(k, 2);
        EXPECT_EQ(orientation(), (start + 2) % 4);
        turnPiece(k, 2);
        EXPECT_EQ(orientation(), start);
    }
    EXPECT_EQ(pieceLockCount, 0);
}

}  // namespace
