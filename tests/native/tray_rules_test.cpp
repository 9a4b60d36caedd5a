// tray_rules_test.cpp: presses, turns, transfers, compaction and removing the placed piece, and the trays' invariants through a long game
#include "tests/native/tray_fixture.h"

#include <random>
#include <string>

#include "texts/refusals.h"

namespace {

// 30 pieces in squares of 60 pixels, 4 columns and 2 rows visible.
void openThirty(bool randomOrientation = true)
{
    TrayTest::open(300, 250, 50, 60, 240, 120, randomOrientation);
    ASSERT_EQ(jigsawStatus.pieceCount, 30);
}

std::vector<int> range(const std::vector<int> &v, int from, int to)
{
    return std::vector<int>(v.begin() + from, v.begin() + to);
}

TEST_F(TrayTest, ATransferOfAllPiecesStopsWhenTheTargetIsFull)
{
    openThirty();
    jigsawStatus.otherTrayCapacity = 10; // room for 10 in tray 1
    jigsawStatus.transferTarget = 1;
    std::vector<int> before = pieces(0);
    transferPieces(-1);
    EXPECT_EQ(hostTray.fullMessages, 1);
    EXPECT_STREQ(hostTray.fullArgument, "2");
    EXPECT_EQ(pieces(1), range(before, 0, 10)) << "the first 10 in slot order, in order";
    std::vector<int> left = pieces(0);
    EXPECT_EQ(range(left, 0, 10), std::vector<int>(10, HOLE));
    EXPECT_EQ(range(left, 10, 30), range(before, 10, 30));
    EXPECT_EQ(jigsawStatus.piecesInTray[0], 20);
    EXPECT_EQ(jigsawStatus.slotsUsed[0], 30);
    EXPECT_EQ(jigsawStatus.piecesInTray[1], 10);
    for (int i = 0; i < 10; i++)
        EXPECT_TRUE(slotValue(1, i) & SLOT_REDRAW) << "moved pieces are drawn when tray 2 is shown";
    // The visible slots among those moved are drawn at once as empty squares.
    ASSERT_EQ(hostTray.draws.size(), 8u);
    for (const TrayDrawCall &d : hostTray.draws)
        EXPECT_EQ(d.piece, -1);
    EXPECT_EQ(hostShellCount("traysChanged"), 1);
    expectInvariants();
}

TEST_F(TrayTest, AClickOnAPieceForAFullTrayShowsItsNumberAndMovesNothing)
{
    openThirty();
    jigsawStatus.transferTarget = 1;
    for (int slot = 0; slot < 5; slot++)
        transferPieces(slot);
    jigsawStatus.otherTrayCapacity = 5; // tray 2 now full; trays 3 and 4 are empty
    std::vector<int> before0 = pieces(0), before1 = pieces(1);
    hostResetTray();
    hostResetShell();
    int x, y;
    centreOf(6, &x, &y);
    trayClick(x, y);
    EXPECT_EQ(hostTray.fullMessages, 1);
    EXPECT_STREQ(hostTray.fullArgument, "2");
    EXPECT_EQ(pieces(0), before0);
    EXPECT_EQ(pieces(1), before1);
    EXPECT_EQ(jigsawStatus.selectedSlot, -1) << "a click in a transfer mode selects nothing";
    EXPECT_TRUE(hostTray.draws.empty());
    expectInvariants();
}

TEST_F(TrayTest, ASingleTransferMovesOnePieceAndSqueaksOnAHole)
{
    struct Case {
        const char *what;
        int target, slot;
        bool hole;
    } cases[] = {
        {"to another tray", 2, 3, false},
        {"to the current tray itself", 0, 3, false},
        {"of a hole", 2, 3, true},
        {"of a hole to the tray itself", 0, 3, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openThirty();
        if (c.hole)
            punchHole(c.slot);
        selectSlot(c.slot);
        std::vector<int> before = pieces(0);
        hostResetTray();
        hostResetShell();
        jigsawStatus.transferTarget = c.target;
        transferPieces(c.slot);
        std::vector<int> after = pieces(0);
        EXPECT_EQ(after[c.slot], HOLE);
        EXPECT_EQ(hostTray.squeaks, c.hole ? 1 : 0);
        EXPECT_EQ(jigsawStatus.selectedSlot, c.slot) << "a transfer leaves the selection alone";
        if (c.hole) {
            EXPECT_EQ(after, before);
        } else if (c.target == 0) {
            // The piece goes to the end of the same tray, which takes a new row.
            ASSERT_EQ(after.size(), 31u);
            EXPECT_EQ(after[30], before[c.slot]);
            EXPECT_EQ(jigsawStatus.trayRowsUsed, 8);
            EXPECT_EQ(hostTray.scrollMaximum, 2 + 8 - 2);
            EXPECT_EQ(selectedPiece(), -1);
        } else {
            EXPECT_EQ(pieces(c.target), std::vector<int>{before[c.slot]});
            EXPECT_EQ(after.size(), 30u);
        }
        if (!c.hole) {
            ASSERT_EQ(hostTray.draws.size(), 1u);
            EXPECT_EQ(hostTray.draws[0].piece, -1);
            EXPECT_EQ(hostTray.draws[0].x, 180);
            EXPECT_EQ(hostTray.draws[0].y, 0);
        }
        EXPECT_EQ(hostTray.fullMessages, 0);
        EXPECT_EQ(hostShellCount("traysChanged"), 1);
        expectInvariants();
        freeJigsawBlocks(true);
    }
}

TEST_F(TrayTest, TheTargetIsCompactedBeforePiecesAreAppended)
{
    openThirty();
    jigsawStatus.transferTarget = 1;
    for (int slot = 0; slot < 4; slot++)
        transferPieces(slot);
    std::vector<int> moved = pieces(1);
    // Holes in tray 2, as placing from it would leave them.
    placeFrom(1, 1);
    placeFrom(1, 2);
    std::vector<int> before = pieces(0);
    transferPieces(10);
    EXPECT_EQ(pieces(1), (std::vector<int>{moved[0], moved[3], before[10]}));
    expectInvariants();
}

TEST_F(TrayTest, MovingTheLastPieceOutOfTheCurrentTrayEmptiesItAndShowsItsFirstRow)
{
    struct Case {
        const char *what;
        bool all;
    } cases[] = {{"one at a time", false}, {"all at once", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openThirty();
        jigsawStatus.transferTarget = 3;
        if (c.all) {
            selectSlot(29);
            jigsawStatus.topRow[0] = 5;
            transferPieces(-1);
        } else {
            for (int slot = 0; slot < 29; slot++)
                transferPieces(slot);
            selectSlot(29);
            jigsawStatus.topRow[0] = 5;
            hostResetTray();
            hostResetShell();
            transferPieces(29);
        }
        EXPECT_EQ(jigsawStatus.slotsUsed[0], 0);
        EXPECT_EQ(jigsawStatus.piecesInTray[3], 30);
        EXPECT_EQ(jigsawStatus.selectedSlot, -1);
        EXPECT_EQ(jigsawStatus.topRow[0], 0);
        EXPECT_EQ(jigsawStatus.trayRowsUsed, 0);
        EXPECT_GE(hostTray.repaints, 1);
        EXPECT_EQ(hostTray.scrollPosition, 0);
        EXPECT_EQ(hostTray.fullMessages, 0);
        expectInvariants();
        freeJigsawBlocks(true);
    }
}

TEST_F(TrayTest, CompactionKeepsTheOrderOfThePiecesAndTheirMarks)
{
    openThirty();
    for (int slot : {0, 7, 8, 20, 29})
        punchHole(slot);
    setSlot(0, 12, slotValue(0, 12) | SLOT_REDRAW);
    std::vector<int> expected;
    for (int piece : pieces(0))
        if (piece != HOLE)
            expected.push_back(piece);
    selectSlot(3);
    jigsawStatus.topRow[0] = 2;
    hostResetTray();
    hostResetShell();
    compactTray(0);
    EXPECT_EQ(pieces(0), expected);
    EXPECT_EQ(jigsawStatus.slotsUsed[0], 25);
    EXPECT_EQ(jigsawStatus.piecesInTray[0], 25);
    EXPECT_TRUE(slotValue(0, 9) & SLOT_REDRAW) << "slot 12's mark moves with it";
    EXPECT_EQ(jigsawStatus.selectedSlot, -1);
    EXPECT_EQ(jigsawStatus.topRow[0], 0);
    EXPECT_EQ(jigsawStatus.trayRowsUsed, 7);
    EXPECT_EQ(hostTray.repaints, 1);
    expectInvariants();

    // Another tray is compacted without touching the window.
    jigsawStatus.transferTarget = 2;
    transferPieces(0);
    transferPieces(1);
    placeFrom(2, 0);
    selectSlot(5);
    hostResetTray();
    hostResetShell();
    compactTray(2);
    EXPECT_EQ(pieces(2), std::vector<int>{expected[1]});
    EXPECT_EQ(jigsawStatus.selectedSlot, 5);
    EXPECT_EQ(hostTray.repaints, 0);
    expectInvariants();
}

TEST_F(TrayTest, RemovingThePlacedPieceLeavesAHoleAndClearsTheSelection)
{
    openThirty();
    removeSelectedPiece(); // nothing selected: nothing happens
    EXPECT_EQ(jigsawStatus.piecesInTray[0], 30);
    EXPECT_EQ(hostShellCount("traysChanged"), 0);

    selectSlot(6);
    int piece = selectedPiece();
    ASSERT_GE(piece, 0);
    hostResetTray();
    hostResetShell();
    lockPieceTable(true);
    pieceRecord(piece)->placed = 1;
    lockPieceTable(false);
    jigsawStatus.piecesPlaced = 1;
    removeSelectedPiece();
    EXPECT_EQ(pieces(0)[6], HOLE);
    EXPECT_EQ(jigsawStatus.piecesInTray[0], 29);
    EXPECT_EQ(jigsawStatus.slotsUsed[0], 30);
    EXPECT_EQ(jigsawStatus.selectedSlot, -1);
    EXPECT_EQ(hostShellCount("traysChanged"), 1);
    EXPECT_EQ(hostShellCount("selectionChanged"), 1);
    ASSERT_EQ(hostTray.draws.size(), 1u);
    EXPECT_EQ(hostTray.draws[0].piece, -1) << "the hole in the tray's colour";
    EXPECT_FALSE(hostTray.draws[0].highlighted);
    expectInvariants();
}

TEST_F(TrayTest, AClickSelectsTheSlotUnderItOrSqueaks)
{
    openThirty();
    punchHole(2);
    int x, y;
    centreOf(1, &x, &y);
    trayClick(x, y);
    EXPECT_EQ(jigsawStatus.selectedSlot, 1);
    EXPECT_EQ(selectedPiece(), pieces(0)[1]);
    centreOf(2, &x, &y);
    trayClick(x, y);
    EXPECT_EQ(jigsawStatus.selectedSlot, 2) << "a hole can be selected";
    EXPECT_EQ(selectedPiece(), -1);
    EXPECT_EQ(hostTray.squeaks, 0);
    trayClick(239, 10); // the last pixel of the fourth column
    trayClick(240, 10); // right of it
    EXPECT_EQ(hostTray.squeaks, 1);
    EXPECT_EQ(jigsawStatus.selectedSlot, 3);
}

TEST_F(TrayTest, ARightPressTurnsThePieceByTheQuarterTurnsOfItsRegion)
{
    struct Case {
        const char *what;
        int dx, dy; // in the square
        int turns;
    } cases[] = {
        {"upper right", 45, 10, 1},
        {"upper left", 10, 10, 3},
        {"lower half", 10, 45, 2},
        {"middle column", 30, 0, 1},
        {"middle row", 59, 30, 2},
    };
    openThirty();
    selectSlot(6);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int piece = pieces(0)[5], x, y;
        ASSERT_TRUE(slotPosition(5, &x, &y));
        int before = orientation(piece);
        setSlot(0, 5, slotValue(0, 5) | SLOT_REDRAW);
        hostResetTray();
        hostResetShell();
        turnPieceAt(x + c.dx, y + c.dy);
        EXPECT_EQ(orientation(piece), (before + c.turns) % 4);
        EXPECT_FALSE(slotValue(0, 5) & SLOT_REDRAW);
        ASSERT_EQ(hostTray.draws.size(), 1u);
        EXPECT_EQ(hostTray.draws[0].piece, piece);
        EXPECT_FALSE(hostTray.draws[0].highlighted);
        EXPECT_EQ(hostTray.squeaks, 0);
    }
    // Four quarter turns bring it back; the selected slot is drawn highlighted.
    int piece = pieces(0)[6], x, y;
    ASSERT_TRUE(slotPosition(6, &x, &y));
    int before = orientation(piece);
    hostResetTray();
    hostResetShell();
    for (int i = 0; i < 4; i++)
        turnPieceAt(x + 50, y + 5);
    EXPECT_EQ(orientation(piece), before);
    ASSERT_EQ(hostTray.draws.size(), 4u);
    EXPECT_TRUE(hostTray.draws[3].highlighted);
    expectInvariants();
}

TEST_F(TrayTest, ARightPressThatCannotTurnSqueaksOnceBeforeTheClick)
{
    struct Case {
        const char *what;
        bool randomOrientation;
        int slot; // -1: beside every slot
        bool hole;
        int squeaks;
        int drawn; // the piece drawn by the turn: -2 none, -1 an empty square
        int refusal;
        const char *reason; // what the player is told, null for nothing
    } cases[] = {
        {"jigsaw without turning", false, 4, false, 1, -2, REFUSAL_PIECES_DO_NOT_TURN,
         "Pieces of this jigsaw do not turn"},
        {"beside every slot", true, -1, false, 2, -2, REFUSAL_NO_SLOT, nullptr},
        {"a hole", true, 4, true, 0, -1, REFUSAL_NONE, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openThirty(c.randomOrientation);
        if (c.hole)
            punchHole(c.slot);
        int x = 5, y = 200; // below the last used slot
        if (c.slot >= 0)
            centreOf(c.slot, &x, &y);
        std::vector<int> orientations;
        for (int p = 0; p < jigsawStatus.pieceCount; p++)
            orientations.push_back(orientation(p));
        jigsawStatus.slotsUsed[0] = c.slot >= 0 ? 30 : 8; // two full rows, nothing below
        jigsawStatus.piecesInTray[0] = c.slot >= 0 ? jigsawStatus.piecesInTray[0] : 8;
        hostResetTray();
        hostResetShell();
        // What the tray window does for every right press.
        int refusal = turnPieceAt(x, y);
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_STREQ(refusalText(refusal), c.reason);
        if (c.drawn == -2) {
            EXPECT_TRUE(hostTray.draws.empty());
        } else {
            ASSERT_EQ(hostTray.draws.size(), 1u);
            EXPECT_EQ(hostTray.draws[0].piece, c.drawn);
        }
        trayClick(x, y);
        EXPECT_EQ(hostTray.squeaks, c.squeaks);
        EXPECT_EQ(jigsawStatus.selectedSlot, c.slot);
        for (int p = 0; p < jigsawStatus.pieceCount; p++)
            EXPECT_EQ(orientation(p), orientations[p]) << "piece " << p;
        freeJigsawBlocks(true);
    }
}

// A long game of random presses, transfers, compactions, placements and tray
// switches on a generated jigsaw, with the invariants checked after each.
TEST_F(TrayTest, TheInvariantsHoldThroughALongRandomGame)
{
    const unsigned seed = 20261222;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    open(640, 480, 30, 40, 330, 250); // 8 columns, 7 rows visible
    JigsawStatus &js = jigsawStatus;
    ASSERT_GT(js.pieceCount, 100);
    js.otherTrayCapacity = 40; // small trays, so that transfers fill them
    auto pick = [&](int n) { return (int)(random() % (unsigned)n); };
    for (int step = 0; step < 3000 && js.piecesPlaced < js.pieceCount; step++) {
        int x = pick(340) - 5, y = pick(260);
        switch (pick(10)) {
        case 0: case 1: case 2:
            trayClick(x, y);
            break;
        case 3:
            turnPieceAt(x, y);
            trayClick(x, y);
            break;
        case 4:
            js.transferTarget = pick(5) - 1;
            layoutTrayWindow(TRAY_LAYOUT_TITLE);
            break;
        case 5:
            if (js.transferTarget >= 0)
                transferPieces(-1);
            break;
        case 6:
            if (js.piecesInTray[js.currentTray] > 0 && js.piecesInTray[js.currentTray] < js.slotsUsed[js.currentTray])
                compactTray(js.currentTray);
            break;
        case 7: {
            // Placing the selected piece, as the board does.
            int piece = selectedPiece();
            if (piece < 0)
                break;
            lockPieceTable(true);
            pieceRecord(piece)->placed = 1;
            lockPieceTable(false);
            js.piecesPlaced++;
            removeSelectedPiece();
            break;
        }
        case 8:
            // Switching trays, as the Tray menu does.
            selectSlot(-1);
            js.currentTray = pick(TRAY_COUNT);
            js.transferTarget = -1;
            layoutTrayWindow(TRAY_LAYOUT_TITLE | TRAY_LAYOUT_REPAINT | TRAY_LAYOUT_TOP);
            break;
        case 9:
            scrollTray(pick(9), pick(40));
            redrawNextTraySlot();
            break;
        }
        SCOPED_TRACE(testing::Message() << "step " << step);
        expectInvariants();
        if (HasFailure())
            break;
    }
    EXPECT_GT(js.piecesPlaced, 0);
    EXPECT_GT(js.piecesInTray[1] + js.piecesInTray[2] + js.piecesInTray[3], 0);
}

} // namespace
