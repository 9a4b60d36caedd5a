// shell_test.cpp: the key map, the commands through the shell's recorded seam, the menu's texts and states, and the windows' sizes
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "app/shell.h"
#include "app/shell_ui_host.h"
#include "board/board_ui_host.h"
#include "model/status.h"
#include "tests/native/tray_fixture.h"
#include "trays/trays.h"

namespace {

// A jigsaw in play: 40 pieces, 12 placed; tray 1 holds 20 of its 25 slots,
// tray 2 five pieces in five slots, trays 3 and 4 are empty.
struct ShellRules : ::testing::Test {
    // Zeroes the record and sets fields directly, without opening a jigsaw or a window, so these
    // tests see what the rules make of the record alone. Several tests call it again for each
    // case.
    void SetUp() override
    {
        memset(&jigsawStatus, 0, sizeof jigsawStatus);
        jigsawStatus.pieceCount = 40;
        jigsawStatus.piecesPlaced = 12;
        jigsawStatus.allowHelpPicture = 1;
        jigsawStatus.allowReset = 1;
        jigsawStatus.colourScheme = 1;
        jigsawStatus.pictureMode = 0;
        jigsawStatus.currentTray = 0;
        // The value -1 stands for Normal mode. A target from 0 up is a tray index.
        jigsawStatus.transferTarget = -1;
        jigsawStatus.selectedSlot = 3;
        // 25 slots for 20 pieces means five holes, so Compact has work in tray 1, while tray 2
        // with 5 and 5 has none.
        jigsawStatus.slotsUsed[0] = 25;
        jigsawStatus.piecesInTray[0] = 20;
        jigsawStatus.slotsUsed[1] = 5;
        jigsawStatus.piecesInTray[1] = 5;
    }
};

// Each row is a key with its modifiers, a change to the record and the command wanted, with 0 for
// none. The rows come in pairs that differ in one condition, so a failing name points at the
// condition.
TEST_F(ShellRules, KeyMapFollowsItsConditions)
{
    struct KeyCase {
        const char *what;
        int key;
        bool control, helpOpen;
        // A plain function pointer: the lambdas in the table capture nothing and work on the
        // global record. With nullptr the fixture's state is used as it stands.
        void (*setUp)();
        int command;
    };
    // Some rows settle which rule goes first. Esc closes an open help picture even when the
    // picture is not allowed. F5 needs pieces as well as holes, so four slots without a piece give
    // no command.
    const KeyCase cases[] = {
        {"Control+1", '1', true, false, nullptr, IDM_TRAY1},
        {"Control+2", '2', true, false, nullptr, IDM_TRAY2},
        {"Control+3", '3', true, false, nullptr, IDM_TRAY3},
        {"Control+4", '4', true, false, nullptr, IDM_TRAY4},
        {"Control+S", 'S', true, false, nullptr, IDM_SAVE},
        {"Control+X", 'X', true, false, nullptr, IDM_EXIT},
        {"Control+N", 'N', true, false, nullptr, IDM_NEW_JIGSAW},
        {"Control+O", 'O', true, false, nullptr, IDM_OPEN_JIGSAW},
        {"Control+O with the help picture open", 'O', true, true, nullptr, IDM_OPEN_JIGSAW},
        {"Control+5", '5', true, false, nullptr, 0},
        {"Control+A", 'A', true, false, nullptr, 0},
        {"Control+S matched on the low byte", 0x100 | 'S', true, false, nullptr, IDM_SAVE},
        {"Control+F1", KEY_F1, true, false, nullptr, 0},
        {"Control+F5", KEY_F5, true, false, nullptr, 0},
        {"Control+Esc", KEY_ESCAPE, true, false, nullptr, 0},
        {"Control+Ins", KEY_INSERT, true, true, [] { jigsawStatus.transferTarget = 2; }, 0},
        {"Control+F2 when finished", KEY_F2, true, false, [] { jigsawStatus.piecesPlaced = 40; }, 0},
        {"S alone", 'S', false, false, nullptr, 0},
        {"N alone", 'N', false, false, nullptr, 0},
        {"O alone", 'O', false, false, nullptr, 0},
        {"1 alone", '1', false, false, nullptr, 0},
        {"F1", KEY_F1, false, false, nullptr, IDM_HELP},
        {"F2 before the end", KEY_F2, false, false, nullptr, 0},
        {"F2 when finished", KEY_F2, false, false, [] { jigsawStatus.piecesPlaced = 40; }, IDM_FULLSCREEN},
        {"F5 on a tray with holes", KEY_F5, false, false, nullptr, IDM_COMPACT},
        {"F5 on a tray without holes", KEY_F5, false, false, [] { jigsawStatus.currentTray = 1; }, 0},
        {"F5 on an empty tray with slots", KEY_F5, false, false,
         [] { jigsawStatus.currentTray = 2; jigsawStatus.slotsUsed[2] = 4; }, 0},
        {"Esc with the help picture open", KEY_ESCAPE, false, true, nullptr, KEY_CLOSE_HELP},
        {"Esc with the help picture open, not allowed", KEY_ESCAPE, false, true,
         [] { jigsawStatus.allowHelpPicture = 0; }, KEY_CLOSE_HELP},
        {"Esc, help picture allowed", KEY_ESCAPE, false, false, nullptr, IDM_HELP_PICTURE},
        {"Esc, help picture not allowed", KEY_ESCAPE, false, false, [] { jigsawStatus.allowHelpPicture = 0; }, 0},
        {"Ins in Normal mode", KEY_INSERT, false, false, nullptr, 0},
        {"Ins with a target", KEY_INSERT, false, false, [] { jigsawStatus.transferTarget = 2; }, IDM_TRANSFER_ALL},
        {"Ins to the current tray", KEY_INSERT, false, false, [] { jigsawStatus.transferTarget = 0; }, 0},
        {"Ins from an empty tray", KEY_INSERT, false, false,
         [] { jigsawStatus.transferTarget = 0; jigsawStatus.currentTray = 3; }, 0},
        {"another key", 'A', false, false, nullptr, 0},
        {"F3", KEY_F1 + 2, false, false, nullptr, 0},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each row from the same record again, so that, for example, a row with 40 pieces
        // placed does not leave F2 active for the rows after it.
        SetUp();
        if (c.setUp)
            c.setUp();
        // Copied after the row's own change, so the comparison sees only what mapKey itself might
        // have written.
        JigsawStatus before = jigsawStatus;
        EXPECT_EQ(mapKey(c.key, c.control, c.helpOpen), c.command);
        EXPECT_EQ(memcmp(&before, &jigsawStatus, sizeof before), 0) << "the key map changed the record";
    }
}

// The first part checks keys against a table. The second holds the menu item, its neighbour and
// the key against each other for each pair of current tray and target.
TEST_F(ShellRules, HShowsWhereAPieceGoesAndShiftInsTransfersTheEdgePieces)
{
    struct KeyCase {
        const char *what;
        int key;
        // Shift matters for Ins alone among these rows: H and F5 give the same command with it as
        // without it.
        bool control, shift;
        int target; // the transfer target
        int command;
    } cases[] = {
        {"H", KEY_H, false, false, -1, IDM_SHOW_WHERE},
        {"Shift+H", KEY_H, false, true, -1, IDM_SHOW_WHERE},
        {"Control+H", KEY_H, true, false, -1, 0},
        {"Shift+Ins with a target", KEY_INSERT, false, true, 2, IDM_TRANSFER_EDGES},
        {"Ins with a target", KEY_INSERT, false, false, 2, IDM_TRANSFER_ALL},
        {"Shift+Ins in Normal mode", KEY_INSERT, false, true, -1, 0},
        {"Shift+Ins to the current tray", KEY_INSERT, false, true, 0, 0},
        {"Control+Shift+Ins", KEY_INSERT, true, true, 2, 0},
        {"Shift+F5 is still F5", KEY_F5, false, true, -1, IDM_COMPACT},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        jigsawStatus.transferTarget = c.target;
        // The other test leaves out the last argument, shift. Here it is passed in each row, also
        // when it is false.
        EXPECT_EQ(mapKey(c.key, c.control, false, c.shift), c.command);
    }
    // The edge pieces' item follows the condition of Transfer all pieces.
    for (int current = 0; current < TRAY_COUNT; current++)
        for (int target = -1; target < TRAY_COUNT; target++) {
            SCOPED_TRACE(testing::Message() << "tray " << current << " to " << target);
            // Trays 0 and 1 hold pieces, 2 and 3 are empty, and the target runs from -1, so the
            // pairs cover no target, the same tray, an empty source and a real transfer.
            jigsawStatus.currentTray = current;
            jigsawStatus.transferTarget = target;
            ItemState edges = trayMenuItemState(IDM_TRANSFER_EDGES), all = trayMenuItemState(IDM_TRANSFER_ALL);
            EXPECT_EQ(edges.enabled, all.enabled);
            EXPECT_FALSE(edges.checked);
            // The key gives a command exactly when the menu item is enabled, so the key and the
            // menu cannot come to differ.
            EXPECT_EQ(mapKey(KEY_INSERT, false, false, true) != 0, all.enabled);
        }
    EXPECT_TRUE(builtItemState(IDM_SHOW_WHERE).enabled);
}

// Puts damaged values into the record, as a loaded file might bring, and checks what
// settleViewFields leaves in each field.
TEST_F(ShellRules, ALoadedRecordsViewFieldsAreBroughtIntoRange)
{
    // Each field is settled by itself. In the row 3, 1 the scheme falls back to 2 while the valid
    // mode 1 stays. A scheme out of range becomes 2, a mode out of range becomes 0, on either side
    // of the range.
    struct { int scheme, mode; int wantScheme, wantMode; } cases[] = {
        {0, 0, 0, 0}, {2, 2, 2, 2}, {1, 1, 1, 1}, {7, 5, 2, 0}, {-1, -3, 2, 0}, {3, 1, 2, 1},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "scheme " << c.scheme << ", mode " << c.mode);
        jigsawStatus.colourScheme = c.scheme;
        jigsawStatus.pictureMode = c.mode;
        jigsawStatus.selectedSlot = 9;
        // The top rows return to 0 whatever they held: the plausible 3 goes as well as the extreme
        // values, so nothing is kept by a range check.
        const int32_t damagedRows[TRAY_COUNT] = {3, INT32_MAX, -5, INT32_MIN};
        memcpy(jigsawStatus.topRow, damagedRows, sizeof damagedRows);
        settleViewFields();
        EXPECT_EQ(jigsawStatus.colourScheme, c.wantScheme);
        EXPECT_EQ(jigsawStatus.pictureMode, c.wantMode);
        EXPECT_EQ(jigsawStatus.selectedSlot, -1);
        for (int t = 0; t < TRAY_COUNT; t++)
            EXPECT_EQ(jigsawStatus.topRow[t], 0) << "tray " << t;
    }
}

