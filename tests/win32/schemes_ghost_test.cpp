// schemes_ghost_test.cpp: the scheme colours of the window backgrounds, the picture frame, the ghost and the drawing objects' lifetime
#include "tests/win32/imaging_fixture.h"

#include "app/picture_window_win32.h"
#include "board/ghost_win32.h"
#include "imaging/drawing_objects_win32.h"
#include "imaging/picture_drawing_win32.h"
#include "imaging/piece_drawing_win32.h"
#include "imaging/schemes_win32.h"

#include <set>

namespace {

// Side of the board in pixels and also the row length of what boardPixels returns: pixel (x, y)
// lies at index y * 200 + x, so (170, 170) is at 34170.
const int BOARD_SIZE = 200;

// Gives each pixel of the board a colour of its own: 5 and 3 are odd, so neither x * 5 nor y * 3
// repeats modulo 256 within 200 steps. The constant red of 0x30 = 48 is in none of the board
// colours expected here (64, 128, 221), so a pixel painted over with the background differs from
// the pattern.
uint32_t boardPattern(int x, int y)
{
    return rgb(0x30, (x * 5) & 255, (y * 3) & 255);
}

// A jigsaw with its windows: a visible board and a visible tray window of the
// test's own, which stand in as pictureWindow and mainWindow.
struct Windows : ImagingTest {
    // The tray window that was in mainWindow before the test, put back by TearDown so that the
    // next test finds it there.
    HWND savedTray = nullptr;
    HWND board = nullptr, tray = nullptr;
    // The base fixture is set up first, and then its mainWindow is saved and replaced. The
    // messages are pumped last, so that what showing the two windows has queued is dealt with
    // before a test paints or reads pixels.
    void SetUp() override
    {
        ImagingTest::SetUp();
        savedTray = mainWindow;
        board = makePlainWindow(300, 100, BOARD_SIZE, BOARD_SIZE);
        tray = makePlainWindow(600, 100, 120, 90);
        pictureWindow = board;
        mainWindow = tray;
        pumpMessages();
    }
    // The base fixture cleans up while the two globals still name living windows. The globals are
    // put back before the windows go, so that they do not hold a destroyed handle.
    void TearDown() override
    {
        ImagingTest::TearDown();
        pictureWindow = nullptr;
        mainWindow = savedTray;
        DestroyWindow(board);
        DestroyWindow(tray);
    }

