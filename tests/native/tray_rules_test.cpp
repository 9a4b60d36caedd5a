// tray_rules_test.cpp: presses, turns, transfers, compaction and removing the placed piece, and the trays' invariants through a long game
#include "tests/native/tray_fixture.h"

#include <algorithm>
#include <random>
#include <string>

#include "texts/refusals.h"

namespace {

// 30 pieces in squares of 60 pixels, 4 columns and 2 rows visible.
void openThirty(bool randomOrientation = true)
{
    TrayTest::open(300, 250, 50, 60, 240, 120, randomOrientation);
    // The slot numbers used below rest on this count: slots 0 to 29 of tray 0 are filled, in 8
    // rows of 4 with the last row half full.
    ASSERT_EQ(jigsawStatus.pieceCount, 30);
}

std::vector<int> range(const std::vector<int> &v, int from, int to)
{
    // Takes the half-open range from..to, so range(v, 0, 10) is the first ten elements.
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

TEST(EdgeCell, ACellOnTheFirstOrLastColumnOrRowIsOnTheBorder)
{
    // Each grid with the cells that are not on its border, in reading order.
    const struct { int columns, rows; std::vector<int> inner; } grids[] = {
        {1, 1, {}},
        {1, 6, {}},          // one column: all border
        {6, 1, {}},          // one row: all border
        {2, 2, {}},
        {2, 5, {}},
        {3, 3, {4}},
        {4, 3, {5, 6}},
        {3, 4, {4, 7}},
        {6, 5, {7, 8, 9, 10, 13, 14, 15, 16, 19, 20, 21, 22}},
    };
    for (auto &g : grids) {
        SCOPED_TRACE(testing::Message() << g.columns << " x " << g.rows);
        for (int cell = 0; cell < g.columns * g.rows; cell++) {
            bool inner = std::find(g.inner.begin(), g.inner.end(), cell) != g.inner.end();
            EXPECT_EQ(isEdgeCell(cell, g.columns, g.rows), !inner) << "cell " << cell;
        }
    }
    EXPECT_FALSE(isEdgeCell(-1, 6, 5));
    EXPECT_FALSE(isEdgeCell(3, 0, 0)) << "a grid without columns has no cells";
}

// The pieces of a list whose cells lie on the border (or inside it) of the
// jigsaw's grid, in their order.
std::vector<int> edgesOf(const std::vector<int> &list, bool edge = true)
{
    std::vector<int> out;
    for (int piece : list)
        if (piece != HOLE && isEdgeCell(piece, jigsawStatus.columns, jigsawStatus.rows) == edge)
            out.push_back(piece);
    return out;
}

TEST_F(TrayTest, ATransferOfEdgePiecesMovesExactlyTheEdgePiecesInSlotOrder)
{
    openThirty();
    ASSERT_EQ(jigsawStatus.columns, 6);
    ASSERT_EQ(jigsawStatus.rows, 5);
    jigsawStatus.transferTarget = 1;
    // A piece already in tray 2 with a hole before it: the target is compacted
    // first, and the edge pieces come after what it holds.
    transferPieces(0);
    transferPieces(1);
    placeFrom(1, 0);
    int kept = pieces(1)[1];
    std::vector<int> before = pieces(0);
    hostResetTray();
    hostResetShell();
    transferPieces(TRANSFER_EDGE_PIECES);
    std::vector<int> expected = {kept};
    for (int piece : edgesOf(before))
        expected.push_back(piece);
    EXPECT_EQ(pieces(1), expected);
    // The inner pieces stay in their slots; the edge pieces leave holes.
    std::vector<int> left = pieces(0);
    ASSERT_EQ(left.size(), before.size());
    for (size_t i = 0; i < before.size(); i++)
        EXPECT_EQ(left[i], before[i] == HOLE || isEdgeCell(before[i], 6, 5) ? HOLE : before[i]) << "slot " << i;
    EXPECT_EQ(jigsawStatus.piecesInTray[0], (int)edgesOf(before, false).size());
    EXPECT_EQ(jigsawStatus.piecesInTray[1], (int)expected.size());
    for (int i = 1; i < jigsawStatus.slotsUsed[1]; i++)
        EXPECT_TRUE(slotValue(1, i) & SLOT_REDRAW) << "moved pieces are drawn when tray 2 is shown";
    // The visible slots that were emptied are drawn at once, nothing else.
    int f, e, visibleMoved = 0;
    visibleSlots(&f, &e);
    for (int i = f; i < e; i++)
        visibleMoved += before[i] != HOLE && isEdgeCell(before[i], 6, 5);
    ASSERT_EQ((int)hostTray.draws.size(), visibleMoved);
    for (const TrayDrawCall &d : hostTray.draws)
        EXPECT_EQ(d.piece, -1);
    EXPECT_EQ(hostTray.fullMessages, 0);
    EXPECT_EQ(hostTray.squeaks, 0) << "holes and inner pieces are passed by silently";
    EXPECT_EQ(hostShellCount("traysChanged"), 1);
    expectInvariants();

    // Again: only inner pieces are left, and nothing moves.
    hostResetTray();
    hostResetShell();
    std::vector<int> inner = pieces(0), target = pieces(1);
    transferPieces(TRANSFER_EDGE_PIECES);
    EXPECT_EQ(pieces(0), inner);
    EXPECT_EQ(pieces(1), target);
    EXPECT_TRUE(hostTray.draws.empty());
    EXPECT_EQ(hostShellCount("traysChanged"), 1);
    expectInvariants();
}

TEST_F(TrayTest, ATransferOfEdgePiecesStopsWhenTheTargetIsFull)
{
    openThirty();
    jigsawStatus.otherTrayCapacity = 10; // room for 10 of the 18 edge pieces in tray 2
    jigsawStatus.transferTarget = 1;
    std::vector<int> before = pieces(0), edges = edgesOf(before);
    ASSERT_EQ(edges.size(), 18u);
    transferPieces(TRANSFER_EDGE_PIECES);
    EXPECT_EQ(hostTray.fullMessages, 1);
    EXPECT_STREQ(hostTray.fullArgument, "2");
    EXPECT_EQ(pieces(1), range(edges, 0, 10)) << "the first 10 edge pieces in slot order";
    std::vector<int> left = pieces(0);
    EXPECT_EQ(edgesOf(left), range(edges, 10, 18)) << "the other edge pieces stay";
    EXPECT_EQ(edgesOf(left, false), edgesOf(before, false));
    EXPECT_EQ(jigsawStatus.piecesInTray[0], 20);
    EXPECT_EQ(jigsawStatus.slotsUsed[0], 30);
    EXPECT_EQ(jigsawStatus.piecesInTray[1], 10);
    expectInvariants();
}

TEST_F(TrayTest, InAJigsawOfOneOrTwoRowsOrColumnsEveryPieceIsAnEdgePiece)
{
    // Pictures 50 pixels high or wide are cut into two rows or columns; the
    // 30 pieces of a 300 x 250 picture are read as one row and as one column.
    const struct { const char *what; int W, H, columns, rows; } grids[] = {
        {"two rows", 300, 50, 0, 2},
        {"two columns", 50, 300, 2, 0},
        {"one row", 300, 250, 30, 1},
        {"one column", 300, 250, 1, 30},
    };
    for (auto &g : grids) {
        SCOPED_TRACE(g.what);
        open(g.W, g.H, 50, 60, 240, 120);
        JigsawStatus &js = jigsawStatus;
        if (g.columns && g.rows) {
            js.columns = g.columns;
            js.rows = g.rows;
        }
        ASSERT_EQ(g.rows ? js.rows : js.columns, g.rows ? g.rows : g.columns);
        ASSERT_GT(js.pieceCount, 2);
        js.transferTarget = 2;
        std::vector<int> before = pieces(0);
        hostResetTray();
        transferPieces(TRANSFER_EDGE_PIECES);
        // The emptied tray is compacted and its scroll bar set again.
        EXPECT_EQ(pieces(2), before);
        EXPECT_EQ(js.slotsUsed[0], 0);
        EXPECT_EQ(js.piecesInTray[0], 0);
        EXPECT_GE(hostTray.scrollBarSets, 1);
        expectInvariants();
        TearDown();
        SetUp();
    }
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
    // Tray 1 now holds a piece, two holes and a piece. Compaction closes it to two slots, so the
    // new piece lands in slot 2; without it the piece would go to slot 4.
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
    // Columns are 60 wide, so x = 239 still falls in slot 3 while 240 lies past the last column.
    // That click squeaks and leaves slot 3 selected.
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
    // The standard fixes the sequence of mt19937 for a given seed. Taking a remainder in pick,
    // rather than using a library distribution, keeps the game the same with every standard
    // library.
    std::mt19937 random(seed);
    open(640, 480, 30, 40, 330, 250); // 8 columns, 7 rows visible
    JigsawStatus &js = jigsawStatus;
    ASSERT_GT(js.pieceCount, 100);
    // Set before any transfer, while the other trays are empty, because it moves the start of
    // trays 2 and 3.
    js.otherTrayCapacity = 40; // small trays, so that transfers fill them
    auto pick = [&](int n) { return (int)(random() % (unsigned)n); };
    for (int step = 0; step < 3000 && js.piecesPlaced < js.pieceCount; step++) {
        // x runs from -5 to 334 and y from 0 to 259, so some presses fall outside the slots and
        // the 330 x 250 client area.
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
            // Gives -1 to 3, where -1 turns transferring off; the target may also be the current
            // tray itself.
            js.transferTarget = pick(5) - 1;
            layoutTrayWindow(TRAY_LAYOUT_TITLE);
            break;
        case 5:
            if (js.transferTarget >= 0)
                transferPieces(-1);
            break;
        case 6:
            // Compacts only a tray that has both pieces and holes.
            if (js.piecesInTray[js.currentTray] > 0 && js.piecesInTray[js.currentTray] < js.slotsUsed[js.currentTray])
                compactTray(js.currentTray);
            break;
        case 7: {
            // Placing the selected piece, as the board does.
            int piece = selectedPiece();
            // Nothing selected and a selected hole both give -1, and there is then nothing to
            // place.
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
            // Scrolling and redrawing must move no piece and leave no block locked, which the
            // check after the step confirms.
            scrollTray(pick(9), pick(40));
            redrawNextTraySlot();
            break;
        }
        SCOPED_TRACE(testing::Message() << "step " << step);
        expectInvariants();
        // Stops at the first broken step, since later steps would only repeat its failures.
        if (HasFailure())
            break;
    }
    // Guards against a game that passes by doing nothing: pieces must have been placed, and some
    // must have reached the other trays.
    EXPECT_GT(js.piecesPlaced, 0);
    EXPECT_GT(js.piecesInTray[1] + js.piecesInTray[2] + js.piecesInTray[3], 0);
}

} // namespace