TEST_F(ShellRules, TrayEntriesShowTheirPieceCounts)
{
    // The current tray stays enabled and checked although it is empty, whereas tray 4, empty and
    // not current, is greyed. The count is left out of the text for both.
    jigsawStatus.currentTray = 2; // an empty current tray
    const struct { int tray; const char *text; bool enabled, checked; } cases[] = {
        {0, "  Tray[1] (20pcs)  \tCtrl+1", true, false},
        {1, "  Tray[2] (5pcs)  \tCtrl+2", true, false},
        {2, "  Tray[3]  \tCtrl+3", true, true},
        {3, "  Tray[4]  \tCtrl+4", false, false},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.tray);
        // One more than the capacity that is passed on, which leaves room for the closing NUL.
        char text[MENU_TEXT_CAPACITY + 1];
        trayEntryText(c.tray, text, MENU_TEXT_CAPACITY);
        EXPECT_STREQ(text, c.text);
        // Relies on the tray commands being numbered one after another, so that the first one plus
        // the tray index is the tray's command.
        ItemState state = trayMenuItemState(IDM_TRAY1 + c.tray);
        EXPECT_EQ(state.enabled, c.enabled);
        EXPECT_EQ(state.checked, c.checked);
    }
}

TEST_F(ShellRules, TrayMenuStatesFollowTheTrays)
{
    // The last three fields are the wanted states: Compact enabled, Transfer all enabled, and the
    // one mode entry that bears the check.
    struct { const char *what; void (*setUp)(); bool compact, transferAll; int checkedMode; } cases[] = {
        {"holes in tray 1, Normal", nullptr, true, false, IDM_TRANSFER_NORMAL},
        {"tray 2 without holes, to tray 1", [] { jigsawStatus.currentTray = 1; jigsawStatus.transferTarget = 0; },
         false, true, IDM_TRANSFER_TO1},
        {"to the current tray", [] { jigsawStatus.transferTarget = 0; }, true, false, IDM_TRANSFER_TO1},
        {"an empty tray 4, to tray 1", [] { jigsawStatus.currentTray = 3; jigsawStatus.transferTarget = 0; },
         false, false, IDM_TRANSFER_TO1},
        {"tray 1 to tray 4", [] { jigsawStatus.transferTarget = 3; }, true, true, IDM_TRANSFER_TO4},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the record, because the cases change the current tray and the target and would
        // otherwise build on each other.
        SetUp();
        if (c.setUp)
            c.setUp();
        EXPECT_EQ(trayMenuItemState(IDM_COMPACT).enabled, c.compact);
        EXPECT_EQ(trayMenuItemState(IDM_TRANSFER_ALL).enabled, c.transferAll);
        // Runs over the five mode entries, whose numbers are consecutive. Exactly one is checked,
        // and each stays enabled, even the one that names the current tray, where Transfer all
        // itself is greyed.
        for (int id = IDM_TRANSFER_NORMAL; id <= IDM_TRANSFER_TO4; id++) {
            EXPECT_EQ(trayMenuItemState(id).checked, id == c.checkedMode) << id;
            EXPECT_TRUE(trayMenuItemState(id).enabled) << id;
        }
    }
}

