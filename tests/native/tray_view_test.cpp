// tray_view_test.cpp: the tray window's grid: layout, hit-testing and turn regions, scrolling, marking, the idle redraw, selection and titles
#include "tests/native/tray_fixture.h"

#include <string>
#include <utility>

#include "model/limits.h"

namespace {

// 30 pieces in squares of 60 pixels.
void openThirty(int clientW, int clientH)
{
    // A 300 x 250 picture cut into pieces of 50 gives 6 x 5 = 30 pieces. The client size alone
    // varies between the tests that call this.
    TrayTest::open(300, 250, 50, 60, clientW, clientH);
    // A failed ASSERT leaves only this helper, so the calling test would still run on with the
    // wrong piece count.
    ASSERT_EQ(jigsawStatus.pieceCount, 30);
}

// Columns are width / 60, at least 1, and the margin is half of what is left: 250 gives 4 columns
// and (250 - 240) / 2 = 5. Visible rows round up, so 121 pixels show 3 rows and 120 show 2. With
// no width at all there is still one column, and its margin is -60 / 2 = -30.
TEST_F(TrayTest, LayoutTakesColumnsMarginAndRowsFromTheClientSize)
{
    struct Case {
        int width, height;
        int columns, margin, rows;
    } cases[] = {
        {250, 121, 4, 5, 3},  // the third row partly shown
        {250, 120, 4, 5, 2},
        {59, 60, 1, 0, 1},    // -1 / 2 truncates toward zero
        {30, 60, 1, -15, 1},  // narrower than one square
        {240, 0, 4, 0, 1},    // no height still shows a row
        {0, 1, 1, -30, 1},
    };
    // The tray is opened once and then resized by each case, so every layout must come from the
    // new size alone and not from the one before.
    openThirty(250, 120);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        resize(c.width, c.height, 0);
        EXPECT_EQ(jigsawStatus.trayColumns, c.columns);
        EXPECT_EQ(jigsawStatus.trayMargin, c.margin);
        EXPECT_EQ(jigsawStatus.trayRowsVisible, c.rows);
        // The used rows round up as well: 30 slots in 4 columns need (30 + 3) / 4 = 8 rows, the
        // last one only half full.
        EXPECT_EQ(jigsawStatus.trayRowsUsed, (30 + c.columns - 1) / c.columns);
    }
}

TEST_F(TrayTest, OnlyAResizeThatChangesTheGridClearsTheSelectionAndShowsTheFirstRow)
{
    openThirty(250, 120); // 4 columns, 2 rows, 8 rows used
    // The top row is set in the model and in the scroll bar by hand, so the test starts from a
    // scrolled tray without going through scrollTray.
    jigsawStatus.topRow[0] = 3;
    hostTray.scrollPosition = 3;
    selectSlot(13);
    // Selecting has already drawn and may have sent notices. The records are emptied here so that
    // the counts below belong to the resize alone.
    hostResetTray();
    hostResetShell();

    // The columns stay at 260 / 60 = 4, but 170 pixels show 3 rows in place of 2. That change
    // alone is enough to count as a new grid.
    resize(260, 170, TRAY_LAYOUT_TITLE); // 4 columns, now 3 rows
    EXPECT_EQ(jigsawStatus.selectedSlot, -1);
    EXPECT_EQ(jigsawStatus.topRow[0], 0);
    EXPECT_EQ(hostTray.repaints, 1);
    EXPECT_EQ(hostShellCount("selectionChanged"), 1);
    EXPECT_STREQ(hostTray.title, "ZKV: Tray[1] to Picture");

    jigsawStatus.topRow[0] = 2;
    selectSlot(9);
    hostResetTray();
    hostResetShell();
    // The margin goes from (260 - 240) / 2 = 10 to 39 / 2 = 19 here, yet the columns and visible
    // rows stay the same. The selection, the top row and the scroll bar must then be left alone.
    resize(279, 179, 0); // 4 columns and 3 rows again
    EXPECT_EQ(jigsawStatus.selectedSlot, 9);
    EXPECT_EQ(jigsawStatus.topRow[0], 2);
    EXPECT_EQ(hostTray.repaints, 0);
    EXPECT_EQ(hostTray.scrollBarSets, 0);
}

