// feedback_test.cpp: message boxes, internal errors, the squeak resource, the busy cursor, centring and the reason of a refusal
#include <gtest/gtest.h>

#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "app/keys_win32.h"
#include "messages/feedback_win32.h"
#include "messages/squeak_win32.h"
#include "tests/win32/harness.h"
#include "tests/win32/imaging_fixture.h"
#include "texts/format.h"
#include "texts/refusals.h"
#include "winbase/status_win32.h"

namespace {

// Tests what the program tells its user: message boxes, the sound resource, the busy cursor,
// window centring and the balloon that gives the reason of a refusal. The tests read from
// seenBoxes() what each box showed and set answers with answerBoxes(). The Boxes fixture clears
// that record and fatalError around each test and makes a tray window, which a fatal error closes
// once messages are pumped, so such tests make a new one. The balloon tests move the real cursor,
// pump messages so that the windows catch up, and put the cursor back.
struct Boxes : ::testing::Test {
    void SetUp() override
    {
        fatalError = false;
        clearBoxes();
        makeTrayWindow();
    }
    void TearDown() override
    {
        // fatalError stays set after an internal error and turns later error boxes into fatal
        // ones, so it mustn't reach the next test.
        fatalError = false;
        clearBoxes();
    }
};

TEST_F(Boxes, ErrorsShowTheirTextWithTheArgumentInPlace)
{
    struct { int number; const char *argument; const char *text; } cases[] = {
        {MSG_IMAGE_TOO_SMALL, "50", "Image is too small (minimum side length is 50 pixels)"},
        {MSG_IMAGE_TOO_LARGE, "3750", "Image is too large (maximum side length is 3750 pixels)"},
        {MSG_NO_IMAGE, "", "No image found in clipboard"},
        {MSG_TRAY_FULL, nullptr, "Insufficient space in tray[] for transferred piece(s)"},
        {MSG_NOT_JIGSAW_FILE, "C:\\SAVED.ZKV", "File C:\\SAVED.ZKV is not a jigsaw data file, or is corrupt"},
        {MSG_NO_MEMORY, nullptr, "Insufficient memory"},
    };
    for (auto c : cases) {
        // The record is emptied for each case; otherwise the check for exactly one box would fail
        // from the second case on.
        clearBoxes();
        showError(mainWindow, c.number, c.argument);
        ASSERT_EQ(seenBoxes().size(), 1u) << c.text;
        const SeenBox &box = seenBoxes()[0];
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.icon, ICON_WARNING);
        EXPECT_TRUE(box.hasOk);
        EXPECT_FALSE(box.hasCancel);
        EXPECT_EQ(box.owner, mainWindow);
    }
    EXPECT_FALSE(trayWindowDestroyed());
}

TEST_F(Boxes, ALongMessageIsCutAt200Characters)
{
    // The fixed text is 40 characters long, so of the 340 in the whole message the cut at 200
    // leaves 160 Ns.
    std::string name(300, 'N');
    showError(mainWindow, MSG_SAVE_FAILED, name.c_str());
    ASSERT_EQ(seenBoxes().size(), 1u);
    std::string expected = ("Unable to save current jigsaw status to " + name).substr(0, 200);
    EXPECT_EQ(seenBoxes()[0].text, expected);
}

TEST_F(Boxes, AnInternalErrorIsFatalAndClosesTheTrayWindow)
{
    reportInternalError(mainWindow, "Attempt to rotate non-square piece");
    ASSERT_EQ(seenBoxes().size(), 1u);
    EXPECT_EQ(seenBoxes()[0].text, "Fatal internal error in <Attempt to rotate non-square piece>");
    EXPECT_EQ(seenBoxes()[0].caption, "Fatal error");
    EXPECT_EQ(seenBoxes()[0].icon, ICON_ERROR);
    EXPECT_TRUE(fatalError);
    // The tray window closes once control is back in a message loop.
    EXPECT_FALSE(trayWindowDestroyed());
    pumpMessages();
    EXPECT_TRUE(trayWindowDestroyed());

    // From then on every error box is a fatal one and closes the tray window.
    makeTrayWindow();
    // The record isn't cleared here, so this box is entry 1. It keeps its own text, without the
    // internal-error wording, but takes the fatal caption because fatalError is still set.
    showError(mainWindow, MSG_COPY_FAILED, "");
    ASSERT_EQ(seenBoxes().size(), 2u);
    EXPECT_EQ(seenBoxes()[1].caption, "Fatal error");
    EXPECT_EQ(seenBoxes()[1].text, "Unable to copy image to clipboard");
    pumpMessages();
    EXPECT_TRUE(trayWindowDestroyed());
    makeTrayWindow();
}

