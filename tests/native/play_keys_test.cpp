// play_keys_test.cpp: the play keys' table, the tray's and the board's cursors at their edges and the scroll they ask for, and each key's press against the mouse's on a copy of the jigsaw
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "app/play_keys.h"
#include "app/shell.h"
#include "board/board.h"
#include "board/board_ui_host.h"
#include "model/random.h"
#include "tests/native/tray_fixture.h"
#include "texts/refusals.h"

namespace {

// Runs the whole table under each pairing of turning off or on with a transfer target from -1
// (none) up to the last tray. The expected action never depends on those two, so a key that looked
// at the jigsaw's state would fail in some round.
TEST(PlayKeyMap, EachPlayKeyIsFreeInTheCommandMapAndMeansTheSameInEveryState)
{
    // The last five rows expect no action. Two of them pin how the code is compared: lower-case e
    // is not E, and 0x100 added to Page Up's code must not match on the low byte, though mapKey
    // does match Control+S that way.
    const struct {
        const char *what;
        int key;
        int action, argument;
    } keys[] = {
        {"Left", KEY_LEFT, PLAY_MOVE, CURSOR_LEFT},
        {"Right", KEY_RIGHT, PLAY_MOVE, CURSOR_RIGHT},
        {"Up", KEY_UP, PLAY_MOVE, CURSOR_UP},
        {"Down", KEY_DOWN, PLAY_MOVE, CURSOR_DOWN},
        {"Home", KEY_HOME, PLAY_MOVE, CURSOR_HOME},
        {"End", KEY_END, PLAY_MOVE, CURSOR_END},
        {"Page Up", KEY_PAGE_UP, PLAY_MOVE, CURSOR_PAGE_UP},
        {"Page Down", KEY_PAGE_DOWN, PLAY_MOVE, CURSOR_PAGE_DOWN},
        {"Enter", KEY_RETURN, PLAY_PRESS, 0},
        {"Space", KEY_SPACE, PLAY_PRESS, 0},
        {"Tab", KEY_TAB, PLAY_SWITCH, 0},
        {"E", 'E', PLAY_TURN, 1},
        {"Q", 'Q', PLAY_TURN, 3},
        {"W", 'W', PLAY_TURN, 2},
        {"F1", KEY_F1, PLAY_NONE, 0},
        {"Esc", KEY_ESCAPE, PLAY_NONE, 0},
        {"Ins", KEY_INSERT, PLAY_NONE, 0},
        {"A", 'A', PLAY_NONE, 0},
        {"lower-case e", 'e', PLAY_NONE, 0},
        {"Page Up's code in the high byte", 0x100 | KEY_PAGE_UP, PLAY_NONE, 0},
    };
    for (int turning = 0; turning < 2; turning++)
        for (int target = -1; target < TRAY_COUNT; target++)
            for (const auto &k : keys) {
                // The message names the key, the mode and the target, since one table row runs
                // once for each pairing and its name alone would not tell which round failed.
                SCOPED_TRACE(testing::Message() << k.what << ", turning " << turning << ", target " << target);
                // Zeroing the record first leaves nothing from an earlier round, so the fields set
                // below are the whole state the key maps can read.
                memset(&jigsawStatus, 0, sizeof jigsawStatus);
                jigsawStatus.randomOrientation = turning;
                jigsawStatus.transferTarget = target;
                jigsawStatus.allowHelpPicture = 1;
                jigsawStatus.pieceCount = 30;
                // Slots and pieces are equal, so tray 1 has no holes.
                jigsawStatus.slotsUsed[0] = jigsawStatus.piecesInTray[0] = 30;
                JigsawStatus before = jigsawStatus;
                PlayKey play = mapPlayKey(k.key, false);
                EXPECT_EQ(play.action, k.action);
                // The argument carries meaning only together with an action. For the rows that
                // expect PLAY_NONE it is left unchecked, and their 0 in the table is a filler.
                if (k.action != PLAY_NONE) {
                    EXPECT_EQ(play.argument, k.argument);
                    // A play key is one that gives no command, with or without the help picture.
                    EXPECT_EQ(mapKey(k.key, false, false), 0);
                    EXPECT_EQ(mapKey(k.key, false, true), 0);
                }
                // Control takes the play meaning from each key in the table, so a Control
                // combination is left to the command map.
                EXPECT_EQ(mapPlayKey(k.key, true).action, PLAY_NONE) << "with Control";
                EXPECT_EQ(memcmp(&before, &jigsawStatus, sizeof before), 0) << "the key map changed the record";
            }
}

// 30 pieces in tray 1, in squares of 40 in a client area of four columns and
// two and a half rows: 8 rows in use, the last with 2 slots (28 and 29).
struct PlayKeys : TrayTest {
    // The base fixture is set up first, then the board's recorded window and view start afresh,
    // and the jigsaw is opened last, with turning allowed.
    void SetUp() override
    {
        TrayTest::SetUp();
        hostResetBoard();
        boardView = BoardViewState();
        openJigsaw(true);
    }
    // Static and repeatable within one test: the comparisons below call it again before each
    // press, so the key and the mouse start from equal jigsaws.
    static void openJigsaw(bool turning)
    {
        // The seed has to be set before each opening. Without it the second opening would deal
        // another tray order, and the key's outcome could not be compared with the mouse's.
        seedRandom(20270102);
        // The picture of 300 x 250 in cells of 50 gives 6 x 5 = 30 pieces. The tray's client area
        // of 160 x 100 in squares of 40 gives four columns and two and a half rows.
        open(300, 250, 50, 40, 160, 100, turning);
        hostResetBoard();
    }
    // Drops the refusal that doPlayKey returns; tests that check the refusal call doPlayKey
    // themselves.
    static void press(int action, int argument = 0) { doPlayKey({action, argument}); }
    static void move(int m) { press(PLAY_MOVE, m); }
    static int top() { return jigsawStatus.topRow[0]; }
};

// Each case starts with a hidden cursor and an unscrolled tray, plays its moves and then checks
// the slot, the stored top row, the scroll bar and the place of the mark in the window.
TEST_F(PlayKeys, TheTrayCursorKeepsToTheUsedSlotsAndScrollsIntoView)
{
    ASSERT_EQ(jigsawStatus.trayColumns, 4);
    // The row that shows in part is counted: 100 / 40 is two whole rows and a half one, so 3. Page
    // Down still moves by the two whole rows.
    ASSERT_EQ(jigsawStatus.trayRowsVisible, 3);
    // 30 pieces in rows of 4 fill seven rows and leave 2 slots in an eighth, so the rows are
    // numbered 0 to 7.
    ASSERT_EQ(jigsawStatus.trayRowsUsed, 8);
    // Slot s stands in row s / 4 and column s % 4. From slot 5, Down reaches 9 in row 2, which
    // shows only in part under top row 0, so the top becomes 1. From 23, Page Down would reach 31,
    // which does not exist, so it stops at 27 in row 6 with top row 5.
    const struct {
        const char *what;
        int selected;
        std::vector<int> moves; // the first only shows the cursor
        int slot, top;
    } cases[] = {
        {"the first key shows it on slot 0", -1, {CURSOR_RIGHT}, 0, 0},
        {"the first key shows it on the selected slot", 6, {CURSOR_LEFT}, 6, 0},
        {"Left at the first slot stays", -1, {CURSOR_HOME, CURSOR_LEFT}, 0, 0},
        {"Right goes on to the next row", 3, {CURSOR_HOME, CURSOR_RIGHT}, 4, 0},
        {"Left goes back to the row above", 4, {CURSOR_HOME, CURSOR_LEFT}, 3, 0},
        {"Up in the first row stays", 2, {CURSOR_HOME, CURSOR_UP}, 2, 0},
        {"Down keeps the column", 1, {CURSOR_HOME, CURSOR_DOWN}, 5, 0},
        {"Down to the third row scrolls a row", 5, {CURSOR_HOME, CURSOR_DOWN}, 9, 1},
        {"Down into the short last row", 25, {CURSOR_HOME, CURSOR_DOWN}, 29, 6},
        {"Down where the last row has no slot stays", 27, {CURSOR_HOME, CURSOR_DOWN}, 27, 5},
        {"Right at the last slot stays", 29, {CURSOR_HOME, CURSOR_RIGHT}, 29, 6},
        {"End goes to the last used slot", -1, {CURSOR_HOME, CURSOR_END}, 29, 6},
        {"Home goes back to slot 0 and the first row", 29, {CURSOR_HOME, CURSOR_HOME}, 0, 0},
        {"Page Down moves the two whole rows", 1, {CURSOR_HOME, CURSOR_PAGE_DOWN}, 9, 1},
        {"Page Down on a part page stops in the column's last slot", 23, {CURSOR_HOME, CURSOR_PAGE_DOWN}, 27, 5},
        {"Page Down in a column the last row has", 21, {CURSOR_HOME, CURSOR_PAGE_DOWN}, 29, 6},
        {"Page Up on a part page stops in the first row", 5, {CURSOR_HOME, CURSOR_PAGE_UP}, 1, 0},
        {"Page Up from the end", 29, {CURSOR_HOME, CURSOR_PAGE_UP}, 21, 5},
        {"Up scrolls back", 29, {CURSOR_HOME, CURSOR_UP, CURSOR_UP, CURSOR_UP}, 17, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh view state forgets the place of the cursor. Otherwise the first key would show
        // it where the previous case left it and not on the selected slot.
        trayView = TrayViewState();
        jigsawStatus.topRow[0] = 0;
        // The top row above is written directly, which does not move the recorded scroll bar, so
        // the bar is put back by hand to start in step with it.
        hostTray.scrollPosition = 0;
        // With -1 nothing is selected, and the cursor then comes up on slot 0.
        selectSlot(c.selected);
        // The first move is used up by showing the cursor. For example, selected slot 6 with a
        // single Left still ends on 6.
        for (int m : c.moves)
            move(m);
        EXPECT_EQ(trayCursorSlot(), c.slot);
        EXPECT_TRUE(trayView.cursorShown);
        EXPECT_EQ(top(), c.top);
        // Through scrollTray: the scroll bar follows the stored top row.
        EXPECT_EQ(hostTray.scrollPosition, c.top);
        int x, y;
        // An assertion that ends the test here, because x and y hold no position when the slot is
        // out of view and the checks below use them.
        ASSERT_TRUE(slotPosition(c.slot, &x, &y)) << "the cursor's slot is out of view";
        // Rows lie 40 pixels apart, so a whole one starts at 0 or 40 in the 100 pixels. A row at
        // 80 would end at 120 and fail here.
        EXPECT_LE(y + jigsawStatus.cellSize, 100) << "the cursor's row shows whole";
        EXPECT_TRUE(trayCursorAt(x, y));
        // One square further down belongs to the next row, so the mark must cover a single square
        // and not the column.
        EXPECT_FALSE(trayCursorAt(x, y + jigsawStatus.cellSize));
    }
}

TEST_F(PlayKeys, TheTrayCursorCrossesHolesRedrawsItsSquaresAndHidesForTheMouse)
{
    // The hole is made next to slot 0, so that the first real step of the cursor lands on it.
    punchHole(1);
    move(CURSOR_DOWN); // shows it on slot 0
    // Clears the draws recorded while the cursor was being shown, so the two counted below come
    // from the step to the right.
    hostResetTray();
    move(CURSOR_RIGHT);
    EXPECT_EQ(trayCursorSlot(), 1) << "a hole is a place of the cursor";
    // The square left and the square reached are drawn again at once, the
    // second with the mark (trayCursorAt), the hole as an empty square.
    ASSERT_EQ(hostTray.draws.size(), 2u);
    // The order of the draws is fixed by the test: first the square the cursor left, in the first
    // column, then the one it reached, 40 pixels further right.
    EXPECT_EQ(hostTray.draws[0].x, jigsawStatus.trayMargin);
    EXPECT_EQ(hostTray.draws[1].piece, -1);
    EXPECT_EQ(hostTray.draws[1].x, jigsawStatus.trayMargin + 40);
    // Hiding clears the shown flag but keeps the slot, which is what lets the next key bring the
    // cursor back in the same place.
    hideTrayCursor();
    EXPECT_FALSE(trayView.cursorShown);
    EXPECT_FALSE(trayCursorAt(jigsawStatus.trayMargin + 40, 0));
    // Were this key to move as well as show, the cursor would stand on slot 2.
    move(CURSOR_RIGHT);
    EXPECT_EQ(trayCursorSlot(), 1) << "the next key shows it where it was, and only shows it";
    // A tray emptied and compacted leaves the cursor nowhere to stand.
    jigsawStatus.slotsUsed[0] = 0;
    // The slot is held against the used slots when it is asked for: the cursor still remembered
    // slot 1, but with no used slots the answer is -1.
    EXPECT_EQ(trayCursorSlot(), -1);
    move(CURSOR_RIGHT);
    // Even after a key press the first square bears no mark, since there is no slot to show the
    // cursor on.
    EXPECT_FALSE(trayCursorAt(jigsawStatus.trayMargin, 0));
}

// What a press leaves behind, to compare a key's with the mouse's.
struct Outcome {
    // A copy of the whole record, so a difference in a field that no other member names is found
    // too.
    JigsawStatus record;
    // The pieces of each tray in slot order, taken through the fixture.
    std::vector<std::vector<int>> trays;
    // Both are indexed by piece number, one entry for each piece of the jigsaw.
    std::vector<int> orientations, placed;
    // The counters come from the recorded windows and run from their last reset, so a test has to
    // clear them after preparing and before the press.
    int traySqueaks, boardSqueaks, fullMessages, refusal;
};

// Takes the state at the time of the call. The argument is evaluated before the body runs, so in
// outcome(doPlayKey(...)) the press is already done when the copying starts.
static Outcome outcome(int refusal)
{
    Outcome o;
    o.record = jigsawStatus;
    for (int t = 0; t < TRAY_COUNT; t++)
        o.trays.push_back(TrayTest::pieces(t));
    // The piece records are read between the lock and its release, and only values are kept, so no
    // pointer into the table outlives the lock.
    lockPieceTable(true);
    for (int p = 0; p < jigsawStatus.pieceCount; p++) {
        o.orientations.push_back(pieceRecord(p)->orientation);
        o.placed.push_back(pieceRecord(p)->placed);
    }
    lockPieceTable(false);
    o.traySqueaks = hostTray.squeaks;
    o.boardSqueaks = hostBoard.squeaks;
    o.fullMessages = hostTray.fullMessages;
    o.refusal = refusal;
    return o;
}

static void expectSame(const Outcome &key, const Outcome &mouse)
{
    // Compares bytes and can say only that the records differ. The checks that follow narrow down
    // what went wrong.
    EXPECT_EQ(memcmp(&key.record, &mouse.record, sizeof key.record), 0) << "the records differ";
    EXPECT_EQ(key.trays, mouse.trays);
    EXPECT_EQ(key.orientations, mouse.orientations);
    EXPECT_EQ(key.placed, mouse.placed);
    EXPECT_EQ(key.traySqueaks, mouse.traySqueaks);
    EXPECT_EQ(key.boardSqueaks, mouse.boardSqueaks);
    EXPECT_EQ(key.fullMessages, mouse.fullMessages);
    EXPECT_EQ(key.refusal, mouse.refusal);
}

TEST_F(PlayKeys, TrayKeysDoWhatTheMousePressesDoInEveryMode)
{
    // The mouse's points: the middle, and the quarters that ask for each turn.
    const struct { const char *what; int action, turn, dx, dy; } keys[] = {
        {"Enter", PLAY_PRESS, 0, 20, 20},
        {"E", PLAY_TURN, 1, 30, 10},
        {"Q", PLAY_TURN, 3, 10, 10},
        {"W", PLAY_TURN, 2, 20, 30},
    };
    // The three loops combine turning off and on, no target, the current tray or another one as
    // target, and a hidden cursor, one on a piece or one on the hole.
    for (int turning = 0; turning < 2; turning++)
        for (int target : {-1, 0, 1})
            for (int cursor : {-1, 6, 5})
                for (const auto &k : keys) {
                    SCOPED_TRACE(testing::Message() << k.what << ", turning " << turning << ", target " << target
                                                    << ", cursor on " << cursor);
                    // cursor -1: none shown, so a turn is made at the selected slot 9,
                    // in the row that shows in part; slot 5 is a hole.
                    int slot = cursor >= 0 ? cursor : 9;
                    // Runs before each press, three times for a full comparison. It reopens the
                    // jigsaw from the same seed, so the runs start equal although each press
                    // changes the jigsaw.
                    auto prepare = [&] {
                        openJigsaw(turning);
                        trayView = TrayViewState();
                        boardView = BoardViewState();
                        punchHole(5);
                        selectSlot(9);
                        // Slot 9 is selected before the target is written directly, and is
                        // selected again below when a cursor is wanted, so the selection is made
                        // under the target as well.
                        if (target >= 0)
                            jigsawStatus.transferTarget = target;
                        if (cursor >= 0) {
                            selectSlot(9);
                            // The cursor's fields are set by hand: a key would first have shown it
                            // on the selected slot 9 and not on the slot under test.
                            trayView.cursorSlot = cursor;
                            trayView.cursorPlaced = trayView.cursorShown = true;
                        }
                        // Drops the squeaks and messages of the preparation, so the counters hold
                        // what the press alone causes.
                        hostResetTray();
                    };
                    prepare();
                    doPlayKey({k.action, k.turn});
                    // A hidden cursor's Enter only shows it; the mouse's press is made on it afterwards.
                    if (cursor < 0 && k.action == PLAY_PRESS)
                        continue;
                    // The refusal is only a filler here. The key is pressed once more after the
                    // mouse's run, and its real return value is put in its place.
                    Outcome byKey = outcome(REFUSAL_NONE);
                    prepare();
                    int x, y;
                    ASSERT_TRUE(slotPosition(slot, &x, &y));
                    // The position is the square's upper left corner. The offsets pick the middle
                    // or one of the turning quarters, as (30, 10) near the upper right for a turn
                    // of 1.
                    x += k.dx, y += k.dy;
                    int refusal = REFUSAL_NONE;
                    if (k.action == PLAY_TURN)
                        refusal = turnPieceAt(x, y);
                    // A turn by mouse is two calls, turnPieceAt and then trayClick, and the turn
                    // keys have to match the effect of both. Enter is compared with the click
                    // alone.
                    trayClick(x, y);
                    Outcome byMouse = outcome(refusal);
                    prepare();
                    byKey.refusal = doPlayKey({k.action, k.turn});
                    expectSame(byKey, byMouse);
                }
}

TEST_F(PlayKeys, KeysWithNoSlotArePressesBesideEverySlot)
{
    // With no cursor shown and no slot selected the turn key has nothing to act on. Which refusal
    // comes back depends on whether the jigsaw lets pieces turn at all.
    for (int turning = 0; turning < 2; turning++) {
        SCOPED_TRACE(testing::Message() << "turning " << turning);
        openJigsaw(turning);
        trayView = TrayViewState();
        int refusal = doPlayKey({PLAY_TURN, 1});
        EXPECT_EQ(refusal, turning ? REFUSAL_NO_SLOT : REFUSAL_PIECES_DO_NOT_TURN);
        EXPECT_EQ(hostTray.squeaks, 2) << "one for the turn, one for the click";
        expectInvariants();
    }
    // An empty tray has no slot to show the cursor on: Enter squeaks as a
    // left press there does, shown cursor or not.
    for (bool shown : {false, true}) {
        SCOPED_TRACE(testing::Message() << "shown " << shown);
        trayView = TrayViewState();
        trayView.cursorShown = shown;
        // Opening put the 30 pieces into tray 1, so tray index 2 has no slots.
        jigsawStatus.currentTray = 2;
        hostResetTray();
        // No refusal comes back although the press did nothing: the single squeak counted below is
        // its sign.
        EXPECT_EQ(doPlayKey({PLAY_PRESS, 0}), REFUSAL_NONE);
        EXPECT_EQ(hostTray.squeaks, 1);
        EXPECT_EQ(jigsawStatus.selectedSlot, -1);
    }
}

// The board of the same jigsaw, 6 x 5 cells of 50 pixels (squares of 60
// around them), in a client area of 120 x 110.
struct BoardKeys : PlayKeys {
    // The sizes are written before fitBoardToWindow runs, so the fit works with the squares of 60
    // and the small window. The switch comes last and moves the keys from the tray to the board.
    void SetUp() override
    {
        PlayKeys::SetUp();
        jigsawStatus.cellSize = 60;
        jigsawStatus.halfCell = 30;
        hostBoard.clientWidth = 120;
        hostBoard.clientHeight = 110;
        fitBoardToWindow();
        press(PLAY_SWITCH);
    }
    // The cursor's square in the window.
    static void cursorSquare(int *x, int *y)
    {
        // The cell's own piece has the number row * columns + column. Cell 2 of the top row has
        // its centre at 125, so its square starts at 125 - 30 = 95, less the scroll.
        lockPieceTable(true);
        const PieceRecord *piece = pieceRecord(boardView.cursorRow * jigsawStatus.columns + boardView.cursorCol);
        *x = piece->centreX - 30 - jigsawStatus.boardScrollX;
        *y = piece->centreY - 30 - jigsawStatus.boardScrollY;
        lockPieceTable(false);
    }
};

// The expected offsets show the limits of scrolling. Cell 5's square ends at 305 and would ask for
// 185, but the picture is 300 wide in a window of 120, so the offset stops at 180. Downwards the
// limit is 250 - 110 = 140 in the same way.
TEST_F(BoardKeys, TheBoardCursorStopsAtThePicturesEdgesAndScrollsJustEnough)
{
    ASSERT_EQ(jigsawStatus.columns, 6);
    ASSERT_EQ(jigsawStatus.rows, 5);
    EXPECT_TRUE(boardView.keysOnBoard);
    EXPECT_FALSE(trayView.cursorShown) << "Tab moved the keys off the tray";
    EXPECT_TRUE(hostBoard.cursorShown);
    const struct {
        const char *what;
        std::vector<int> moves;
        int col, row, scrollX, scrollY;
    } cases[] = {
        {"Tab shows it on the top left cell", {}, 0, 0, 0, 0},
        {"Left and Up stop at the edges", {CURSOR_LEFT, CURSOR_UP}, 0, 0, 0, 0},
        {"Right stays in view", {CURSOR_RIGHT}, 1, 0, 0, 0},
        // Cell 2's square runs from 95 to 155: the view moves 35 pixels.
        {"Right again scrolls just enough", {CURSOR_RIGHT, CURSOR_RIGHT}, 2, 0, 35, 0},
        {"End goes to the row's end", {CURSOR_END}, 5, 0, 180, 0},
        {"Right at the row's end stays", {CURSOR_END, CURSOR_RIGHT}, 5, 0, 180, 0},
        {"Home goes back to its start", {CURSOR_END, CURSOR_HOME}, 0, 0, 0, 0},
        {"Down scrolls a row", {CURSOR_DOWN, CURSOR_DOWN}, 0, 2, 0, 45},
        {"Page Down moves the window's two rows", {CURSOR_PAGE_DOWN}, 0, 2, 0, 45},
        {"Page Down on a part page stops at the bottom edge", {CURSOR_PAGE_DOWN, CURSOR_PAGE_DOWN, CURSOR_PAGE_DOWN}, 0, 4, 0, 140},
        {"Page Up on a part page stops at the top edge", {CURSOR_DOWN, CURSOR_DOWN, CURSOR_DOWN, CURSOR_PAGE_UP, CURSOR_PAGE_UP}, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The cursor is put back by hand and both directions are scrolled to their start before it
        // is shown, so no case inherits the view of the one before.
        boardView.cursorCol = boardView.cursorRow = 0;
        scrollBoard(false, SCROLL_TOP, 0);
        scrollBoard(true, SCROLL_TOP, 0);
        showBoardCursor();
        for (int m : c.moves)
            move(m);
        EXPECT_EQ(boardView.cursorCol, c.col);
        EXPECT_EQ(boardView.cursorRow, c.row);
        EXPECT_EQ(jigsawStatus.boardScrollX, c.scrollX);
        EXPECT_EQ(jigsawStatus.boardScrollY, c.scrollY);
        // Through the board's scrolling: the bars follow the stored offsets.
        EXPECT_EQ(hostBoard.bars[0].position, c.scrollX);
        EXPECT_EQ(hostBoard.bars[1].position, c.scrollY);
        int x, y;
        cursorSquare(&x, &y);
        EXPECT_TRUE(hostBoard.cursorShown);
        // On the top left cell the expected value is 25 - 30 = -5: the frame may start outside the
        // window, because the squares are wider than the cells.
        EXPECT_EQ(hostBoard.cursorX, x);
        EXPECT_EQ(hostBoard.cursorY, y);
    }
    // The second switch gives the keys back to the tray, whose cursor is shown at once without a
    // further key.
    press(PLAY_SWITCH);
    EXPECT_FALSE(boardView.keysOnBoard);
    EXPECT_FALSE(hostBoard.cursorShown) << "Tab back takes the frame away";
    EXPECT_TRUE(trayView.cursorShown);
}

// Each case is prepared twice from the same seed, once for Enter and once for the mouse, and the
// two outcomes are compared.
TEST_F(BoardKeys, EnterOnTheBoardIsALeftPressOnTheCursorsCell)
{
    // The piece of slot 4 goes to its cell; the cursor stands there, beside
    // it, or the piece is turned, or nothing is selected, or a hole.
    const struct { const char *what; int dc, dr, turn; bool select, hole; int refusal; } cases[] = {
        {"its own cell", 0, 0, 0, true, false, REFUSAL_NONE},
        {"the cell beside", 1, 0, 0, true, false, REFUSAL_WRONG_CELL},
        {"the cell below", 0, 1, 0, true, false, REFUSAL_WRONG_CELL},
        {"turned", 0, 0, 1, true, false, REFUSAL_TURNED},
        {"nothing selected", 0, 0, 0, false, false, REFUSAL_NOTHING_SELECTED},
        {"a hole selected", 0, 0, 0, true, true, REFUSAL_HOLE_SELECTED},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Declared outside the lambda, which fills them by reference, because the checks after the
        // key need the cell that was prepared.
        int piece = 0, col = 0, row = 0;
        auto prepare = [&] {
            SetUp();
            // A slot stores the piece number plus one under the mask, hence the 1 taken off. It
            // has to be read before the hole is punched, since the slot no longer holds the piece
            // after that.
            piece = (slotValue(0, 4) & SLOT_PIECE_MASK) - 1;
            if (c.turn) {
                lockPieceTable(true);
                pieceRecord(piece)->orientation = (int8_t)c.turn;
                lockPieceTable(false);
            }
            if (c.hole)
                punchHole(4);
            if (c.select)
                selectSlot(4);
            col = piece % jigsawStatus.columns + c.dc;
            row = piece / jigsawStatus.columns + c.dr;
            // A neighbour beyond the last column is taken on the other side: column 5 plus 1 gives
            // 6, and less 2 gives 4, still right beside the piece's own cell. The rows work alike.
            if (col >= jigsawStatus.columns)
                col -= 2;
            if (row >= jigsawStatus.rows)
                row -= 2;
            boardView.cursorCol = col;
            boardView.cursorRow = row;
            showBoardCursor();
            hostResetTray();
            // Only the counter is cleared, not the whole recorded board, because the checks below
            // still read the frame's place from it.
            hostBoard.squeaks = 0;
        };
        prepare();
        Outcome byKey = outcome(doPlayKey({PLAY_PRESS, 0}));
        EXPECT_EQ(byKey.refusal, c.refusal);
        EXPECT_EQ(boardView.cursorCol, col) << "the cursor stays where it is";
        EXPECT_TRUE(hostBoard.cursorShown);
        int x, y;
        // Taken before the jigsaw is prepared again. The point stays good for the click, as the
        // second preparation repeats the same cell and scroll.
        cursorSquare(&x, &y);
        EXPECT_EQ(hostBoard.cursorX, x);
        prepare();
        // The mouse presses the cell's square in its middle.
        Outcome byMouse = outcome(boardClick(x + 30, y + 30));
        expectSame(byKey, byMouse);
        expectInvariants();
    }
}

} // namespace