    // A jigsaw with a selected piece and the drawing objects made.
    void openJigsaw(int shape = SHAPE_TRADITIONAL2)
    {
        // The picture of 150 x 120 pixels is smaller than the board, so with no scroll the plain
        // background shows from x = 150 and from y = 120 on. The last argument asks for turned
        // pieces, for which createDrawingObjects makes the rotation blocks.
        makeJigsaw(150, 120, 30, shape, true);
        createDrawingObjects();
        createGhostBitmap();
    }
    // Writes the selection straight into the record, without any repaint. Trays and slots count
    // from 0, and slot -1 means that nothing is selected.
    void selectSlot(int slot)
    {
        jigsawStatus.currentTray = 0;
        jigsawStatus.selectedSlot = slot;
    }
    std::vector<uint32_t> boardPixels()
    {
        HDC dc = GetDC(board);
        std::vector<uint32_t> pixels = readPixels(dc, 0, 0, BOARD_SIZE, BOARD_SIZE);
        ReleaseDC(board, dc);
        return pixels;
    }
    void fillBoard()
    {
        HDC dc = GetDC(board);
        paintPixels(dc, 0, 0, BOARD_SIZE, BOARD_SIZE, boardPattern);
        ReleaseDC(board, dc);
    }
    // A paint of the given part of a window, through paintWindowBackground.
    RECT paintPart(HWND window, RECT part)
    {
        // Validating the whole window first empties the update region, so that the given part is
        // all there is to paint. An older invalid area would otherwise join it and make the
        // returned rectangle larger than the part.
        ValidateRect(window, nullptr);
        InvalidateRect(window, &part, FALSE);
        RECT out = {};
        if (window == pictureWindow)
            paintBoardBackground(window, &out);
        else
            paintWindowBackground(window, &out);
        return out;
    }
    // Counts the pixels of the area that differ. Both images must come from boardPixels, since the
    // index uses its row length, and the right and bottom edges of the area are left out, as usual
    // for a RECT.
    static int differences(const std::vector<uint32_t> &a, const std::vector<uint32_t> &b, RECT area)
    {
        int count = 0;
        for (int y = area.top; y < area.bottom; y++)
            for (int x = area.left; x < area.right; x++)
                count += a[(size_t)y * BOARD_SIZE + x] != b[(size_t)y * BOARD_SIZE + x];
        return count;
    }
};

TEST_F(Windows, BackgroundsHaveTheColoursOfTheSchemeAndTheCurrentTray)
{
    openJigsaw();
    // The tray's colour follows the scheme and the tray together, the board's the scheme alone:
    // both rows of scheme 0 expect a board of 221, 221, 221, while their trays differ. The rows
    // change scheme back and forth, so that a colour kept from the row before would show.
    struct { int scheme, tray; uint32_t trayColour, boardColour; } cases[] = {
        {2, 2, rgb(64, 48, 48), rgb(64, 64, 64)},
        {0, 0, rgb(204, 221, 204), rgb(221, 221, 221)},
        {1, 3, rgb(128, 112, 128), rgb(128, 128, 128)},
        {0, 1, rgb(204, 204, 221), rgb(221, 221, 221)},
    };
    for (auto c : cases) {
        jigsawStatus.colourScheme = c.scheme;
        jigsawStatus.currentTray = c.tray;
        RECT part = {10, 20, 60, 70};
        RECT out = paintPart(tray, part);
        EXPECT_TRUE(EqualRect(&out, &part));
        HDC dc = GetDC(tray);
        std::vector<uint32_t> pixels = readPixels(dc, 0, 0, 120, 90);
        ReleaseDC(tray, dc);
        // The two samples are the first and the last pixel inside the part: its right and bottom
        // edges, 60 and 70, are excluded, which makes (59, 69) the far corner.
        EXPECT_EQ(pixels[20 * 120 + 10], c.trayColour) << c.scheme << "/" << c.tray;
        EXPECT_EQ(pixels[69 * 120 + 59], c.trayColour) << c.scheme << "/" << c.tray;
        // The board's frame lies out of this part.
        jigsawStatus.boardScrollX = jigsawStatus.boardScrollY = 0;
        paintPart(board, {160, 160, 190, 190});
        EXPECT_EQ(boardPixels()[170 * BOARD_SIZE + 170], c.boardColour) << c.scheme;
    }
}

TEST_F(Windows, OnlyTheUpdateRectangleIsPainted)
{
    openJigsaw();
    jigsawStatus.colourScheme = 2;
    jigsawStatus.currentTray = 2;
    jigsawStatus.boardScrollX = jigsawStatus.boardScrollY = 0;
    fillBoard();
    std::vector<uint32_t> before = boardPixels();
    // The part starts beyond the picture's 150 x 120 pixels, so no frame pixel can fall into it
    // and it takes one colour throughout.
    RECT part = {160, 130, 190, 170};
    paintPart(board, part);
    std::vector<uint32_t> after = boardPixels();
    EXPECT_EQ(differences(before, after, {0, 0, BOARD_SIZE, 130}), 0);
    EXPECT_EQ(differences(before, after, {0, 170, BOARD_SIZE, BOARD_SIZE}), 0);
    EXPECT_EQ(differences(before, after, {0, 130, 160, 170}), 0);
    // All 30 * 40 = 1200 pixels must count as changed. They do because the pattern's red is 48 and
    // the dark board's is 64, so no pixel can match by chance.
    EXPECT_EQ(differences(before, after, part), 30 * 40);
}

TEST_F(Windows, TheFrameLiesOnThePicturesOutermostRowsAndColumns)
{
    openJigsaw();
    jigsawStatus.colourScheme = 1;
    // With this scroll the picture's last column, 149, shows at 149 - 10 = 139 and its last row,
    // 119, at 119 - 5 = 114. The pixels on either side must be grey, which makes the frame one
    // pixel wide.
    jigsawStatus.boardScrollX = 10;
    jigsawStatus.boardScrollY = 5;
    paintPart(board, {0, 0, BOARD_SIZE, BOARD_SIZE});
    std::vector<uint32_t> p = boardPixels();
    auto at = [&](int x, int y) { return p[(size_t)y * BOARD_SIZE + x]; };
    uint32_t grey = rgb(128, 128, 128);
    // The picture's 150 x 120 pixels lie at (-10, -5) to (140, 115).
    EXPECT_EQ(at(139, 50), 0u);
    EXPECT_EQ(at(140, 50), grey);
    EXPECT_EQ(at(138, 50), grey);
    EXPECT_EQ(at(60, 114), 0u);
    EXPECT_EQ(at(60, 115), grey);
    EXPECT_EQ(at(60, 113), grey);
    EXPECT_EQ(at(0, 50), grey); // the left and top edges are scrolled away
    EXPECT_EQ(at(60, 0), grey);
    jigsawStatus.boardScrollX = jigsawStatus.boardScrollY = 0;
    paintPart(board, {0, 0, BOARD_SIZE, BOARD_SIZE});
    // The lambda holds p by reference, so the checks below read the new image.
    p = boardPixels();
    EXPECT_EQ(at(0, 50), 0u);
    EXPECT_EQ(at(60, 0), 0u);
    EXPECT_EQ(at(1, 50), grey);
}

TEST_F(Windows, AGhostShownAndHiddenLeavesTheBoardAsItWas)
{
    openJigsaw();
    fillBoard();
    std::vector<uint32_t> before = boardPixels();
    selectSlot(3);
    int piece = selectedPiece();
    ASSERT_GE(piece, 0);
    int side = jigsawStatus.cellSize, half = jigsawStatus.halfCell;
    trackGhost(90, 80, true);
    EXPECT_TRUE(ghost.shown);
    EXPECT_EQ(ghost.piece, piece);
    // The square is one cell wide and has the tracked point half a cell in from its left and top
    // edges.
    RECT square = {90 - half, 80 - half, 90 - half + side, 80 - half + side};
    EXPECT_TRUE(EqualRect(&ghost.square, &square));
    std::vector<uint32_t> shown = boardPixels();
    // A piece does not fill its cell, so some pixels keep the board's pattern; more than a quarter
    // of them changed is enough to show that a piece was drawn.
    EXPECT_GT(differences(before, shown, square), side * side / 4);
    // The changes on the whole board equal those inside the square, so not one pixel outside it
    // was touched.
    EXPECT_EQ(differences(before, shown, {0, 0, BOARD_SIZE, BOARD_SIZE}), differences(before, shown, square));
    trackGhost(-1, -1, false);
    EXPECT_FALSE(ghost.shown);
    EXPECT_EQ(boardPixels(), before);
    // Hiding a ghost that is not shown does nothing.
    HDC dc = GetDC(board);
    paintPixels(dc, 0, 0, 20, 20, [](int, int) { return rgb(1, 2, 3); });
    ReleaseDC(board, dc);
    std::vector<uint32_t> changed = boardPixels();
    paintGhost(-1, -1, -1);
    EXPECT_EQ(boardPixels(), changed);
}

TEST_F(Windows, NoGhostForAHoleOrWithoutSelection)
{
    openJigsaw();
    fillBoard();
    std::vector<uint32_t> before = boardPixels();
    selectSlot(-1);
    trackGhost(90, 80, true);
    EXPECT_FALSE(ghost.shown);
    TraySlot *slots = (TraySlot *)lockBlock(trayTableHandle);
    // A table entry of 0 is a hole. The block is unlocked again before the ghost code runs, which
    // looks the slot up itself.
    slots[2] = 0;
    unlockBlock(trayTableHandle);
    selectSlot(2);
    trackGhost(90, 80, true);
    EXPECT_FALSE(ghost.shown);
    EXPECT_EQ(boardPixels(), before);
}

TEST_F(Windows, TheGhostShowsTheSelectedPieceInItsCurrentOrientation)
{
    openJigsaw();
    selectSlot(0);
    int piece = selectedPiece(), side = jigsawStatus.cellSize;
    fillBoard();
    for (int orientation = 0; orientation < 4; orientation++) {
        setOrientation(piece, orientation);
        Canvas expected(side, side);
        HDC dc = GetDC(board);
        // The expected image starts from the board's own pixels under the square, taken before the
        // ghost is painted, because the board shows through around the piece's outline.
        BitBlt(expected.dc, 0, 0, side, side, dc, 40, 40, SRCCOPY);
        ReleaseDC(board, dc);
        drawPiece(piece, expected.dc, 0, 0, side, side, false, nullptr);
        paintGhost(40, 40, piece);
        dc = GetDC(board);
        EXPECT_EQ(readPixels(dc, 40, 40, side, side), readPixels(expected.dc, 0, 0, side, side)) << orientation;
        ReleaseDC(board, dc);
        // The ghost is taken off before the next turn. Otherwise the copy made at the top of the
        // loop would hold the previous orientation's piece as its background.
        paintGhost(-1, -1, -1);
    }
}

TEST_F(Windows, APaintOverTheGhostShowsItAgainAndOneBesideItLeavesItAlone)
{
    openJigsaw();
    jigsawStatus.colourScheme = 0;
    fillBoard();
    selectSlot(1);
    trackGhost(100, 100, true);
    RECT square = ghost.square;
    int side = jigsawStatus.cellSize;
    std::vector<uint32_t> withGhost = boardPixels();
    // Beside the ghost: its pixels are not touched.
    paintPart(board, {0, 0, 20, 20});
    EXPECT_TRUE(ghost.shown);
    std::vector<uint32_t> beside = boardPixels();
    EXPECT_EQ(differences(beside, withGhost, {20, 0, BOARD_SIZE, BOARD_SIZE}), 0);
    // Over it: the ghost comes back over the fresh background.
    RECT part = {square.left + 5, square.top + 5, square.left + 10, square.top + 10};
    paintPart(board, part);
    EXPECT_TRUE(ghost.shown);
    std::vector<uint32_t> over = boardPixels();
    // Hiding the ghost uncovers what was saved under it: the 5 x 5 pixels painted meanwhile must
    // be in the light scheme's board colour, the rest still in the pattern. A background saved
    // before the paint and not renewed would bring the old pattern back there.
    trackGhost(-1, -1, false);
    std::vector<uint32_t> hidden = boardPixels();
    for (int y = square.top; y < square.bottom; y++)
        for (int x = square.left; x < square.right; x++) {
            POINT pt = {x, y};
            uint32_t want = PtInRect(&part, pt) ? rgb(221, 221, 221) : boardPattern(x, y);
            ASSERT_EQ(hidden[(size_t)y * BOARD_SIZE + x], want) << x << "," << y;
        }
    // Rebuilds the board with the ghost from the uncovered background and one drawPiece, to
    // compare it pixel by pixel with the image taken before the hiding. The canvas starts at 0, so
    // the square's left and top are added to reach the same pixel of the board.
    Canvas expected(side, side);
    paintPixels(expected.dc, 0, 0, side, side,
                [&](int x, int y) { return hidden[(size_t)(y + square.top) * BOARD_SIZE + x + square.left]; });
    drawPiece(ghost.piece, expected.dc, 0, 0, side, side, false, nullptr);
    std::vector<uint32_t> piece = readPixels(expected.dc, 0, 0, side, side);
    for (int y = 0; y < side; y++)
        for (int x = 0; x < side; x++)
            ASSERT_EQ(over[(size_t)(y + square.top) * BOARD_SIZE + x + square.left], piece[(size_t)y * side + x])
                << x << "," << y;
}

// Tells which handle places the platform gives out next, by making 32 brushes and noting theirs.
// They all exist at the same time, so the places are distinct, and they are deleted only after the
// last one is noted.
std::set<unsigned> freePlaces()
{
    HBRUSH probes[32];
    std::set<unsigned> places;
    for (int i = 0; i < 32; i++) {
        probes[i] = CreateSolidBrush(RGB(i, 0, 0));
        // The low word of a GDI handle is its place in the handle table. The high word may change
        // when a place is used again, so whole handles would not compare equal.
        places.insert(LOWORD((UINT_PTR)probes[i]));
    }
    for (HBRUSH probe : probes)
        DeleteObject(probe);
    return places;
}

// The platform hands out the handles freed last first: when the work leaves
// no object behind, the same handle places come back after it, however often
// it runs. Two places may differ: the platform keeps a region or so of the
// last paint. The work runs twice before, so that the platform's cache of
// window device contexts is filled.
template <typename Work>
bool leavesNoObject(Work work)
{
    work();
    work();
    std::set<unsigned> before = freePlaces();
    // Twenty runs make even one object left per run plain: it would hold 20 places, far more than
    // the two that may differ out of 32.
    for (int i = 0; i < 20; i++)
        work();
    std::set<unsigned> after = freePlaces();
    int same = 0;
    for (unsigned place : after)
        same += (int)before.count(place);
    return same >= (int)before.size() - 2;
}

TEST_F(Windows, RepeatedOpeningAndClosingLeavesNoDrawingObjectBehind)
{
    // The probe itself must see a leak and no leak where there is none.
    std::vector<HBRUSH> kept;
    if (!leavesNoObject([] {}) || leavesNoObject([&] { kept.push_back(CreateSolidBrush(0)); }))
        GTEST_SKIP() << "the platform's handle reuse cannot show leaks";
    // The trial leak kept its brushes on purpose, 2 from the first runs and 20 from the loop. They
    // are deleted so that the checks below start without them.
    for (HBRUSH brush : kept)
        DeleteObject(brush);
    for (int round = 0; round < 3; round++) {
        openJigsaw();
        std::vector<HGDIOBJ> made(schemeBrushes, schemeBrushes + SCHEME_COLOURS);
        made.push_back(ghost.bitmap);
        for (HGDIOBJ object : made)
            EXPECT_NE(GetObjectType(object), 0u);
        EXPECT_NE(rotationSource, nullptr);
        EXPECT_NE(rotationTarget, nullptr);
        destroyDrawingObjects();
        releaseGhostBitmap();
        for (HGDIOBJ object : made)
            EXPECT_EQ(GetObjectType(object), 0u);
        for (HBRUSH brush : schemeBrushes)
            EXPECT_EQ(brush, nullptr);
        EXPECT_EQ(ghost.bitmap, nullptr);
        EXPECT_EQ(rotationSource, nullptr);
        EXPECT_EQ(rotationTarget, nullptr);
        // A second destruction, with the handles already null, must do no harm.
        destroyDrawingObjects();
        // Ends the round with the jigsaw's own TearDown and not with this fixture's, so that the
        // board and tray windows stay for the next round.
        NewJigsawTest::TearDown();
    }
    // Without turned pieces there are no rotation blocks.
    makeJigsaw(150, 120, 30, SHAPE_ZIGZAG, false);
    createDrawingObjects();
    EXPECT_EQ(rotationSource, nullptr);
    destroyDrawingObjects();
    EXPECT_TRUE(leavesNoObject([] {
        createDrawingObjects();
        destroyDrawingObjects();
    }));
    // Drawing pieces, ghosts, backgrounds and pictures makes objects only for the length of a call.
    jigsawStatus.randomOrientation = 1;
    // The jigsaw was made without turned pieces; with randomOrientation set to 1 just before, this
    // call makes the rotation blocks after all, which drawing in orientation 3 below relies on.
    createDrawingObjects();
    createGhostBitmap();
    ASSERT_NE(rotationSource, nullptr);
    selectSlot(0);
    int piece = selectedPiece();
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    Canvas canvas(100, 100);
    setOrientation(piece, 3);
    EXPECT_TRUE(leavesNoObject([&] { drawPiece(piece, canvas.dc, 0, 0, jigsawStatus.cellSize, jigsawStatus.cellSize, true, brush); }));
    EXPECT_TRUE(leavesNoObject([&] { drawPiece(piece, canvas.dc, 0, 0, jigsawStatus.cellSize, jigsawStatus.cellSize, false, nullptr); }));
    EXPECT_TRUE(leavesNoObject([&] {
        trackGhost(50, 60, true);
        trackGhost(-1, -1, false);
    }));
    EXPECT_TRUE(leavesNoObject([&] { paintPart(board, {0, 0, BOARD_SIZE, BOARD_SIZE}); }));
    // Half size here and double size on the next line, from a picture of 150 x 120, so that
    // shrinking and enlarging are both run. The enlarged one reaches past the canvas of 100 x 100
    // and is clipped.
    EXPECT_TRUE(leavesNoObject([&] { drawScaledPicture(canvas.dc, 0, 0, 75, 60, pictureHandle); }));
    EXPECT_TRUE(leavesNoObject([&] { drawScaledPicture(canvas.dc, 0, 0, 300, 240, pictureHandle); }));
    DeleteObject(brush);
}

} // namespace
