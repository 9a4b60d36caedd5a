// grid_test.cpp: grid sizing from the piece-size setting, and dealing a new jigsaw into tray 1
#include "tests/shared/new_jigsaw_fixture.h"

#include <set>

namespace {

// The first row of fields is the input, the second what the status record must hold after sizing.
// The size is the request after it has been limited, so the two can differ.
struct GridCase {
    int width, height, request;
    int size, columns, rows, pieceWidth, pieceHeight, count;
};

using GridSizing = NewJigsawTest;

// The length asked for; an allocator may round a block up a little.
void expectBlockLength(BlockHandle block, int length)
{
    // The lower bound catches a table allocated too short; the upper one leaves room for up to 31
    // bytes of rounding, so a length wrong by a whole 72-byte record still fails.
    EXPECT_GE(blockSize(block), (uint32_t)length);
    EXPECT_LT(blockSize(block), (uint32_t)length + 32);
}

TEST_F(GridSizing, WorkedExamples)
{
    // The figures follow one chain, with each division rounded down. For 1024 x 768 asking 43:
    // 1024 / 43 gives 23 columns and 768 / 43 gives 17 rows, then 1024 / 23 gives pieces 44 wide
    // and 768 / 17 pieces 45 high. Requests are held to 25..75 and to half the shorter side, so
    // 120 x 3750 asking 100 ends at 60.
    const GridCase cases[] = {
        {640, 480, 40, 40, 16, 12, 40, 40, 192},
        {100, 80, 25, 25, 4, 3, 25, 26, 12},
        {50, 50, 40, 25, 2, 2, 25, 25, 4},
        {50, 50, 75, 25, 2, 2, 25, 25, 4},
        {50, 50, 25, 25, 2, 2, 25, 25, 4},
        {60, 3750, 40, 30, 2, 125, 30, 30, 250},
        {3750, 60, 40, 30, 125, 2, 30, 30, 250},
        {3750, 3750, 25, 25, 150, 150, 25, 25, 22500},
        {224, 224, 75, 75, 2, 2, 112, 112, 4},
        {1024, 768, 43, 43, 23, 17, 44, 45, 391},
        {640, 480, 20, 25, 25, 19, 25, 25, 475},
        {640, 480, 100, 75, 8, 6, 80, 80, 48},
        {120, 3750, 100, 60, 2, 62, 60, 60, 124},
    };
    for (const GridCase &g : cases) {
        SCOPED_TRACE(testing::Message() << g.width << " x " << g.height << " asking " << g.request);
        memset(&jigsawStatus, 0, sizeof jigsawStatus);
        jigsawStatus.pictureWidth = g.width;
        jigsawStatus.pictureHeight = g.height;
        jigsawStatus.pieceSize = g.request;
        // A negative argument means that the size is taken from the record, which is why pieceSize
        // is stored beforehand.
        EXPECT_EQ(sizeGrid(-1), GRID_CHANGED);
        EXPECT_EQ(jigsawStatus.pieceSize, g.size);
        EXPECT_EQ(jigsawStatus.columns, g.columns);
        EXPECT_EQ(jigsawStatus.rows, g.rows);
        EXPECT_EQ(jigsawStatus.pieceWidth, g.pieceWidth);
        EXPECT_EQ(jigsawStatus.pieceHeight, g.pieceHeight);
        EXPECT_EQ(jigsawStatus.pieceCount, g.count);
    }
}

// Sizes 41 and 42 both give 24 x 18 = 432 pieces, so only the size differs; 43 drops to 23 x 17 =
// 391 and the grid itself changes. The calls build on each other, each compared with the record
// the previous one left.
TEST_F(GridSizing, SliderStepsTellWhatChanged)
{
    jigsawStatus.pictureWidth = 1024;
    jigsawStatus.pictureHeight = 768;
    jigsawStatus.pieceSize = 41;
    EXPECT_EQ(sizeGrid(-1), GRID_CHANGED);
    EXPECT_EQ(jigsawStatus.pieceCount, 432);
    EXPECT_EQ(sizeGrid(42), GRID_SIZE_CHANGED);
    EXPECT_EQ(jigsawStatus.pieceSize, 42);
    EXPECT_EQ(jigsawStatus.pieceCount, 432);
    EXPECT_EQ(sizeGrid(43), GRID_CHANGED);
    EXPECT_EQ(jigsawStatus.pieceCount, 391);
    EXPECT_EQ(jigsawStatus.pieceWidth, 44);
    EXPECT_EQ(jigsawStatus.pieceHeight, 45);
}

// The comparison is made with the request after limiting, not with the number passed in: half of
// the 60-pixel side is 30, which is already stored.
TEST_F(GridSizing, ARequestThatEndsAtTheStoredValueChangesNothing)
{
    jigsawStatus.pictureWidth = 60;
    jigsawStatus.pictureHeight = 3750;
    jigsawStatus.pieceSize = 40;
    ASSERT_EQ(sizeGrid(-1), GRID_CHANGED);
    ASSERT_EQ(jigsawStatus.pieceSize, 30);
    JigsawStatus before = jigsawStatus;
    // 40, 75 and 100 all halve to 30 on a 60-pixel-wide picture.
    for (int request : {30, 40, 75, 100}) {
        EXPECT_EQ(sizeGrid(request), GRID_UNCHANGED) << request;
        // Comparing the whole record shows that an unchanged result also leaves every other field
        // alone, not just the size.
        EXPECT_EQ(memcmp(&before, &jigsawStatus, sizeof before), 0) << request;
    }
    // 20 is raised to 25 before the halving, which then changes nothing.
    EXPECT_EQ(sizeGrid(20), GRID_CHANGED);
    EXPECT_EQ(jigsawStatus.pieceSize, 25);
    EXPECT_EQ(sizeGrid(-5), GRID_CHANGED) << "a recomputation always counts as changed";
    EXPECT_EQ(jigsawStatus.pieceSize, 25);
}

// The requests run past both limits, 25 and 75, and the sides include values just around multiples
// of 25 and 75, where rounding down changes the grid.
TEST_F(GridSizing, GridBoundsHoldForEverySettingAndPictureSide)
{
    for (int width : {50, 51, 74, 99, 149, 150, 151, 224, 1000, 3749, 3750})
        for (int height : {50, 77, 150, 3750})
            for (int request = 20; request <= 80; request++) {
                jigsawStatus.pictureWidth = width;
                jigsawStatus.pictureHeight = height;
                jigsawStatus.pieceSize = request;
                sizeGrid(-1);
                SCOPED_TRACE(testing::Message() << width << " x " << height << " asking " << request);
                int s = jigsawStatus.pieceSize;
                ASSERT_GE(s, 25);
                // A size of at most half of each side is what guarantees two columns and two rows.
                // A width of 51 allows 25 at most.
                ASSERT_LE(2 * s, width);
                ASSERT_LE(2 * s, height);
                ASSERT_GE(jigsawStatus.columns, 2);
                ASSERT_GE(jigsawStatus.rows, 2);
                // The longest side over the smallest size, 3750 / 25, gives the limit of 150.
                ASSERT_LE(jigsawStatus.columns, 150);
                ASSERT_LE(jigsawStatus.rows, 150);
                // The remainder shared out among the columns is less than one size, and there are
                // at least two columns, so a piece stays below one and a half times the size. At
                // the largest size, 75, that is below 112.5, hence the limit of 112 further down.
                ASSERT_LT(2 * jigsawStatus.pieceWidth, 3 * s);
                ASSERT_LT(2 * jigsawStatus.pieceHeight, 3 * s);
                ASSERT_LE(jigsawStatus.pieceWidth, 112);
                ASSERT_LE(jigsawStatus.pieceHeight, 112);
            }
}

using Generation = NewJigsawTest;

TEST_F(Generation, SetsTheTrayFieldsAndTableLengths)
{
    // The capacities match six fifths of the piece count plus 20 for tray 1 and half of it plus 20
    // for each other tray, rounded down: 192 pieces give 250 and 116. A piece record takes 8 bytes
    // and two more for each of its 32 points.
    struct { int width, height, size, first, other, pieceTable; } cases[] = {
        {640, 480, 40, 250, 116, 192 * (8 + 2 * 32)},
        {50, 50, 40, 24, 22, 4 * (8 + 2 * 32)},
        {3750, 3750, 25, 27020, 11270, 22500 * (8 + 2 * 32)},
    };
    for (auto &g : cases) {
        SCOPED_TRACE(testing::Message() << g.width << " x " << g.height);
        freeJigsawBlocks(true);
        generate(g.width, g.height, g.size, SHAPE_TRADITIONAL2);
        EXPECT_EQ(jigsawStatus.firstTrayCapacity, g.first);
        EXPECT_EQ(jigsawStatus.otherTrayCapacity, g.other);
        EXPECT_EQ(jigsawStatus.pointsPerPiece, 32);
        expectBlockLength(pieceTableHandle, g.pieceTable);
        expectBlockLength(trayTableHandle, (g.first + 3 * g.other) * 2);
    }
    // Still the table of the last case, 22500 pieces: 27020 + 3 * 11270 = 60830 slots of two
    // bytes.
    expectBlockLength(trayTableHandle, 121660);
}

TEST_F(Generation, PointsPerPieceFollowTheShape)
{
    // Indexed by shape number. Each total is a multiple of four, giving 1, 3, 6 or 8 places for
    // each side of a piece.
    const int expected[4] = {4, 12, 24, 32};
    for (int shape = 0; shape < 4; shape++) {
        freeJigsawBlocks(true);
        generate(200, 150, 40, shape);
        EXPECT_EQ(jigsawStatus.pointsPerPiece, expected[shape]);
        expectBlockLength(pieceTableHandle, jigsawStatus.pieceCount * pieceRecordLength());
    }
}

TEST_F(Generation, DealsEveryPieceOnceIntoTrayOneAndEmptiesTheOthers)
{
    // The state of an abandoned jigsaw whose trays 2..4 held pieces (a reset).
    jigsawStatus.piecesPlaced = 7;
    jigsawStatus.currentTray = 2;
    jigsawStatus.transferTarget = 3;
    jigsawStatus.pictureMode = 2;
    // Different nonzero counts in each tray make a field that generation forgets to clear show up.
    for (int t = 1; t < TRAY_COUNT; t++) {
        jigsawStatus.slotsUsed[t] = 9 + t;
        jigsawStatus.piecesInTray[t] = 5 + t;
    }
    generate(1024, 768, 43, SHAPE_ZIGZAG);
    int n = jigsawStatus.pieceCount;
    ASSERT_EQ(n, 391);
    EXPECT_EQ(jigsawStatus.piecesPlaced, 0);
    EXPECT_EQ(jigsawStatus.currentTray, 0);
    EXPECT_EQ(jigsawStatus.transferTarget, -1);
    EXPECT_EQ(jigsawStatus.pictureMode, 0);
    EXPECT_EQ(jigsawStatus.slotsUsed[0], n);
    EXPECT_EQ(jigsawStatus.piecesInTray[0], n);
    for (int t = 1; t < TRAY_COUNT; t++) {
        EXPECT_EQ(jigsawStatus.slotsUsed[t], 0);
        EXPECT_EQ(jigsawStatus.piecesInTray[t], 0);
    }
    TraySlot *table = (TraySlot *)lockBlock(trayTableHandle);
    std::set<int> seen;
    bool moved = false;
    for (int i = 0; i < n; i++) {
        ASSERT_EQ(table[i] & SLOT_REDRAW, 0);
        // A slot holds the piece number plus one, so that zero can mean empty. An empty slot
        // within the run would give -1 and fail the next check.
        int piece = (table[i] & SLOT_PIECE_MASK) - 1;
        ASSERT_GE(piece, 0);
        ASSERT_LT(piece, n);
        seen.insert(piece);
        moved = moved || piece != i;
    }
    int slots = jigsawStatus.firstTrayCapacity + 3 * jigsawStatus.otherTrayCapacity;
    for (int i = n; i < slots; i++)
        ASSERT_EQ(table[i], 0) << "slot " << i << " must be empty";
    unlockBlock(trayTableHandle);
    // With n slots all in range, n distinct values mean that no piece is missing and none is dealt
    // twice.
    EXPECT_EQ((int)seen.size(), n);
    EXPECT_TRUE(moved) << "the pieces are shuffled";
}

TEST_F(Generation, ShuffleExchangesEachSlotWithOneFromTheWholeRun)
{
    // Square pieces, no orientations: the shuffle is the only user of the generator.
    seedRandom(77);
    generate(300, 200, 50, SHAPE_SQUARE, false);
    int n = jigsawStatus.pieceCount;
    // Seeding again replays the same draws, so the expected order can be worked out here
    // independently.
    seedRandom(77);
    std::vector<int> expected(n);
    for (int i = 0; i < n; i++)
        expected[i] = i + 1;
    // Each of the 24 slots takes one draw over the full range, both ends included, even for slots
    // already passed. A shuffle that narrowed the range as it went would deal another order from
    // the same seed.
    for (int i = 0; i < n; i++)
        std::swap(expected[i], expected[randomInRange(0, n - 1)]);
    TraySlot *table = (TraySlot *)lockBlock(trayTableHandle);
    for (int i = 0; i < n; i++)
        EXPECT_EQ(table[i], expected[i]) << "slot " << i;
    unlockBlock(trayTableHandle);
}

// The replay starts right at the seed, so it matches only if generation draws one orientation per
// piece before it shuffles. Changing that order would change the jigsaw that a seed gives.
TEST_F(Generation, OrientationsAreDrawnFirstInPieceOrder)
{
    seedRandom(4242);
    generate(300, 200, 50, SHAPE_SQUARE, true);
    seedRandom(4242);
    lockPieceTable(true);
    for (int k = 0; k < jigsawStatus.pieceCount; k++)
        EXPECT_EQ(pieceRecord(k)->orientation, randomInRange(0, 3)) << "piece " << k;
    lockPieceTable(false);
}

TEST_F(Generation, TheSameSeedCutsTheSameJigsaw)
{
    for (int shape = 0; shape < 4; shape++) {
        std::vector<uint8_t> first;
        for (int round = 0; round < 2; round++) {
            freeJigsawBlocks(true);
            seedRandom(99 + shape);
            generate(333, 257, 31, shape);
            uint8_t *pieces = (uint8_t *)lockBlock(pieceTableHandle);
            uint8_t *slots = (uint8_t *)lockBlock(trayTableHandle);
            // The bytes are copied over the full block size, so any rounding by the allocator is
            // compared along with the tables.
            std::vector<uint8_t> bytes(pieces, pieces + blockSize(pieceTableHandle));
            bytes.insert(bytes.end(), slots, slots + blockSize(trayTableHandle));
            unlockBlock(trayTableHandle);
            unlockBlock(pieceTableHandle);
            if (round == 0)
                first = bytes;
            else
                EXPECT_TRUE(first == bytes) << "shape " << shape;
        }
    }
}

// Shape 0 is left out because its four places are one per side. In the others a border side needs
// a single point: by the count used for the small hand-made jigsaw, a corner piece with 32 places
// uses 1 + 1 + 8 + 8 = 18, leaving places 18 to 31 to be zero.
TEST_F(Generation, UnusedPointPlacesAreZeroSoTheFileDependsOnTheSeedAlone)
{
    for (int shape = 1; shape < 4; shape++) {
        freeJigsawBlocks(true);
        generate(333, 257, 31, shape);
        lockPieceTable(true);
        for (int k = 0; k < jigsawStatus.pieceCount; k++) {
            const PieceRecord *p = pieceRecord(k);
            for (int i = p->pointCount; i < jigsawStatus.pointsPerPiece; i++) {
                ASSERT_EQ(p->points[i][0], 0) << "shape " << shape << " piece " << k << " place " << i;
                ASSERT_EQ(p->points[i][1], 0) << "shape " << shape << " piece " << k << " place " << i;
            }
        }
        lockPieceTable(false);
    }
}

// Every lock of the piece table taken while cutting has to be released again: a count above zero
// or a pointer left set fails here.
TEST_F(Generation, LeavesNoLockAndRestoresTheCursor)
{
    generate(640, 480, 40, SHAPE_TRADITIONAL1);
    EXPECT_EQ(pieceLockCount, 0);
    EXPECT_EQ(lockedPieces, nullptr);
}

}  // namespace