// Checks the states that items have when a menu bar is built, read through builtItemState. The
// Tray menu's changing states are checked through trayMenuItemState instead.
TEST_F(ShellRules, ANewMenuBarGreysWhatTheJigsawDoesNotAllow)
{
    struct { const char *what; int reset, help, scheme, mode, audio; } cases[] = {
        {"everything allowed", 1, 1, 1, 0, 0},
        {"no reset, no help picture, audio", 0, 0, 2, 2, 1},
        {"a picture mode out of range checks nothing", 1, 1, 0, 9, 0},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        jigsawStatus.allowReset = c.reset;
        jigsawStatus.allowHelpPicture = c.help;
        jigsawStatus.colourScheme = c.scheme;
        jigsawStatus.pictureMode = c.mode;
        jigsawStatus.audioFeedback = c.audio;
        EXPECT_EQ(builtItemState(IDM_RESET).enabled, c.reset != 0);
        EXPECT_EQ(builtItemState(IDM_HELP_PICTURE).enabled, c.help != 0);
        // Copy picture and the full-screen picture start out greyed in each case, whatever the
        // record allows.
        EXPECT_FALSE(builtItemState(IDM_COPY_PICTURE).enabled);
        EXPECT_FALSE(builtItemState(IDM_FULLSCREEN).enabled);
        EXPECT_EQ(builtItemState(IDM_AUDIO).checked, c.audio != 0);
        // The three picture modes and the three schemes form one run of numbers, so a single loop
        // covers both groups.
        for (int id = IDM_PICMODE_BLANK; id <= IDM_SCHEME_DARK; id++) {
            // An item is checked when its distance from the first of its group equals the stored
            // value. With mode 9 no distance fits, so that group has no check, while scheme 0
            // still checks the light one.
            bool want = id <= IDM_PICMODE_OUTLINE ? id - IDM_PICMODE_BLANK == c.mode : id - IDM_SCHEME_LIGHT == c.scheme;
            EXPECT_EQ(builtItemState(id).checked, want) << id;
        }
        for (int id : {IDM_SAVE, IDM_EXIT, IDM_HELP, IDM_ABOUT})
            EXPECT_TRUE(builtItemState(id).enabled) << id;
    }
}