TEST_F(Boxes, AFormatWithoutItsBufferReportsIoIo)
{
    // No output buffer has been set up for this call, so formatText reports an internal error.
    formatText("%i", 5);
    ASSERT_EQ(seenBoxes().size(), 1u);
    EXPECT_EQ(seenBoxes()[0].text, "Fatal internal error in <io_io>");
    pumpMessages();
    EXPECT_TRUE(trayWindowDestroyed());
    makeTrayWindow();
}

TEST_F(Boxes, QueriesAreTrueOnlyForOk)
{
    const char *question = "Are you sure you want to abandon your current jigsaw?";
    // Escape and the close button count as a no, just like Cancel. The first and last cases differ
    // only in the default button, which must not change the answer.
    struct { int how; bool okIsDefault; bool result; } cases[] = {
        {IDOK, false, true}, {IDCANCEL, false, false}, {BOX_ESCAPE, false, false},
        {BOX_CLOSE, false, false}, {IDOK, true, true},
    };
    for (auto c : cases) {
        clearBoxes();
        // askQuery returns only once its box is answered, so the answer is set before the call.
        answerBoxes({c.how});
        EXPECT_EQ(askQuery(mainWindow, question, c.okIsDefault), c.result) << c.how;
        ASSERT_EQ(seenBoxes().size(), 1u);
        const SeenBox &box = seenBoxes()[0];
        EXPECT_EQ(box.caption, "Query");
        EXPECT_EQ(box.text, question);
        EXPECT_EQ(box.icon, ICON_QUESTION);
        EXPECT_TRUE(box.hasOk && box.hasCancel);
        EXPECT_EQ(box.defaultButton, c.okIsDefault ? IDOK : IDCANCEL);
    }
}

TEST_F(Boxes, ConfirmationsHaveOneButton)
{
    showConfirm(mainWindow, "Current jigsaw status saved");
    ASSERT_EQ(seenBoxes().size(), 1u);
    const SeenBox &box = seenBoxes()[0];
    EXPECT_EQ(box.caption, "Confirm");
    EXPECT_EQ(box.text, "Current jigsaw status saved");
    EXPECT_EQ(box.icon, ICON_INFORMATION);
    EXPECT_TRUE(box.hasOk);
    EXPECT_FALSE(box.hasCancel);
}

TEST(Squeak, TheResourceIsAShortUnsignedMonoWave)
{
    DWORD size = 0;
    const uint8_t *wave = (const uint8_t *)findSqueak(GetModuleHandleA(nullptr), &size);
    ASSERT_NE(wave, nullptr);
    // A 44-byte header comes before 685 data bytes, and RIFF pads a chunk of odd length with one
    // byte, which makes 686.
    ASSERT_GE(size, 44u + 686u);
    // The numbers are stored low byte first. The top byte is made unsigned before its shift, since
    // 128 or more shifted by 24 wouldn't fit an int. Bytes 0x22, 0x56, 0, 0 give 0x5622, which is
    // 22050.
    auto word = [&](DWORD at) { return (uint32_t)wave[at] | wave[at + 1] << 8 | wave[at + 2] << 16 | (uint32_t)wave[at + 3] << 24; };
    auto half = [&](DWORD at) { return (uint16_t)(wave[at] | wave[at + 1] << 8); };
    EXPECT_EQ(memcmp(wave, "RIFF", 4), 0);
    // The RIFF size leaves out its tag and itself, 8 bytes in all: a resource of 730 bytes has 722
    // here.
    EXPECT_EQ(word(4) + 8, size);
    EXPECT_EQ(memcmp(wave + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(word(16), 16u);
    EXPECT_EQ(half(20), 1);        // PCM
    EXPECT_EQ(half(22), 1);        // one channel
    EXPECT_EQ(word(24), 22050u);   // samples per second
    EXPECT_EQ(word(28), 22050u);   // bytes per second
    EXPECT_EQ(half(32), 1);        // block alignment
    EXPECT_EQ(half(34), 8);        // bits per sample
    EXPECT_EQ(memcmp(wave + 36, "data", 4), 0);
    ASSERT_EQ(word(40), 685u);
    uint8_t lowest = 255, highest = 0;
    // The samples start after 12 bytes of RIFF header, 24 of format and 8 of data header.
    // Eight-bit samples are unsigned around 128, so the limits below allow a swing of 30 under and
    // 41 over silence.
    for (DWORD i = 0; i < 685; i++) {
        lowest = std::min(lowest, wave[44 + i]);
        highest = std::max(highest, wave[44 + i]);
    }
    EXPECT_GE(lowest, 98);
    EXPECT_LE(highest, 169);
    EXPECT_LT(lowest, 128); // a sound, not silence
}

TEST(Squeak, AModuleWithoutTheSoundHasNone)
{
    DWORD size;
    // kernel32.dll is loaded in every Win32 process, so the module handle is valid and the null
    // result means the resource wasn't found in it.
    EXPECT_EQ(findSqueak(GetModuleHandleA("kernel32.dll"), &size), nullptr);
}

TEST(Feedback, BusyCursorIsTheHourglass)
{
    setBusyCursor(true);
    // LoadCursor with a null module returns the system's shared cursor, the same handle each time,
    // so comparing handles is enough.
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_WAIT));
    setBusyCursor(false);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
}