TEST_F(TrayTest, ANewTitleWithANewPageHoldsTheDrawingWhileTheTitleAndTheScrollBarAreSet)
{
    struct Case {
        const char *what;
        int width, flags;
        // holds counts how often drawing was held back, and heldSets how many settings were made
        // meanwhile: the title and the scroll bar make 2.
        int holds, heldSets;
    } cases[] = {
        {"a tray switch", 250, TRAY_LAYOUT_TITLE | TRAY_LAYOUT_REPAINT | TRAY_LAYOUT_TOP, 1, 2},
        {"a new grid with the title", 310, TRAY_LAYOUT_TITLE, 1, 2},
        {"the title alone", 250, TRAY_LAYOUT_TITLE, 0, 0},
        {"a repaint alone", 250, TRAY_LAYOUT_REPAINT, 0, 0},
    };
    openThirty(250, 120);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // This puts the 4-column grid back, because the case with width 310 leaves 5 columns
        // behind. It comes before the reset so that its own effects are not counted.
        resize(250, 120, 0);
        hostResetTray();
        resize(c.width, 120, c.flags);
        EXPECT_EQ(hostTray.holds, c.holds);
        EXPECT_EQ(hostTray.heldSets, c.heldSets);
        // Whatever was held must be released again by the time the layout returns, or the tray
        // would stay undrawn.
        EXPECT_FALSE(hostTray.held);
        EXPECT_STREQ(hostTray.title, c.flags & TRAY_LAYOUT_TITLE ? "ZKV: Tray[1] to Picture" : "");
    }
}

// The slot is (y / 60 + top row) * 4 + (x - 5) / 60. For (244, 179) that is (2 + 1) * 4 + 3 = 15,
// and the point lies at (59, 59) inside its square, in the lower half, so the turn is 2.
TEST_F(TrayTest, APointHitsTheSlotUnderItAndItsPlaceInTheSquareAsksForATurn)
{
    openThirty(250, 121); // margin 5, 4 columns, halfCell 30
    jigsawStatus.topRow[0] = 1;
    struct Case {
        int x, y;
        int slot, turn;
    } cases[] = {
        {5, 0, 4, 3},       // upper left of the first visible square
        {34, 29, 4, 3},
        {35, 29, 4, 1},     // the middle column counts as the right side
        {64, 0, 4, 1},
        {5, 30, 4, 2},      // the middle row counts as the lower half
        {64, 59, 4, 2},
        {65, 0, 5, 3},
        {244, 179, 15, 2},  // last column of the third visible row
        {4, 10, -1, 0},     // left of the margin
        {245, 10, -1, 0},   // right of the last column
        {5, 360, 28, 3},    // below the window is still a used row
        {125, 360, -1, 0},  // slot 30: beyond the used slots
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
        int turn = 0;
        EXPECT_EQ(traySlotAt(c.x, c.y, &turn), c.slot);
        // The turn is compared only where a slot was hit; the 0 in the rows with slot -1 is just a
        // filler.
        if (c.slot >= 0) {
            EXPECT_EQ(turn, c.turn);
        }
        // Callers that need only the slot pass a null turn pointer, which must give the same slot.
        EXPECT_EQ(traySlotAt(c.x, c.y, nullptr), c.slot);
    }
}

TEST(SquareTurn, EverySlotSizeSplitsItsSquareAtTheMiddleLines)
{
    // Points of a square of side s named by where they lie; the middle
    // column counts as the right side, the middle row as the lower half.
    for (int s = 2; s <= 2 * PIECE_SIZE_MAX; s++) {
        SCOPED_TRACE(testing::Message() << "side " << s);
        int h = s / 2;
        const struct { const char *where; int u, v, turn; } points[] = {
            {"top-left corner", 0, 0, 3},
            {"just left of the middle, just above it", h - 1, h - 1, 3},
            {"on the middle column, top edge", h, 0, 1},
            {"on the middle column, just above the middle", h, h - 1, 1},
            {"top-right corner", s - 1, 0, 1},
            {"on the middle row, left edge", 0, h, 2},
            {"the middle point", h, h, 2},
            {"just left of the middle, on the middle row", h - 1, h, 2},
            {"bottom-left corner", 0, s - 1, 2},
            {"bottom-right corner", s - 1, s - 1, 2},
        };
        for (auto &p : points) {
            SCOPED_TRACE(p.where);
            EXPECT_EQ(squareTurn(p.u, p.v, h), p.turn);
        }
    }
}