TEST_F(ShellRules, MenuBarHoldsEveryCommandOnce)
{
    // Counts appearances by command number. The array ends at IDM_TRANSFER_EDGES, so a command
    // with a higher number needs a larger array here.
    int seen[IDM_TRANSFER_EDGES + 1] = {};
    int lastMenu = 0;
    for (int i = 0; i < menuItemCount; i++) {
        const MenuItem &item = menuItems[i];
        // Menu numbers may repeat or rise along the list but not fall, so the items of one menu
        // stand together.
        EXPECT_GE(item.menu, lastMenu) << "menus are listed in order";
        lastMenu = item.menu;
        if (item.kind == ITEM_COMMAND) {
            // These two assertions end the test before the number is used as an index, since a
            // wrong number would write outside the array.
            ASSERT_TRUE(isCommand(item.id)) << item.id;
            ASSERT_LE(item.id, IDM_TRANSFER_EDGES);
            seen[item.id]++;
        }
    }
    // Goes through the numbers between the commands too: those must be counted 0 times and a
    // command exactly once, which finds missing entries as well as doubled ones.
    for (int id = 0; id <= IDM_TRANSFER_EDGES; id++)
        EXPECT_EQ(seen[id], isCommand(id) ? 1 : 0) << id;
    // The File menu opens with the two commands of another jigsaw.
    EXPECT_EQ(menuItems[0].id, IDM_NEW_JIGSAW);
    // The part after the tab is the key shown beside the entry. It has to agree with the key map,
    // where Control+N gives this command.
    EXPECT_STREQ(menuItems[0].text, "&New jigsaw...\tCtrl+N");
    EXPECT_EQ(menuItems[1].id, IDM_OPEN_JIGSAW);
    EXPECT_STREQ(menuItems[1].text, "&Open jigsaw...\tCtrl+O");
    EXPECT_EQ(menuItems[2].id, IDM_SAVE);
}

TEST_F(ShellRules, PictureWindowTitleShowsTheProgress)
{
    // 79 characters, the longest title that leaves room for its NUL in the field.
    const std::string longest(TITLE_LENGTH - 1, 'x');
    struct { const char *title; int pieces, placed; std::string text; } cases[] = {
        {"Harbour at dawn", 391, 0, "ZKV: Harbour at dawn   (391 pieces, 0 placed)"},
        {"Harbour at dawn", 391, 23, "ZKV: Harbour at dawn   (391 pieces, 23 placed)"},
        {"Harbour at dawn", 391, 390, "ZKV: Harbour at dawn   (391 pieces, 390 placed)"},
        {"Harbour at dawn", 391, 391, "ZKV: Harbour at dawn   (391 pieces, complete)"},
        {"", 4, 1, "ZKV: <untitled>   (4 pieces, 1 placed)"},
        {longest.c_str(), 54, 23, "ZKV: " + longest + "   (54 pieces, 23 placed)"},
        {longest.c_str(), 54, 54, "ZKV: " + longest + "   (54 pieces, complete)"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.text);
        // The longest title fills the field exactly, with its NUL as the last of the 80
        // characters.
        strcpy(jigsawStatus.title, c.title);
        jigsawStatus.pieceCount = c.pieces;
        jigsawStatus.piecesPlaced = c.placed;
        // Has to hold the prefix, the longest title and the progress. With 54 pieces and 23 placed
        // that is 5 + 79 + 25 = 109 characters.
        char text[MENU_TEXT_CAPACITY + 1];
        pictureWindowTitle(text, MENU_TEXT_CAPACITY);
        EXPECT_EQ(std::string(text), c.text);
    }
    // A title field of 80 characters without its NUL is cut at 79 as well,
    // and the progress still follows it.
    memset(jigsawStatus.title, 'a', TITLE_LENGTH);
    // No byte of this value is zero, so a read of the title that ran on into this field would not
    // find an end there, and the text would come out wrong.
    jigsawStatus.colourScheme = 0x41414141;
    jigsawStatus.pieceCount = 4;
    jigsawStatus.piecesPlaced = 2;
    char text[MENU_TEXT_CAPACITY + 1];
    pictureWindowTitle(text, MENU_TEXT_CAPACITY);
    EXPECT_EQ(std::string(text), "ZKV: " + std::string(TITLE_LENGTH - 1, 'a') + "   (4 pieces, 2 placed)");
}