TEST(Feedback, CentringTruncatesTowardZero)
{
    RECT desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    // The cases are worked out from the actual desktop, so they don't depend on one resolution. At
    // 1920 wide, a window of 501 is expected at 1419 / 2 = 709.
    int width = desktop.right - desktop.left;
    int height = desktop.bottom - desktop.top;
    HWND window = CreateWindowA("vextariTestTray", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, appInstance, nullptr);
    ASSERT_NE(window, nullptr);
    // The second case divides -3 by 2 on both axes and expects -1, where rounding down would give
    // -2.
    struct { int w, h, left, top; } cases[] = {
        {width + 1, 100, 0, (height - 100) / 2},    // -1 / 2 truncates to 0
        {width + 3, height + 3, -1, -1},
        {501, 301, (width - 501) / 2, (height - 301) / 2},
    };
    for (auto c : cases) {
        // Starting from (7, 9) exposes a centreWindow that does nothing, and the size read back
        // exposes one that resizes the window.
        MoveWindow(window, 7, 9, c.w, c.h, FALSE);
        centreWindow(window);
        RECT placed;
        GetWindowRect(window, &placed);
        EXPECT_EQ(placed.left, c.left) << c.w;
        EXPECT_EQ(placed.top, c.top) << c.h;
        EXPECT_EQ(placed.right - placed.left, c.w);
        EXPECT_EQ(placed.bottom - placed.top, c.h);
    }
    DestroyWindow(window);
}

} // namespace

namespace {

std::string tipText(HWND tip)
{
    char text[256] = "";
    GetWindowTextA(tip, text, sizeof text);
    return text;
}

// The reason of a refusal: a balloon beside the cursor with its text, which
// never takes the focus, and goes with a move, a key or its time.
TEST(RefusalTip, ShowsTheReasonBesideTheCursorWithoutTheFocusUntilAMoveAKeyOrItsTime)
{
    HWND tray = makeTrayWindow();
    ShowWindow(tray, SW_SHOWNORMAL);
    SetForegroundWindow(tray);
    SetFocus(tray);
    pumpMessages();
    // Taken after the queue has run, when activation has settled; each balloon must leave both as
    // they are.
    HWND focus = GetFocus(), active = GetActiveWindow();
    // The cursor goes back where it was: the windows of later tests are made
    // under it.
    POINT cursorBefore;
    GetCursorPos(&cursorBefore);
    SetCursorPos(200, 150);
    pumpMessages();

    // A null text marks a refusal that shows no balloon. These two come after four that do, so
    // they also prove that showRefusal takes the earlier balloon down.
    struct { int refusal; const char *text; } cases[] = {
        {REFUSAL_NOTHING_SELECTED, "Select a piece in the tray first"},
        {REFUSAL_WRONG_CELL, "Not this piece's place"},
        {REFUSAL_TURNED, "Turn this piece first: right-click its top right to turn it clockwise, "
                         "its top left anticlockwise, its lower half to turn it round"},
        {REFUSAL_PIECES_DO_NOT_TURN, "Pieces of this jigsaw do not turn"},
        {REFUSAL_NO_SLOT, nullptr},
        {REFUSAL_NONE, nullptr},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.refusal);
        showRefusal(c.refusal);
        pumpMessages();
        HWND tip = refusalTipWindow();
        if (!c.text) {
            EXPECT_EQ(tip, nullptr);
            continue;
        }
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(IsWindowVisible(tip));
        EXPECT_EQ(tipText(tip), c.text);
        EXPECT_EQ(GetWindow(tip, GW_OWNER), tray);
        EXPECT_EQ(GetFocus(), focus);
        EXPECT_EQ(GetActiveWindow(), active);
        RECT box;
        GetWindowRect(tip, &box);
        EXPECT_LT(abs(box.left - 200), 100) << box.left;
        EXPECT_LT(abs(box.top - 150), 100) << box.top;
    }