TEST_F(TrayTest, TheTurnShownOverAPointIsTheTurnARightPressThereMakes)
{
    openThirty(250, 121); // margin 5, 4 columns, squares of 60
    // The hole gives the sweep below a slot that is within the used range but holds no piece.
    punchHole(6);
    hostResetTray();
    // Every point of the first two rows of squares and a little beside them:
    // over a piece, what the press turns; over a hole or beside every slot,
    // nothing, and the press turns nothing there either.
    for (int y = 0; y < 120; y += 3)
        for (int x = 0; x < 250; x += 3) {
            SCOPED_TRACE(testing::Message() << "at " << x << "," << y);
            int shown = trayTurnAt(x, y);
            int slot = traySlotAt(x, y, nullptr);
            // A slot stores its piece number plus one, and 0 means a hole. Subtracting one
            // therefore gives -1 for a hole, the same value as for a point beside every slot.
            int piece = slot < 0 ? -1 : (slotValue(0, slot) & SLOT_PIECE_MASK) - 1;
            ASSERT_EQ(shown != 0, piece >= 0);
            if (piece < 0)
                continue;
            int before = orientation(piece);
            turnPieceAt(x, y);
            // Turns add up modulo 4: a piece at orientation 3 under a point that shows 2 ends at
            // (3 + 2) % 4 = 1. The loop meets each piece at many points, so it is tried from
            // changing orientations.
            EXPECT_EQ(orientation(piece), (before + shown) % 4);
        }
    // The point (135, 70) lies in column 130 / 60 = 2 of row 1, which is slot 1 * 4 + 2 = 6.
    EXPECT_EQ(trayTurnAt(135, 70), 0) << "slot 6 is a hole";
    EXPECT_EQ(trayTurnAt(4, 10), 0) << "left of the margin";
    EXPECT_EQ(trayTurnAt(5, 10), 3);
    EXPECT_EQ(trayTurnAt(40, 10), 1);
    EXPECT_EQ(trayTurnAt(5, 40), 2);
    expectInvariants();
}

TEST_F(TrayTest, NoTurnIsShownInAJigsawWhosePiecesDoNotTurn)
{
    // The last argument opens a jigsaw whose pieces do not turn. The first three points are ones
    // that show 3, 1 and 2 in the test above, so a 0 here comes from the setting and not from the
    // place.
    open(300, 250, 50, 60, 250, 121, false);
    for (auto at : {std::pair<int, int>{5, 10}, {40, 10}, {5, 40}, {100, 100}})
        EXPECT_EQ(trayTurnAt(at.first, at.second), 0) << at.first << "," << at.second;
}

TEST_F(TrayTest, TheScrollBarRunsUntilTheLastRowIsAtTheTop)
{
    open(400, 300, 40, 60, 60, 240); // 1 column, 4 rows visible
    // The used slots are cut to 10 by hand, and the row count follows only when the layout runs
    // again, hence the resize to the same size.
    jigsawStatus.slotsUsed[0] = 10;  // 10 rows used
    resize(60, 240, TRAY_LAYOUT_REPAINT);
    EXPECT_EQ(jigsawStatus.trayRowsUsed, 10);
    // A scroll bar with a page reaches at most maximum - page + 1. For the last row, 9, to come to
    // the top, the maximum must be 9 + 4 - 1 = 12.
    EXPECT_EQ(hostTray.scrollMaximum, 12);
    EXPECT_EQ(hostTray.scrollPage, 4);
    EXPECT_EQ(hostTray.scrollPosition, 0);
    scrollTray(SCROLL_BOTTOM, 0);
    EXPECT_EQ(jigsawStatus.topRow[0], 9);
    EXPECT_EQ(hostTray.scrollPosition, 9);
}