// The column is left + (right - left) * 3 / 5, rounded down. For 100 to 1124 the width 1024 gives
// 614.4, so 614, and with the left edge 714.
TEST(WindowPlaces, WorkAreaSplitsAtThreeFifths)
{
    struct { int left, right, x; } cases[] = {{0, 1000, 600}, {0, 1280, 768}, {100, 1124, 714}, {0, 1023, 613}};
    for (auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ".." << c.right);
        EXPECT_EQ(splitColumn(c.left, c.right), c.x);
    }
}

// The limit is a sixth of right + bottom: (1024 + 738) / 6 gives 293. A picture whose mean of
// width and height is above it is scaled by limit / mean, so 600 x 400 becomes 600 * 293 / 500 =
// 351 by 234.
TEST(WindowPlaces, HelpPictureKeepsTheProportionsWithinTheLimit)
{
    const FrameMetrics metrics = {3, 3, 19, 17};
    // In the last row the mean is 1905 and the limit 379, so 3750 x 60 becomes 746 x 11. It is the
    // mean that is limited, so a very wide picture may stay far wider than the limit.
    struct { int width, height, right, bottom, clientW, clientH; } cases[] = {
        {600, 400, 1024, 738, 351, 234}, // limit 293, mean 500
        {200, 100, 1024, 738, 200, 100}, // smaller than the limit: kept
        {293, 293, 1024, 738, 293, 293}, // at the limit: kept
        {3750, 60, 1280, 994, 746, 11},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        jigsawStatus.pictureWidth = c.width;
        jigsawStatus.pictureHeight = c.height;
        WindowBox box = helpWindowBox(0, 0, c.right, c.bottom, metrics);
        // The box is the outer window, so it adds the frame's 3 pixels on both sides to the
        // picture's width.
        EXPECT_EQ(box.width, c.clientW + 6);
        // The height adds the same frame above and below, and the 19 of the metrics once.
        EXPECT_EQ(box.height, c.clientH + 19 + 6);
        // Leaves 17 from the metrics and 4 more free at the right edge. The first case gives 1024
        // - 357 - 21 = 646.
        EXPECT_EQ(box.x, c.right - box.width - 17 - 4);
        // The window stands right on the bottom edge: 738 - 259 = 479 in the first case.
        EXPECT_EQ(box.y, c.bottom - box.height);
    }
}

// Each case opens the window, may move it, and opens it again, and the second opening shows what
// was remembered. The size comes from the computed box both times.
TEST(WindowPlaces, TheHelpPictureOpensWhereThePlayerLastPutIt)
{
    const WindowBox computed = {800, 500, 200, 150};
    // A remembered place is pulled back until the whole window fits the work area from (0, 10) to
    // (1024, 738). With 200 x 150 the furthest corner is 1024 - 200 = 824 and 738 - 150 = 588.
    struct { const char *what; bool moved; int x, y, wantX, wantY; } cases[] = {
        {"never moved: its own place", false, 0, 0, 800, 500},
        {"moved", true, 100, 40, 100, 40},
        {"moved partly off the work area's right and bottom", true, 900, 650, 824, 588},
        {"moved partly off its left and top", true, -30, 5, 0, 10},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The remembered place is a global, so it is cleared before each case.
        helpPictureView = HelpPictureView();
        // This opening has to come before the move, because a move is judged against the place
        // where the window was opened.
        WindowBox opened = keptHelpWindowBox(computed, 0, 10, 1024, 738);
        if (c.moved)
            helpWindowMoved(c.x, c.y);
        WindowBox box = keptHelpWindowBox(computed, 0, 10, 1024, 738);
        EXPECT_EQ(box.x, c.wantX);
        EXPECT_EQ(box.y, c.wantY);
        EXPECT_EQ(box.width, computed.width);
        EXPECT_EQ(box.height, computed.height);
        EXPECT_EQ(opened.x, 800) << "the first opening is at its own place";
    }
    // Being opened at a place is no move of the player's; a later move is.
    helpPictureView = HelpPictureView();
    WindowBox opened = keptHelpWindowBox(computed, 0, 10, 1024, 738);
    // Reports the very place of the opening, as a window does when it first appears. It must not
    // count, or the computed place would be frozen from then on.
    helpWindowMoved(opened.x, opened.y);
    EXPECT_FALSE(helpPictureView.moved);
    helpWindowMoved(300, 200);
    // The last of several moves is the one that is kept, so the next opening is at 310 and not at
    // 300.
    helpWindowMoved(310, 220);
    EXPECT_EQ(keptHelpWindowBox(computed, 0, 10, 1024, 738).x, 310);
    helpWindowMoved(310, 220); // opened there now: stays
    EXPECT_EQ(helpPictureView.x, 310);
    // Clears the global, so no later test starts with a remembered place.
    helpPictureView = HelpPictureView();
}