    // A mouse move to the same point (as a window appearing sends) keeps it;
    // a real one takes it away.
    showRefusal(REFUSAL_WRONG_CELL);
    HWND tip = refusalTipWindow();
    ASSERT_NE(tip, nullptr);
    refusalCursorMoved();
    EXPECT_EQ(refusalTipWindow(), tip);
    SetCursorPos(205, 150);
    refusalCursorMoved();
    EXPECT_EQ(refusalTipWindow(), nullptr);
    pumpMessages();
    // refusalTipWindow() turns null at once, but the old handle is looked at only after the queue
    // has run. IsWindowVisible is false for a destroyed window too, so hiding and destroying both
    // pass.
    EXPECT_FALSE(IsWindowVisible(tip));

    // A key takes it away: every window's keys go through keyCommand.
    showRefusal(REFUSAL_WRONG_CELL);
    ASSERT_NE(refusalTipWindow(), nullptr);
    keyCommand('Q');
    EXPECT_EQ(refusalTipWindow(), nullptr);

    // Left alone it goes after about two seconds.
    showRefusal(REFUSAL_TURNED);
    ASSERT_NE(refusalTipWindow(), nullptr);
    DWORD start = GetTickCount();
    // Messages keep running during the wait, and five seconds bound it if the balloon stays. The
    // unsigned difference holds when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32.
    while (refusalTipWindow() && GetTickCount() - start < 5000) {
        pumpMessages();
        Sleep(20);
    }
    EXPECT_EQ(refusalTipWindow(), nullptr);
    EXPECT_GE(GetTickCount() - start, 1500u);
    pumpMessages();
    EXPECT_FALSE(IsWindowVisible(tip));
    ShowWindow(tray, SW_HIDE);
    SetCursorPos(cursorBefore.x, cursorBefore.y);
}

} // namespace