// A page moves one row less than is visible, so that one row stays in view: with 4 rows, 5 goes to
// 8 or 2. With a single visible row the step is still 1, not 0. Results are kept within 0 and 9,
// so page down from 8 stops at 9 and not at 11.
TEST_F(TrayTest, EachScrollRequestMovesTheTopRowWithinTheUsedRows)
{
    struct Case {
        const char *what;
        int height, start, code, thumb;
        int top;
    } cases[] = {
        {"line up", 240, 5, SCROLL_LINE_UP, 0, 4},
        {"line up at the top", 240, 0, SCROLL_LINE_UP, 0, 0},
        {"line down", 240, 5, SCROLL_LINE_DOWN, 0, 6},
        {"page up", 240, 5, SCROLL_PAGE_UP, 0, 2},
        {"page up past the top", 240, 2, SCROLL_PAGE_UP, 0, 0},
        {"page down", 240, 5, SCROLL_PAGE_DOWN, 0, 8},
        {"page down past the last row", 240, 8, SCROLL_PAGE_DOWN, 0, 9},
        {"page down, one row visible", 60, 5, SCROLL_PAGE_DOWN, 0, 6},
        {"page up, one row visible", 60, 5, SCROLL_PAGE_UP, 0, 4},
        {"thumb released", 240, 5, SCROLL_THUMB_POSITION, 7, 7},
        {"thumb dragged", 240, 5, SCROLL_THUMB_TRACK, 3, 3},
        {"thumb beyond the last row", 240, 5, SCROLL_THUMB_TRACK, 30, 9},
        {"top", 240, 5, SCROLL_TOP, 0, 0},
        {"bottom", 240, 5, SCROLL_BOTTOM, 0, 9},
        {"end of scrolling", 240, 5, 8, 0, 5},
        {"unknown code", 240, 5, 99, 2, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        open(400, 300, 40, 60, 60, c.height);
        jigsawStatus.slotsUsed[0] = 10;
        resize(60, c.height, TRAY_LAYOUT_REPAINT);
        // The start row is written to both the model and the bar after the layout, which might
        // otherwise replace it.
        jigsawStatus.topRow[0] = c.start;
        hostTray.scrollPosition = c.start;
        scrollTray(c.code, c.thumb);
        EXPECT_EQ(jigsawStatus.topRow[0], c.top);
        // Codes above SCROLL_BOTTOM name no position to go to, so for them only the unchanged top
        // row and the missing window scroll are checked.
        if (c.code <= SCROLL_BOTTOM) {
            EXPECT_EQ(hostTray.scrollPosition, c.top);
        }
        // A request that leaves the top row where it is must not scroll the window at all, as with
        // line up at row 0.
        EXPECT_EQ(hostTray.scrolls.size(), c.top == c.start ? 0u : 1u);
        if (!hostTray.scrolls.empty()) {
            // The distance is positive when the contents move down: from row 5 to 4 it is 60, and
            // from 5 to 9 it is -240.
            EXPECT_EQ(hostTray.scrolls[0], (c.start - c.top) * 60);
        }
        // The next case opens a jigsaw again, so the blocks of this one are released first.
        freeJigsawBlocks(true);
    }
}

TEST_F(TrayTest, AnEmptyTrayKeepsTheTopRowAtZeroAndShowsNothing)
{
    openThirty(250, 120);
    jigsawStatus.slotsUsed[0] = 0;
    jigsawStatus.piecesInTray[0] = 0;
    resize(250, 120, TRAY_LAYOUT_REPAINT);
    EXPECT_EQ(jigsawStatus.trayRowsUsed, 0);
    // With no used rows the last row would be 0 - 1 = -1, so every request that moves down has to
    // be stopped at 0. The 5 matters only to the thumb request.
    for (int code : {SCROLL_LINE_DOWN, SCROLL_PAGE_DOWN, SCROLL_BOTTOM, SCROLL_THUMB_TRACK}) {
        scrollTray(code, 5);
        EXPECT_EQ(jigsawStatus.topRow[0], 0) << "code " << code;
    }
    int first, end;
    visibleSlots(&first, &end);
    // The visible slots are a half-open range, so equal ends mean that there are none.
    EXPECT_EQ(first, end);
    EXPECT_EQ(traySlotAt(10, 10, nullptr), -1);
}

// Which visible slots carry the redraw mark.
std::vector<int> markedSlots()
{
    // Only the visible part of tray 0 is looked at; a mark on a slot scrolled out of view does not
    // appear in the result.
    std::vector<int> marked;
    int first, end;
    visibleSlots(&first, &end);
    for (int s = first; s < end; s++)
        if (TrayTest::slotValue(0, s) & SLOT_REDRAW)
            marked.push_back(s);
    return marked;
}

// Runs over all used slots, the hidden ones too, and keeps only the piece bits. Later checks then
// see just the marks made by the step being tested.
void clearMarks()
{
    for (int s = 0; s < jigsawStatus.slotsUsed[0]; s++)
        TrayTest::setSlot(0, s, TrayTest::slotValue(0, s) & SLOT_PIECE_MASK);
}

TEST_F(TrayTest, APaintMarksTheVisibleSlotsThatItsRectangleOverlaps)
{
    openThirty(250, 121); // margin 5, squares at x 5, 65, 125, 185; 3 rows
    struct Case {
        // The right and bottom edges are exclusive. A rectangle ending at x 5 misses the first
        // column, which begins at pixel 5, while one ending at 6 touches it.
        TrayRect rect;
        std::vector<int> marked;
    } cases[] = {
        {{0, 0, 250, 121}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {{0, 0, 5, 121}, {}},              // the margin alone
        {{0, 0, 6, 1}, {0}},
        {{65, 60, 125, 120}, {5}},         // exactly one square
        {{64, 59, 66, 61}, {0, 1, 4, 5}},  // a corner of four
        {{0, 120, 250, 121}, {8, 9, 10, 11}},
        {{245, 0, 250, 121}, {}},          // right of the last column
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.left << "," << c.rect.top << "-" << c.rect.right << ","
                                        << c.rect.bottom);
        // Marks add up from one call to the next, so every case has to start without any.
        clearMarks();
        markTraySlots(c.rect);
        EXPECT_EQ(markedSlots(), c.marked);
    }
    EXPECT_TRUE(hostTray.draws.empty()) << "a paint draws no piece";
}

TEST_F(TrayTest, ScrollingByARowMarksOnlyTheUncoveredRow)
{
    openThirty(240, 120); // 4 columns, 2 rows visible, 8 used
    clearMarks();
    scrollTray(SCROLL_LINE_DOWN, 0);
    // The top row goes from 0 to 1, so the window contents move up by one square. Slots 4 to 7
    // keep their pixels, and only row 2, slots 8 to 11, has to be drawn.
    ASSERT_EQ(hostTray.scrolls, std::vector<int>{-60});
    EXPECT_EQ(markedSlots(), (std::vector<int>{8, 9, 10, 11}));
    clearMarks();
    scrollTray(SCROLL_LINE_UP, 0);
    ASSERT_EQ(hostTray.scrolls, (std::vector<int>{-60, 60}));
    EXPECT_EQ(markedSlots(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(hostTray.draws.empty());
}

TEST_F(TrayTest, TheIdleRedrawDrawsOneMarkedSlotPerPassInOrderFromItsCursor)
{
    openThirty(240, 180); // 4 columns, 3 rows: slots 0..11 visible
    jigsawStatus.topRow[0] = 1; // slots 4..15
    selectSlot(7);
    hostResetTray();
    hostResetShell();
    clearMarks();
    // The cursor starts in the middle of the visible range, so the pass has to go on from slot 15
    // to slot 4.
    trayView.trayRedrawCursor = 10;
    markTraySlots({0, 0, 240, 180});
    std::vector<int> order;
    while (redrawNextTraySlot()) {
        const TrayDrawCall &d = hostTray.draws.back();
        // The draw call records only coordinates, and hit-testing its upper left corner gives back
        // the slot. This needs topRow to stay the same throughout the loop.
        int slot = traySlotAt(d.x, d.y, nullptr);
        order.push_back(slot);
        EXPECT_EQ(d.piece, (slotValue(0, slot) & SLOT_PIECE_MASK) - 1);
        EXPECT_EQ(d.highlighted, slot == 7) << "slot " << slot;
        // Ends the loop if a drawn slot kept its mark and were drawn over and over.
        ASSERT_LE(order.size(), 12u);
    }
    EXPECT_EQ(order, (std::vector<int>{10, 11, 12, 13, 14, 15, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(markedSlots().empty());
    EXPECT_EQ(trayView.trayRedrawCursor, 16) << "a sweep that finds nothing ends at the visible end";

    // A mark before the cursor is drawn by the next pass, not left for later.
    trayView.trayRedrawCursor = 12;
    setSlot(0, 5, slotValue(0, 5) | SLOT_REDRAW);
    EXPECT_TRUE(redrawNextTraySlot());
    // The cursor stays on the slot just drawn and is not moved past it.
    EXPECT_EQ(trayView.trayRedrawCursor, 5);
    EXPECT_FALSE(redrawNextTraySlot());

    setSlot(0, 6, slotValue(0, 6) | SLOT_REDRAW);
    // With no jigsaw open, or while redrawBusy is set, the call draws nothing and leaves the mark
    // on slot 6. The last call, with both conditions lifted, still finds it.
    jigsawOpen = false;
    EXPECT_FALSE(redrawNextTraySlot());
    jigsawOpen = true;
    trayView.redrawBusy = true;
    EXPECT_FALSE(redrawNextTraySlot());
    trayView.redrawBusy = false;
    EXPECT_TRUE(redrawNextTraySlot());
    // Every block locked on the way must be unlocked again, also on the calls that return early.
    EXPECT_EQ(hostSystem.lockedBlocks, lockedBefore);
}

TEST_F(TrayTest, SelectingRedrawsTheSlotsWhoseHighlightChanges)
{
    openThirty(240, 120); // slots 0..7 visible
    selectSlot(5);
    ASSERT_EQ(hostTray.draws.size(), 1u);
    EXPECT_TRUE(hostTray.draws[0].highlighted);
    // Slot 5 is column 1 of row 1, and a width of 240 leaves no margin, so it is drawn at (60,
    // 60).
    EXPECT_EQ(hostTray.draws[0].x, 60);
    EXPECT_EQ(hostTray.draws[0].y, 60);
    // Selecting from no selection sends no notice; the notices counted below come when an earlier
    // selection is given up.
    EXPECT_EQ(hostShellCount("selectionChanged"), 0);

    selectSlot(5);
    EXPECT_EQ(hostTray.draws.size(), 1u) << "selecting the selected slot again draws nothing";

    selectSlot(20); // not visible: selected, not drawn
    // The second draw is slot 5 losing its highlight. Slot 20 is in row 5, below the two visible
    // rows.
    ASSERT_EQ(hostTray.draws.size(), 2u);
    EXPECT_FALSE(hostTray.draws[1].highlighted);
    EXPECT_EQ(hostShellCount("selectionChanged"), 1);
    EXPECT_EQ(jigsawStatus.selectedSlot, 20);

    setSlot(0, 2, 0); // a hole
    selectSlot(2);
    // Only slot 2 is drawn here, since slot 20, which loses the selection, is out of view.
    ASSERT_EQ(hostTray.draws.size(), 3u);
    EXPECT_EQ(hostTray.draws[2].piece, -1);
    EXPECT_EQ(selectedPiece(), -1);
    selectSlot(-1);
    EXPECT_EQ(jigsawStatus.selectedSlot, -1);
    // The three notices are for 5 to 20, 20 to 2 and 2 to none.
    EXPECT_EQ(hostShellCount("selectionChanged"), 3);
}

TEST_F(TrayTest, TheTitleTellsWhereAClickedPieceGoes)
{
    struct Case {
        // Trays are numbered from 0 here and from 1 in the title; a target of -1 stands for the
        // picture.
        int current, target;
        const char *title;
    } cases[] = {
        {0, -1, "ZKV: Tray[1] to Picture"},
        {3, -1, "ZKV: Tray[4] to Picture"},
        {2, 1, "ZKV: Tray[3] to Tray[2]"},
        {1, 1, "ZKV: Tray[2] to Tray[2]"},
        {0, 3, "ZKV: Tray[1] to Tray[4]"},
    };
    openThirty(240, 120);
    for (const Case &c : cases) {
        jigsawStatus.currentTray = c.current;
        jigsawStatus.transferTarget = c.target;
        layoutTrayWindow(TRAY_LAYOUT_TITLE);
        EXPECT_EQ(std::string(hostTray.title), c.title);
    }
}

} // namespace