// A jigsaw in play in recorded windows: 30 pieces in tray 1, its slot 3
// selected, Normal transfer, the medium scheme and the blank picture mode.
struct ShellCommands : TrayTest {
    // Opens a real jigsaw in recorded windows and then sets the fields directly. The shell's
    // record is cleared after the opening, so the list of calls starts empty for each command.
    void SetUp() override
    {
        TrayTest::SetUp();
        // The same picture of 6 x 5 cells, with a tray of 200 x 120 in squares of 40: five columns
        // and three whole rows.
        open(300, 250, 50, 40, 200, 120);
        hostResetBoard();
        hostResetShell();
        jigsawStatus.selectedSlot = 3;
        jigsawStatus.transferTarget = -1;
        jigsawStatus.colourScheme = 1;
        jigsawStatus.pictureMode = 0;
        jigsawStatus.audioFeedback = 0;
    }
    // The fields that commands change.
    struct Fields {
        int currentTray, transferTarget, pictureMode, colourScheme, audioFeedback, selectedSlot;
        // Comparing bytes works because the members are six ints with no gaps between them. A
        // member of another size could bring in padding and make equal values differ.
        bool operator==(const Fields &o) const { return memcmp(this, &o, sizeof o) == 0; }
    };
    static Fields fields()
    {
        const JigsawStatus &js = jigsawStatus;
        return {js.currentTray, js.transferTarget, js.pictureMode, js.colourScheme, js.audioFeedback, js.selectedSlot};
    }
};

// Stands in the namespace of the fixture, where the test library finds it by argument lookup and
// prints the fields in a failure instead of raw bytes.
std::ostream &operator<<(std::ostream &out, const ShellCommands::Fields &f)
{
    return out << "tray " << f.currentTray << ", target " << f.transferTarget << ", mode " << f.pictureMode
               << ", scheme " << f.colourScheme << ", audio " << f.audioFeedback << ", selected " << f.selectedSlot;
}