namespace {

// The part of the balloon's shape (its window region, stem included) nearest
// to a screen point: how far it is, in whole pixels.
int shapeDistance(HWND tip, POINT to)
{
    RECT box;
    GetWindowRect(tip, &box);
    // GetWindowRgn copies into a region that must already exist, hence the empty one.
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    // For a window without a region the call returns ERROR; the whole rectangle then counts as the
    // shape.
    bool shaped = GetWindowRgn(tip, shape) != ERROR;
    int nearest = INT_MAX;
    for (int y = box.top; y < box.bottom; y++)
        for (int x = box.left; x < box.right; x++) {
            // The region is measured from the window's top left corner, while x and y are screen
            // coordinates.
            if (shaped && !PtInRegion(shape, x - box.left, y - box.top))
                continue;
            int dx = x - to.x, dy = y - to.y;
            // The cast drops the fraction: offsets 3 and 4 give 5, offsets 1 and 1 give 1. If no
            // pixel lies in the shape, the result stays INT_MAX and fails the caller's limit.
            int d = (int)sqrt((double)(dx * dx + dy * dy));
            if (d < nearest)
                nearest = d;
        }
    DeleteObject(shape);
    return nearest;
}

// Near every edge of the work area the balloon stays whole inside it, keeps
// off the cursor's arrow and points its stem at the cursor: above it near
// the bottom, left of it near the right edge.
TEST(RefusalTip, NearEveryEdgeOfTheWorkAreaTheBalloonStaysInsideItBesideTheCursor)
{
    makeTrayWindow();
    POINT cursorBefore;
    GetCursorPos(&cursorBefore);
    RECT work;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    int midX = (work.left + work.right) / 2, midY = (work.top + work.bottom) / 2;
    // The work area's right and bottom are exclusive, so its last column and row are right - 1 and
    // bottom - 1. above and left turn true only where the room below or to the right runs out; the
    // bottom right corner needs both.
    struct {
        const char *where;
        POINT cursor;
        bool above, left; // where the balloon must lie
    } cases[] = {
        {"middle", {midX, midY}, false, false},
        {"left edge", {work.left, midY}, false, false},
        {"top edge", {midX, work.top}, false, false},
        {"right edge", {work.right - 1, midY}, false, true},
        {"bottom edge", {midX, work.bottom - 12}, true, false},
        {"last row", {midX, work.bottom - 1}, true, false},
        {"bottom right corner", {work.right - 1, work.bottom - 1}, true, true},
        {"top left corner", {work.left, work.top}, false, false},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.where);
        // The cursor is placed and its messages are handled first, since the balloon lies beside
        // it and a later move would take the balloon away.
        SetCursorPos(c.cursor.x, c.cursor.y);
        pumpMessages();
        showRefusal(REFUSAL_TURNED);
        pumpMessages();
        HWND tip = refusalTipWindow();
        ASSERT_NE(tip, nullptr);
        RECT box;
        GetWindowRect(tip, &box);
        SCOPED_TRACE(testing::Message() << "balloon " << box.left << "," << box.top << " to " << box.right << ","
                                        << box.bottom);
        EXPECT_GE(box.left, work.left);
        EXPECT_GE(box.top, work.top);
        EXPECT_LE(box.right, work.right);
        EXPECT_LE(box.bottom, work.bottom);
        // The arrow reaches about 12 pixels right of and 19 below its point.
        RECT arrow = {c.cursor.x, c.cursor.y, c.cursor.x + 12, c.cursor.y + 19}, overlap;
        // IntersectRect treats rectangles that only touch as apart, so a balloon may begin right
        // at the arrow's edge.
        EXPECT_FALSE(IntersectRect(&overlap, &arrow, &box));
        // A window's bottom is exclusive. With the cursor at y = 500, a balloon above may have its
        // bottom at 500, its last row being 499, and one below must start at 519 or later.
        if (c.above)
            EXPECT_LE(box.bottom, c.cursor.y);
        else
            EXPECT_GE(box.top, c.cursor.y + 19);
        // On the left the balloon may reach the cursor's own column but not pass it, hence the +
        // 1.
        if (c.left)
            EXPECT_LE(box.right, c.cursor.x + 1);
        else
            EXPECT_GE(box.left, c.cursor.x);
        // The rectangle checks would pass with the stem pointing elsewhere; measuring to the shape
        // itself makes some part of it come near the cursor.
        EXPECT_LE(shapeDistance(tip, c.cursor), 25);
        // The next case then starts without a balloon left from this position.
        hideRefusal();
    }
    pumpMessages();
    SetCursorPos(cursorBefore.x, cursorBefore.y);
}

TEST(RefusalTip, TheLongReasonWrapsToAReadableWidth)
{
    HWND tray = makeTrayWindow();
    ShowWindow(tray, SW_SHOWNORMAL);
    POINT cursorBefore;
    GetCursorPos(&cursorBefore);
    SetCursorPos(200, 150);
    pumpMessages();
    // The short reason gives the height of a single line. Its rectangle is read before the next
    // showRefusal puts the long one in its place.
    showRefusal(REFUSAL_WRONG_CELL);
    pumpMessages();
    RECT line;
    ASSERT_NE(refusalTipWindow(), nullptr);
    GetWindowRect(refusalTipWindow(), &line);
    showRefusal(REFUSAL_TURNED);
    pumpMessages();
    RECT turned;
    ASSERT_NE(refusalTipWindow(), nullptr);
    GetWindowRect(refusalTipWindow(), &turned);
    EXPECT_LE(turned.right - turned.left, 480) << "no wider than a readable line";
    // A long reason left on one line would be about as high as the short one; 8 pixels more are
    // taken as proof of a further line.
    EXPECT_GE(turned.bottom - turned.top, line.bottom - line.top + 8) << "on more than one line";
    hideRefusal();
    ShowWindow(tray, SW_HIDE);
    SetCursorPos(cursorBefore.x, cursorBefore.y);
    pumpMessages();
}

} // namespace