// Each case runs one command on a newly opened jigsaw and checks its calls, in their exact order,
// together with the record and the repaints.
TEST_F(ShellCommands, CommandsChangeTheRecordCallTheRulesAndReachTheWindowsThroughTheSeam)
{
    // The seam calls include what the rules tell the shell: giving up the
    // selected slot hides its ghost (selectionChanged).
    // What a command did besides its seam calls: the tray window's full
    // repaints, whether its title was set, and the board's fits.
    struct Effects {
        // Counts full repaints of the tray window. A change of the transfer mode sets its title
        // but needs no repaint, while a change of tray does both.
        int repaints;
        bool titled;
        int fits;
    };
    struct CommandCase {
        const char *what;
        void (*setUp)();
        int id;
        // Turns the fields from before the command into the ones wanted after it; nullptr means
        // the command must leave them alone.
        void (*expect)(Fields &);
        // The calls joined in order, each followed by a space, so the last one ends in a space
        // too. An empty string demands that no call was made.
        std::string calls;
        Effects effects;
    };
    const CommandCase cases[] = {
        {"Control+1 on tray 1", nullptr, IDM_TRAY1, nullptr, "", {0, false, 0}},
        {"tray 2", nullptr, IDM_TRAY2, [](Fields &f) { f.currentTray = 1; f.selectedSlot = -1; }, "traysChanged selectionChanged ",
         {1, true, 0}},
        {"tray 3 from a transfer mode goes back to Normal", [] { jigsawStatus.transferTarget = 1; }, IDM_TRAY3,
         [](Fields &f) { f.currentTray = 2; f.transferTarget = -1; f.selectedSlot = -1; },
         "traysChanged selectionChanged traysChanged ", {1, true, 0}},
        {"transfer to tray 2", nullptr, IDM_TRANSFER_TO2, [](Fields &f) { f.transferTarget = 1; f.selectedSlot = -1; },
         "traysChanged selectionChanged ", {0, true, 0}},
        {"transfer to tray 1 from tray 1 is still a mode", nullptr, IDM_TRANSFER_TO1,
         [](Fields &f) { f.transferTarget = 0; f.selectedSlot = -1; }, "traysChanged selectionChanged ", {0, true, 0}},
        {"Normal again", nullptr, IDM_TRANSFER_NORMAL, nullptr, "", {0, false, 0}},
        {"transfer to tray 4 again", [] { jigsawStatus.transferTarget = 3; }, IDM_TRANSFER_TO4, nullptr, "",
         {0, false, 0}},
        {"back to Normal", [] { jigsawStatus.transferTarget = 3; }, IDM_TRANSFER_NORMAL,
         [](Fields &f) { f.transferTarget = -1; f.selectedSlot = -1; }, "traysChanged selectionChanged ", {0, true, 0}},
        // The Mode menu's checks live in its popup: the menu bar is not drawn again.
        {"picture mode outline", nullptr, IDM_PICMODE_OUTLINE, [](Fields &f) { f.pictureMode = 2; },
         "uncheck(116) check(118) ", {0, false, 1}},
        {"picture mode blank again", nullptr, IDM_PICMODE_BLANK, nullptr, "", {0, false, 0}},
        {"scheme dark", nullptr, IDM_SCHEME_DARK, [](Fields &f) { f.colourScheme = 2; },
         "uncheck(120) check(121) ", {1, false, 1}},
        {"scheme medium again", nullptr, IDM_SCHEME_MEDIUM, nullptr, "", {0, false, 0}},
        {"audio on", nullptr, IDM_AUDIO, [](Fields &f) { f.audioFeedback = 1; }, "check(122) ", {0, false, 0}},
        {"audio off", [] { jigsawStatus.audioFeedback = 1; }, IDM_AUDIO, [](Fields &f) { f.audioFeedback = 0; },
         "uncheck(122) ", {0, false, 0}},
        {"save", nullptr, IDM_SAVE, nullptr, "save ", {0, false, 0}},
        {"reset", nullptr, IDM_RESET, nullptr, "reset ", {0, false, 0}},
        {"copy picture", nullptr, IDM_COPY_PICTURE, nullptr, "copy ", {0, false, 0}},
        {"full-screen picture", nullptr, IDM_FULLSCREEN, nullptr, "complete ", {0, false, 0}},
        {"exit", nullptr, IDM_EXIT, nullptr, "quit ", {0, false, 0}},
        {"help", nullptr, IDM_HELP, nullptr, "help ", {0, false, 0}},
        {"help picture", nullptr, IDM_HELP_PICTURE, nullptr, "helpPicture ", {0, false, 0}},
        {"about", nullptr, IDM_ABOUT, nullptr, "about ", {0, false, 0}},
        {"new jigsaw", nullptr, IDM_NEW_JIGSAW, nullptr, "newJigsaw ", {0, false, 0}},
        {"open jigsaw", nullptr, IDM_OPEN_JIGSAW, nullptr, "openJigsaw ", {0, false, 0}},
        {"where it goes", nullptr, IDM_SHOW_WHERE, nullptr, "refusal(0) ", {0, false, 0}},
        {"where it goes, nothing selected", [] { jigsawStatus.selectedSlot = -1; }, IDM_SHOW_WHERE, nullptr,
         "refusal(1) ", {0, false, 0}},
    };
    for (const CommandCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The runner has already set the fixture up once, so it is taken down before it is set up
        // again and each case gets its own jigsaw.
        TearDown();
        SetUp();
        if (c.setUp)
            c.setUp();
        // Read after the case's own preparation, since that may already have changed a target or a
        // flag.
        Fields expected = fields();
        if (c.expect)
            c.expect(expected);
        // True means that the number is a command, not that something changed: choosing the tray
        // or mode already in force returns true as well.
        EXPECT_TRUE(doCommand(c.id));
        EXPECT_EQ(hostShell.calls, c.calls);
        EXPECT_EQ(fields(), expected);
        EXPECT_EQ(hostTray.repaints, c.effects.repaints);
        // The recorded title is empty after the set-up, so a first character is enough to show
        // that it was set.
        EXPECT_EQ(hostTray.title[0] != 0, c.effects.titled);
        // The board's fit is seen through its invalidation, as the recorded window counts those.
        EXPECT_EQ(hostBoard.invalidations, c.effects.fits);
        expectInvariants();
    }
}

TEST_F(ShellCommands, CompactAndTransferAllWorkOnTheCurrentTray)
{
    // Two holes that do not touch, so the compaction has to close separate gaps.
    punchHole(5);
    punchHole(9);
    ASSERT_TRUE(doCommand(IDM_COMPACT));
    // The compaction gives up the selection, whose ghost goes.
    EXPECT_EQ(hostShell.calls, "selectionChanged traysChanged ");
    // With the holes gone the used slots and the pieces are equal in number, and the loop below
    // checks the slots one by one.
    EXPECT_EQ(jigsawStatus.slotsUsed[0], jigsawStatus.piecesInTray[0]);
    for (int piece : pieces(0))
        EXPECT_NE(piece, HOLE);
    expectInvariants();

    // Drops the calls of the compaction, so the next comparison covers the transfer alone.
    hostResetShell();
    jigsawStatus.transferTarget = 2;
    // The count is taken before the transfer empties the tray, to be found again in the target
    // tray.
    int held = jigsawStatus.piecesInTray[0];
    ASSERT_TRUE(doCommand(IDM_TRANSFER_ALL));
    // The tray rules bring the Tray menu in line themselves.
    EXPECT_EQ(hostShell.calls, "traysChanged ");
    EXPECT_EQ(jigsawStatus.piecesInTray[0], 0);
    EXPECT_EQ(jigsawStatus.piecesInTray[2], held);
    expectInvariants();
}

TEST_F(ShellCommands, TransferEdgePiecesMovesTheCurrentTraysEdgePieces)
{
    jigsawStatus.transferTarget = 3;
    int held = jigsawStatus.piecesInTray[0];
    ASSERT_TRUE(doCommand(IDM_TRANSFER_EDGES));
    EXPECT_EQ(hostShell.calls, "traysChanged ");
    // Of the 6 x 5 cells the inner 4 x 3 = 12 are no edge, which leaves 30 - 12 = 18.
    EXPECT_EQ(jigsawStatus.piecesInTray[3], 18); // the border of 6 x 5
    EXPECT_EQ(jigsawStatus.piecesInTray[0], held - 18);
    // A piece's number tells its cell in the picture, so the number alone decides whether the
    // piece belongs to the border.
    for (int piece : pieces(3))
        EXPECT_TRUE(isEdgeCell(piece, 6, 5)) << piece;
    expectInvariants();
}

TEST_F(ShellCommands, NumbersOutsideTheCommandsAreNotCommands)
{
    JigsawStatus before = jigsawStatus;
    // Takes in 0, negative numbers and gaps between the commands. The last two have a valid
    // command in their low word and must still be turned down, so the number may not be cut to 16
    // bits first.
    for (int id : {0, 99, 126, 129, 134, 1, -1, 0x10000 + IDM_SAVE, 0x10000 + IDM_NEW_JIGSAW}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(doCommand(id));
    }
    EXPECT_EQ(hostShell.calls, "");
    // The record has to stay as it was byte for byte, so a number that is turned down leaves no
    // trace.
    EXPECT_EQ(memcmp(&before, &jigsawStatus, sizeof before), 0);
}

// Without a jigsaw the numbers are still recognised as commands and return true, but apart from
// help and about they have no effect.
TEST_F(ShellCommands, BeforeAJigsawIsOpenOnlyHelpAndAboutAct)
{
    jigsawOpen = false;
    JigsawStatus before = jigsawStatus;
    for (int id = IDM_SAVE; id <= IDM_ABOUT; id++)
        EXPECT_TRUE(doCommand(id)) << id;
    // New and Open lie outside the run of numbers above and are tried separately. They too make no
    // call in this state.
    for (int id : {IDM_NEW_JIGSAW, IDM_OPEN_JIGSAW})
        EXPECT_TRUE(doCommand(id)) << id;
    EXPECT_EQ(hostShell.calls, "help about ");
    EXPECT_EQ(memcmp(&before, &jigsawStatus, sizeof before), 0);
}

} // namespace

// A notch is 120. The new turn is added to what was left over, whole notches are taken out toward
// zero and the rest waits: 40 + 40 + 50 = 130 gives one notch and leaves 10.
TEST(MouseWheel, PartsOfANotchWaitForTheNextTurnOverTheSameWindow)
{
    struct Turn {
        int delta;
        bool overBoard;
        // The value returned for this turn and what remains stored after it. Both take the sign of
        // the turning, so -130 gives -1 and leaves -10.
        int notches, unspent;
    };
    // A turn the other way is set off against the rest: 100 - 30 - 150 leaves -80 and no notch.
    // Over another window the rest is dropped, so 100 over the tray and then 30 over the board
    // leave 30, not a notch.
    const struct {
        const char *what;
        std::vector<Turn> turns;
    } cases[] = {
        {"whole notches", {{120, false, 1, 0}, {-360, false, -3, 0}}},
        {"parts add up to a notch", {{40, true, 0, 40}, {40, true, 0, 80}, {50, true, 1, 10}}},
        {"a part the other way takes back", {{100, false, 0, 100}, {-30, false, 0, 70}, {-150, false, 0, -80}}},
        {"parts toward the player", {{-100, false, 0, -100}, {-30, false, -1, -10}}},
        {"another window starts afresh", {{100, false, 0, 100}, {30, true, 0, 30}, {100, false, 0, 100}}},
        {"a notch and a part", {{250, true, 2, 10}, {-130, true, -1, 0}}},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Zeroed for each case and then kept through its turns, because each turn builds on the
        // rest of the one before.
        WheelState wheel = {};
        for (const Turn &t : c.turns) {
            EXPECT_EQ(wheelNotches(&wheel, t.delta, t.overBoard), t.notches);
            EXPECT_EQ(wheel.unspent, t.unspent);
        }
    }
}
