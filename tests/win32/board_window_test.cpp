// board_window_test.cpp: the real picture window: cell modes, placed cells, clicks, the ghost, scrolling and the autosave's boxes
#include "tests/win32/imaging_fixture.h"

#include <string>

#include "app/keys_win32.h"
#include "app/shell.h"
#include "app/startup_win32.h"
#include "board/board.h"
#include "board/ghost_win32.h"
#include "imaging/drawing_objects_win32.h"
#include "imaging/idle_page_win32.h"
#include "imaging/piece_drawing_win32.h"
#include "imaging/schemes.h"
#include "messages/save_report.h"
#include "model/datafile.h"
#include "model/outline.h"
#include "tests/shared/jigsaw_files.h"

namespace {

const uint32_t BOARD_GREY = 0xDDDDDD;  // the light scheme's board
const uint32_t BLACK = 0;

uint32_t fromRef(uint32_t c) { return rgb(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

// A jigsaw in play with its windows: a visible tray window of the test's own
// as mainWindow and a real picture window over it.
struct PictureWindow : ImagingTest {
    HWND savedTray = nullptr, tray = nullptr;
    int clientWidth = 0, clientHeight = 0;

    void SetUp() override
    {
        ImagingTest::SetUp();
        savedTray = mainWindow;
        tray = makePlainWindow(900, 600, 120, 90);
        mainWindow = tray;
    }
    void TearDown() override
    {
        if (pictureWindow)
            DestroyWindow(pictureWindow);
        pumpMessages();
        jigsawOpen = false;
        dataFileName = nullptr;
        ImagingTest::TearDown();
        mainWindow = savedTray;
        DestroyWindow(tray);
    }

    void open(int width, int height, int pieceSize, int shape, int windowWidth, int windowHeight)
    {
        makeJigsaw(width, height, pieceSize, shape, true);
        jigsawStatus.colourScheme = 0;
        jigsawStatus.transferTarget = -1;
        jigsawStatus.selectedSlot = -1;
        createDrawingObjects();
        createGhostBitmap();
        jigsawOpen = true;
        HWND window = CreateWindowA("zkvPic", "Picture", WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_HSCROLL |
                                    WS_VSCROLL | WS_VISIBLE, 20, 20, windowWidth, windowHeight, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(window);
        ASSERT_EQ(pictureWindow, window);
        RECT client;
        GetClientRect(window, &client);
        clientWidth = client.right;
        clientHeight = client.bottom;
        settle();
    }
    // Runs the messages and the idle redraws until nothing is left to do.
    static void settle()
    {
        for (int round = 0; round < 4; round++) {
            pumpMessages();
            while (redrawNextBoardCell())
                ;
        }
    }
    std::vector<uint32_t> pixels()
    {
        HDC dc = GetDC(pictureWindow);
        std::vector<uint32_t> p = readPixels(dc, 0, 0, clientWidth, clientHeight);
        ReleaseDC(pictureWindow, dc);
        return p;
    }
    uint32_t at(const std::vector<uint32_t> &p, int x, int y) { return p[(size_t)y * clientWidth + x]; }
    void repaintAll()
    {
        InvalidateRect(pictureWindow, nullptr, FALSE);
        settle();
    }
    // The top-left corner of a cell's square in the window.
    static POINT corner(int piece)
    {
        lockPieceTable(true);
        POINT p = {pieceRecord(piece)->centreX - jigsawStatus.halfCell - jigsawStatus.boardScrollX,
                   pieceRecord(piece)->centreY - jigsawStatus.halfCell - jigsawStatus.boardScrollY};
        lockPieceTable(false);
        return p;
    }
    static POINT centre(int piece)
    {
        POINT p = corner(piece);
        return {p.x + jigsawStatus.halfCell, p.y + jigsawStatus.halfCell};
    }
    // Selects the slot of tray 1 that holds the piece.
    static void selectPiece(int piece)
    {
        TraySlot *slots = (TraySlot *)lockBlock(trayTableHandle);
        int slot = 0;
        while ((slots[slot] & SLOT_PIECE_MASK) != piece + 1)
            slot++;
        unlockBlock(trayTableHandle);
        jigsawStatus.currentTray = 0;
        jigsawStatus.selectedSlot = slot;
    }
    static LPARAM point(POINT p) { return MAKELPARAM(p.x, p.y); }
    static bool placed(int piece)
    {
        lockPieceTable(true);
        bool is = pieceRecord(piece)->placed;
        lockPieceTable(false);
        return is;
    }
    // The picture's pixels fill a placed piece's middle, half a piece wide and high.
    void expectPictureAround(const std::vector<uint32_t> &p, int piece)
    {
        POINT c = centre(piece);
        int qx = jigsawStatus.pieceWidth / 4, qy = jigsawStatus.pieceHeight / 4;
        for (int y = c.y - qy; y <= c.y + qy; y++)
            for (int x = c.x - qx; x <= c.x + qx; x++)
                if (x >= 0 && y >= 0 && x < clientWidth && y < clientHeight) {
                    ASSERT_EQ(at(p, x, y), picturePixel(x + jigsawStatus.boardScrollX, y + jigsawStatus.boardScrollY))
                        << "piece " << piece << " at " << x << "," << y;
                }
    }
};

TEST_F(PictureWindow, ASmallPictureIsCentredWithBothScrollBarsDisabledNotHidden)
{
    open(150, 120, 30, SHAPE_TRADITIONAL2, 320, 280);
    EXPECT_EQ(jigsawStatus.boardClientWidth, clientWidth);
    EXPECT_EQ(jigsawStatus.boardScrollX, (150 - clientWidth) / 2);
    EXPECT_EQ(jigsawStatus.boardScrollY, (120 - clientHeight) / 2);
    for (LONG bar : {OBJID_HSCROLL, OBJID_VSCROLL}) {
        SCROLLBARINFO info = {};
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetScrollBarInfo(pictureWindow, bar, &info));
        EXPECT_FALSE(info.rgstate[0] & STATE_SYSTEM_INVISIBLE) << bar;
        EXPECT_TRUE(info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) << bar;
    }
}

TEST_F(PictureWindow, CentreMarksAreSevenPixelSquaresAndBlankCellsShowTheBoard)
{
    open(150, 120, 30, SHAPE_TRADITIONAL1, 320, 280);
    for (int mode : {CELL_CENTRE_MARK, CELL_BLANK}) {
        SCOPED_TRACE(mode);
        jigsawStatus.pictureMode = mode;
        repaintAll();
        std::vector<uint32_t> p = pixels();
        for (int piece = 0; piece < jigsawStatus.pieceCount; piece++) {
            POINT c = centre(piece);
            for (int dy = -4; dy <= 4; dy++)
                for (int dx = -4; dx <= 4; dx++) {
                    bool edge = (abs(dx) == 3 && abs(dy) <= 3) || (abs(dy) == 3 && abs(dx) <= 3);
                    uint32_t want = mode == CELL_CENTRE_MARK && edge ? BLACK : BOARD_GREY;
                    ASSERT_EQ(at(p, c.x + dx, c.y + dy), want) << "piece " << piece << " " << dx << "," << dy;
                }
        }
    }
}

TEST_F(PictureWindow, OutlineModeDrawsThePiecesPolygonInItsHomeOrientation)
{
    open(150, 120, 30, SHAPE_TRADITIONAL2, 320, 280);
    setOrientation(4, 1);  // turned pieces show their outline unturned
    jigsawStatus.pictureMode = CELL_OUTLINE;
    repaintAll();
    std::vector<uint32_t> p = pixels();
    for (int piece = 0; piece < jigsawStatus.pieceCount; piece++) {
        SCOPED_TRACE(piece);
        POINT c = corner(piece);
        PieceOutline outline = *preparePieceOutline(piece, jigsawStatus.cellSize, jigsawStatus.cellSize, false);
        for (int i = 0; i < outline.pointCount; i++)
            ASSERT_EQ(at(p, c.x + outline.points[i].x, c.y + outline.points[i].y), BLACK) << "point " << i;
        POINT m = centre(piece);
        EXPECT_EQ(at(p, m.x, m.y), BOARD_GREY);  // hollow
    }
}

TEST_F(PictureWindow, APressPlacesThePieceWithThePicturesPixelsAndADoubleClickPlacesOnce)
{
    open(150, 120, 30, SHAPE_TRADITIONAL2, 320, 280);
    for (int piece : {0, 7, 4}) {
        setOrientation(piece, 0);
    }
    selectPiece(7);
    std::vector<uint32_t> before = pixels();
    SendMessageA(pictureWindow, WM_LBUTTONDOWN, MK_LBUTTON, point(centre(7)));
    EXPECT_EQ(GetFocus(), mainWindow);
    EXPECT_TRUE(placed(7));
    EXPECT_EQ(jigsawStatus.piecesPlaced, 1);
    EXPECT_EQ(boardView.nextCell, 8);
    // The title tells the progress at once.
    char title[256];
    GetWindowTextA(pictureWindow, title, sizeof title);
    EXPECT_EQ(std::string(title), "ZKV: <untitled>   (" + std::to_string(jigsawStatus.pieceCount) + " pieces, 1 placed)");
    std::vector<uint32_t> after = pixels();
    expectPictureAround(after, 7);
    // Drawn at once, no background brush: the pixels away from its square are untouched.
    POINT c = corner(7);
    int side = jigsawStatus.cellSize, changed = 0;
    for (int y = 0; y < clientHeight; y++)
        for (int x = 0; x < clientWidth; x++)
            if (x < c.x || y < c.y || x >= c.x + side || y >= c.y + side)
                changed += at(before, x, y) != at(after, x, y);
    EXPECT_EQ(changed, 0);
    // The second press of a double click does not place again.
    selectPiece(0);
    SendMessageA(pictureWindow, WM_LBUTTONDBLCLK, MK_LBUTTON, point(centre(0)));
    EXPECT_FALSE(placed(0));
    SendMessageA(pictureWindow, WM_RBUTTONDBLCLK, MK_RBUTTON, point(centre(0)));
    EXPECT_FALSE(placed(0));
    // The right button places like the left.
    SendMessageA(pictureWindow, WM_RBUTTONDOWN, MK_RBUTTON, point(centre(0)));
    EXPECT_TRUE(placed(0));
    EXPECT_EQ(jigsawStatus.piecesPlaced, 2);
    // A full repaint draws the placed pieces the same way, one cell at a time.
    repaintAll();
    EXPECT_EQ(at(pixels(), centre(7).x, centre(7).y), at(after, centre(7).x, centre(7).y));
    expectPictureAround(pixels(), 0);
    expectPictureAround(pixels(), 7);
}

TEST_F(PictureWindow, TheGhostFollowsTheMouseAndOnceHiddenLeavesTheBoardAsItWas)
{
    open(150, 120, 30, SHAPE_TRADITIONAL2, 320, 280);
    jigsawStatus.pictureMode = CELL_CENTRE_MARK;
    repaintAll();
    std::vector<uint32_t> before = pixels();
    int piece = 5, side = jigsawStatus.cellSize;
    selectPiece(piece);
    setOrientation(piece, 3);
    POINT mouse = centre(0);
    mouse.x += 9;
    mouse.y += 5;
    // The real cursor where the move says, so that the window's own timer,
    // which may tick while the board repaints, keeps the ghost.
    POINT screen = mouse;
    ClientToScreen(pictureWindow, &screen);
    SetCursorPos(screen.x, screen.y);
    SendMessageA(pictureWindow, WM_MOUSEMOVE, 0, point(mouse));
    ASSERT_TRUE(ghost.shown);
    EXPECT_EQ(ghost.piece, piece);
    EXPECT_EQ(ghost.square.left, mouse.x - jigsawStatus.halfCell);
    EXPECT_EQ(ghost.square.top, mouse.y - jigsawStatus.halfCell);
    // The piece as it is turned, over the board as it was.
    Canvas expected(side, side);
    HDC dc = GetDC(pictureWindow);
    BitBlt(expected.dc, 0, 0, side, side, dc, 0, 0, SRCCOPY);
    ReleaseDC(pictureWindow, dc);
    paintPixels(expected.dc, 0, 0, side, side,
                [&](int x, int y) { return at(before, x + ghost.square.left, y + ghost.square.top); });
    drawPiece(piece, expected.dc, 0, 0, side, side, false, nullptr);
    std::vector<uint32_t> shown = pixels(), want = readPixels(expected.dc, 0, 0, side, side);
    for (int y = 0; y < side; y++)
        for (int x = 0; x < side; x++)
            ASSERT_EQ(at(shown, x + ghost.square.left, y + ghost.square.top), want[(size_t)y * side + x]) << x << "," << y;
    // A cell drawn under the ghost keeps it intact.
    jigsawStatus.pictureMode = CELL_OUTLINE;
    repaintAll();
    EXPECT_TRUE(ghost.shown);
    jigsawStatus.pictureMode = CELL_CENTRE_MARK;
    repaintAll();
    EXPECT_EQ(pixels(), shown);
    // The cursor inside the client area keeps the ghost at the timer's tick; outside it hides it.
    SendMessageA(pictureWindow, WM_TIMER, 1, 0);
    EXPECT_TRUE(ghost.shown);
    RECT frame;
    GetWindowRect(pictureWindow, &frame);
    SetCursorPos(frame.right + 50, frame.bottom + 50);
    SendMessageA(pictureWindow, WM_TIMER, 1, 0);
    EXPECT_FALSE(ghost.shown);
    EXPECT_EQ(pixels(), before);
    // The window's own timer does the same: shown again, the ghost goes
    // once the messages run with the cursor outside.
    SendMessageA(pictureWindow, WM_MOUSEMOVE, 0, point(mouse));
    ASSERT_TRUE(ghost.shown);
    for (int wait = 0; wait < 300 && ghost.shown; wait++) {
        Sleep(10);
        pumpMessages();
    }
    EXPECT_FALSE(ghost.shown);
    EXPECT_EQ(pixels(), before);
}

TEST_F(PictureWindow, ScrollingKeepsThePlacedPiecesPixelsAndDrawsTheUncoveredStrip)
{
    open(900, 700, 50, SHAPE_TRADITIONAL1, 420, 360);
    jigsawStatus.pictureMode = CELL_CENTRE_MARK;
    repaintAll();
    EXPECT_EQ(jigsawStatus.boardScrollX, 0);
    EXPECT_EQ(jigsawStatus.boardScrollY, 0);
    for (LONG bar : {OBJID_HSCROLL, OBJID_VSCROLL}) {
        SCROLLBARINFO info = {};
        info.cbSize = sizeof info;
        ASSERT_TRUE(GetScrollBarInfo(pictureWindow, bar, &info));
        EXPECT_FALSE(info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) << bar;
    }
    int columns = jigsawStatus.columns;
    std::vector<int> pieces = {columns + 1, columns + 2, 2 * columns + 3, 3 * columns + 2};
    for (int piece : pieces) {
        setOrientation(piece, 0);
        selectPiece(piece);
        SendMessageA(pictureWindow, WM_LBUTTONDOWN, MK_LBUTTON, point(centre(piece)));
        ASSERT_TRUE(placed(piece));
    }
    struct { UINT message; int code, thumb; } scrolls[] = {
        {WM_VSCROLL, SB_LINEDOWN, 0}, {WM_HSCROLL, SB_LINEDOWN, 0}, {WM_HSCROLL, SB_THUMBTRACK, 37},
        {WM_VSCROLL, SB_PAGEDOWN, 0}, {WM_VSCROLL, SB_LINEUP, 0}, {WM_HSCROLL, SB_THUMBPOSITION, 37},
    };
    for (auto s : scrolls) {
        SCOPED_TRACE(testing::Message() << s.message << " " << s.code);
        int x0 = jigsawStatus.boardScrollX, y0 = jigsawStatus.boardScrollY;
        std::vector<uint32_t> before = pixels();
        // A ghost left on the board when the scroll bar is pressed goes away
        // first and leaves no trace in the scrolled pixels.
        selectPiece(0);
        SendMessageA(pictureWindow, WM_MOUSEMOVE, 0, MAKELPARAM(clientWidth / 2, clientHeight / 2));
        ASSERT_TRUE(ghost.shown);
        SendMessageA(pictureWindow, s.message, MAKEWPARAM(s.code, s.thumb), 0);
        int dx = jigsawStatus.boardScrollX - x0, dy = jigsawStatus.boardScrollY - y0;
        // A request that leaves the view where it is scrolls nothing.
        EXPECT_EQ(ghost.shown, dx == 0 && dy == 0);
        trackGhost(0, 0, false);
        EXPECT_EQ(GetFocus(), mainWindow);
        settle();
        std::vector<uint32_t> scrolled = pixels();
        EXPECT_EQ(GetScrollPos(pictureWindow, SB_HORZ), jigsawStatus.boardScrollX);
        EXPECT_EQ(GetScrollPos(pictureWindow, SB_VERT), jigsawStatus.boardScrollY);
        // What stays in view has moved, the rest was drawn as a full repaint would.
        int moved = 0;
        for (int y = 0; y < clientHeight; y++)
            for (int x = 0; x < clientWidth; x++)
                if (x + dx >= 0 && x + dx < clientWidth && y + dy >= 0 && y + dy < clientHeight)
                    moved += at(scrolled, x, y) != at(before, x + dx, y + dy);
        EXPECT_EQ(moved, 0);
        repaintAll();
        std::vector<uint32_t> fresh = pixels();
        int different = 0;
        for (int y = 0; y < clientHeight; y++)
            for (int x = 0; x < clientWidth; x++)
                if (at(fresh, x, y) != at(scrolled, x, y) && different++ < 5)
                    ADD_FAILURE() << x << "," << y << " " << at(fresh, x, y) << " " << at(scrolled, x, y);
        EXPECT_EQ(different, 0);
        for (int piece : pieces)
            expectPictureAround(scrolled, piece);
    }
}

// How many pixels of a square of the window (its corner, its side) have
// the colour; and how many of the whole window.
int countColour(const std::vector<uint32_t> &p, int width, int height, uint32_t colour, POINT at, int side)
{
    int count = 0;
    for (int y = at.y; y < at.y + side; y++)
        for (int x = at.x; x < at.x + side; x++)
            if (x >= 0 && y >= 0 && x < width && y < height)
                count += p[(size_t)y * width + x] == colour;
    return count;
}

TEST_F(PictureWindow, WhereItGoesScrollsToTheCellMarksItThreeTimesAndPutsItBack)
{
    open(900, 700, 50, SHAPE_TRADITIONAL1, 420, 360);
    jigsawStatus.pictureMode = CELL_CENTRE_MARK;
    int columns = jigsawStatus.columns, rows = jigsawStatus.rows;
    // The cell of the piece asked about has placed neighbours, whose knobs
    // reach into its square; it lies beyond the bottom-right of the view.
    int target = (rows - 2) * columns + columns - 2;
    for (int neighbour : {target - 1, target - columns, target + 1}) {
        lockPieceTable(true);
        pieceRecord(neighbour)->placed = 1;
        pieceRecord(neighbour)->orientation = 0;
        lockPieceTable(false);
    }
    repaintAll();
    selectPiece(target);
    const uint32_t mark = fromRef(hintColour(0));
    int side = jigsawStatus.cellSize;
    ASSERT_EQ(countColour(pixels(), clientWidth, clientHeight, mark, {0, 0}, 4000), 0);

    EXPECT_TRUE(keyCommand(KEY_H));
    // The ticks are driven here; the real timer's are looked at below.
    KillTimer(pictureWindow, HINT_TIMER);
    const JigsawStatus &js = jigsawStatus;
    POINT cell = corner(target);
    EXPECT_GE(cell.x, 0);
    EXPECT_GE(cell.y, 0);
    EXPECT_LE(cell.x + side, clientWidth);
    EXPECT_LE(cell.y + side, clientHeight);
    // Just far enough: the cell's square ends at the client's edge, or the
    // view at the picture's.
    EXPECT_TRUE(cell.x + side == clientWidth || js.boardScrollX == js.pictureWidth - clientWidth) << cell.x;
    EXPECT_TRUE(cell.y + side == clientHeight || js.boardScrollY == js.pictureHeight - clientHeight) << cell.y;
    EXPECT_EQ(GetScrollPos(pictureWindow, SB_HORZ), js.boardScrollX);
    EXPECT_EQ(GetScrollPos(pictureWindow, SB_VERT), js.boardScrollY);

    for (int step = 0; step < 2 * HINT_MARKS; step++) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        if (step > 0)
            hintTick();
        settle();
        std::vector<uint32_t> shown = pixels();
        POINT around = {cell.x - 2, cell.y - 2};
        int marked = countColour(shown, clientWidth, clientHeight, mark, around, side + 4);
        EXPECT_EQ(countColour(shown, clientWidth, clientHeight, mark, {0, 0}, 4000), marked)
            << "nothing is marked beside the cell";
        if (step % 2 == 0) {
            // The outline, three pixels wide, all round the piece's shape.
            EXPECT_GT(marked, 3 * 2 * jigsawStatus.pieceWidth) << "the outline is drawn";
            continue;
        }
        EXPECT_EQ(marked, 0);
        repaintAll();
        std::vector<uint32_t> fresh = pixels();
        int different = 0;
        for (size_t i = 0; i < fresh.size(); i++)
            different += fresh[i] != shown[i];
        EXPECT_EQ(different, 0) << "the cell is as a repaint draws it";
    }
    EXPECT_EQ(boardView.hintPiece, -1);

    // Left to its timer, the marking is over in about a second.
    selectPiece(target - 2);
    DWORD start = GetTickCount();
    EXPECT_TRUE(doCommand(IDM_SHOW_WHERE));
    while (boardView.hintPiece >= 0 && GetTickCount() - start < 4000) {
        settle();
        Sleep(10);
    }
    DWORD took = GetTickCount() - start;
    EXPECT_EQ(boardView.hintPiece, -1);
    EXPECT_GE(took, 700u);
    EXPECT_LE(took, 2500u);
    settle();
    EXPECT_EQ(countColour(pixels(), clientWidth, clientHeight, mark, {0, 0}, 4000), 0);
}

TEST_F(PictureWindow, AFailedAutosaveTellsThePlayerOnceAndPlayGoesOn)
{
    open(300, 240, 30, SHAPE_ZIGZAG, 320, 280);
    ASSERT_GT(jigsawStatus.pieceCount, 21);
    dataFileName = "Z:\\no such directory\\AUTO.ZKV";
    jigsawStatus.piecesPlaced = 19;
    for (int piece : {2, 3}) {
        setOrientation(piece, 0);
        selectPiece(piece);
        SendMessageA(pictureWindow, WM_LBUTTONDOWN, MK_LBUTTON, point(centre(piece)));
        EXPECT_TRUE(placed(piece));
        // The save runs beside play; the game's tray window finishes it so
        // when its worker has ended.
        finishAutosave();
    }
    ASSERT_EQ(seenBoxes().size(), 1u);
    EXPECT_EQ(seenBoxes()[0].text, std::string("Unable to auto-save current jigsaw status to ") + dataFileName);
    EXPECT_EQ(seenBoxes()[0].owner, mainWindow);
    EXPECT_EQ(jigsawStatus.piecesPlaced, 21);
}

// A backup that a directory of its name keeps from taking the previous
// status: the first autosave says so, later ones keep quiet, and each one
// saves the new status.
TEST_F(PictureWindow, AnAutosaveThatCannotKeepTheBackupTellsItOnce)
{
    open(300, 240, 30, SHAPE_ZIGZAG, 320, 280);
    ASSERT_GT(jigsawStatus.pieceCount, 41);
    const char *name = "board_stuck.ZKV";
    std::string backup = std::string(name) + ".BAK";
    dataFileName = name;
    ASSERT_TRUE(saveJigsaw(name));
    ASSERT_TRUE(CreateDirectoryA(backup.c_str(), nullptr));
    staleBackupTold = false;
    for (int piece : {2, 3}) {
        jigsawStatus.piecesPlaced = piece == 2 ? 19 : 39;
        setOrientation(piece, 0);
        selectPiece(piece);
        SendMessageA(pictureWindow, WM_LBUTTONDOWN, MK_LBUTTON, point(centre(piece)));
        EXPECT_TRUE(placed(piece));
        // The save runs beside play; the game's tray window finishes it so
        // when its worker has ended.
        finishAutosave();
        EXPECT_EQ(readU32(readWholeFile(name), offsetof(JigsawStatus, piecesPlaced)), piece == 2 ? 20u : 40u);
    }
    ASSERT_EQ(seenBoxes().size(), 1u);
    EXPECT_EQ(seenBoxes()[0].text,
              "Current jigsaw status saved, but backup file board_stuck.ZKV.BAK could not be replaced and holds an "
              "older status");
    EXPECT_EQ(seenBoxes()[0].caption, "Confirm");
    EXPECT_EQ(seenBoxes()[0].icon, ICON_INFORMATION);
    EXPECT_EQ(seenBoxes()[0].owner, mainWindow);
    RemoveDirectoryA(backup.c_str());
    remove(name);
}

}  // namespace

namespace {

TEST_F(PictureWindow, ResizingKeepsTheViewsCentreAndMinimisingHidesTheGhost)
{
    open(900, 700, 50, SHAPE_SQUARE, 420, 360);
    SendMessageA(pictureWindow, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 200), 0);
    SendMessageA(pictureWindow, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 100), 0);
    ASSERT_EQ(jigsawStatus.boardScrollX, 200);
    ASSERT_EQ(jigsawStatus.boardScrollY, 100);
    RECT frame;
    GetWindowRect(pictureWindow, &frame);
    SetWindowPos(pictureWindow, nullptr, 0, 0, frame.right - frame.left - 100, frame.bottom - frame.top - 60,
                 SWP_NOMOVE | SWP_NOZORDER);
    RECT client;
    GetClientRect(pictureWindow, &client);
    EXPECT_EQ(jigsawStatus.boardClientWidth, client.right);
    EXPECT_EQ(jigsawStatus.boardClientHeight, client.bottom);
    EXPECT_EQ(jigsawStatus.boardScrollX, 200 + (clientWidth - client.right) / 2);
    EXPECT_EQ(jigsawStatus.boardScrollY, 100 + (clientHeight - client.bottom) / 2);
    EXPECT_EQ(GetScrollPos(pictureWindow, SB_HORZ), jigsawStatus.boardScrollX);

    selectPiece(3);
    SendMessageA(pictureWindow, WM_MOUSEMOVE, 0, MAKELPARAM(60, 60));
    ASSERT_TRUE(ghost.shown);
    SendMessageA(pictureWindow, WM_SIZE, SIZE_MINIMIZED, 0);
    EXPECT_FALSE(ghost.shown);
    EXPECT_EQ(jigsawStatus.boardClientWidth, client.right);  // the view is left alone
}

// A press on the board or its scroll bars while the tray window is in front
// does not activate the picture window: the tray window keeps the activation
// and the focus, and the piece is placed. A press on the frame still
// activates.
TEST_F(PictureWindow, APressOnTheBoardLeavesTheTrayWindowActiveWithTheFocus)
{
    open(150, 120, 30, SHAPE_TRADITIONAL2, 320, 280);
    setOrientation(7, 0);
    SetForegroundWindow(tray);
    SetFocus(tray);
    pumpMessages();
    ASSERT_EQ(GetForegroundWindow(), tray);
    EXPECT_EQ(SendMessageA(pictureWindow, WM_MOUSEACTIVATE, (WPARAM)tray, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
              MA_NOACTIVATE);
    EXPECT_EQ(SendMessageA(pictureWindow, WM_MOUSEACTIVATE, (WPARAM)tray, MAKELPARAM(HTVSCROLL, WM_LBUTTONDOWN)),
              MA_NOACTIVATE);
    EXPECT_EQ(SendMessageA(pictureWindow, WM_MOUSEACTIVATE, (WPARAM)tray, MAKELPARAM(HTCAPTION, WM_LBUTTONDOWN)),
              MA_ACTIVATE);
    selectPiece(7);
    POINT p = centre(7);
    ClientToScreen(pictureWindow, &p);
    SetCursorPos(p.x, p.y);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ASSERT_EQ(SendInput(2, input, sizeof *input), 2u);
    for (int i = 0; i < 200 && !placed(7); i++) {
        Sleep(5);
        pumpMessages();
    }
    EXPECT_TRUE(placed(7));
    EXPECT_EQ(GetActiveWindow(), tray);
    EXPECT_EQ(GetFocus(), tray);
}

// A press in the vertical scroll bar's trough, below the thumb, scrolls the
// board half a page down with neither window activated, not even in passing.
TEST_F(PictureWindow, APressInTheScrollBarScrollsWithoutActivatingEitherWindow)
{
    open(600, 900, 30, SHAPE_SQUARE, 320, 280);
    SetForegroundWindow(tray);
    SetFocus(tray);
    pumpMessages();
    ASSERT_EQ(GetForegroundWindow(), tray);
    ASSERT_EQ(jigsawStatus.boardScrollY, 0);
    SCROLLBARINFO bar = {};
    bar.cbSize = sizeof bar;
    ASSERT_TRUE(GetScrollBarInfo(pictureWindow, OBJID_VSCROLL, &bar));
    SetCursorPos((bar.rcScrollBar.left + bar.rcScrollBar.right) / 2,
                 bar.rcScrollBar.bottom - GetSystemMetrics(SM_CYVSCROLL) - 4);
    pumpMessages();
    SentMessages sent;
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ASSERT_EQ(SendInput(2, input, sizeof *input), 2u);
    for (int i = 0; i < 200 && jigsawStatus.boardScrollY == 0; i++) {
        Sleep(5);
        pumpMessages();
    }
    settle();
    EXPECT_EQ(jigsawStatus.boardScrollY, clientHeight / 2);
    EXPECT_EQ(GetScrollPos(pictureWindow, SB_VERT), jigsawStatus.boardScrollY);
    EXPECT_EQ(sent.count(pictureWindow, WM_ACTIVATE), 0);
    EXPECT_EQ(sent.count(tray, WM_ACTIVATE), 0);
    EXPECT_EQ(GetActiveWindow(), tray);
    EXPECT_EQ(GetFocus(), tray);
}

// The idle passes draw the cells into the board's page and copy it to the
// window once a pass. In passes of a few cells, each reading what an earlier
// one drew, with cells cut by every edge and the view scrolled between two
// passes, and in the main loop's passes under the ghost, the board shows what
// the same cells drawn one by one on the window show.
TEST_F(PictureWindow, IdlePassesThroughThePageDrawTheSamePixelsAsCellByCell)
{
    open(900, 700, 30, SHAPE_TRADITIONAL2, 420, 360);
    for (int piece = 0; piece < jigsawStatus.pieceCount; piece += 3) {
        lockPieceTable(true);
        pieceRecord(piece)->placed = 1;
        pieceRecord(piece)->orientation = 0;
        lockPieceTable(false);
    }
    auto drawInPasses = [&](bool paged) {
        jigsawStatus.boardScrollX = 47;
        jigsawStatus.boardScrollY = 31;
        updateBoardScrollBar(true);
        updateBoardScrollBar(false);
        InvalidateRect(pictureWindow, nullptr, FALSE);
        pumpMessages();
        int passes = 0;
        for (bool more = true; more; passes++) {
            if (passes == 3)
                SendMessageA(pictureWindow, WM_VSCROLL, SB_LINEDOWN, 0);
            if (paged)
                openIdlePage(&boardPage, pictureWindow, coverGhost, false);
            more = false;
            for (int cell = 0; cell < 10 && (more = redrawNextBoardCell()); cell++)
                ;
            if (paged)
                closeIdlePage(&boardPage);
        }
        EXPECT_GT(passes, 10);
        return pixels();
    };
    POINT mouse = {97, 61}, screen = mouse;
    ClientToScreen(pictureWindow, &screen);
    SetCursorPos(screen.x, screen.y);
    for (bool withGhost : {false, true})
        for (int mode : {CELL_CENTRE_MARK, CELL_OUTLINE}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << (withGhost ? ", ghost shown" : ""));
            jigsawStatus.pictureMode = mode;
            EXPECT_TRUE(drawInPasses(true) == drawInPasses(false)) << "in passes of ten cells";
            if (withGhost) {
                selectPiece(4);
                SendMessageA(pictureWindow, WM_MOUSEMOVE, 0, point(mouse));
                ASSERT_TRUE(ghost.shown);
            }
            repaintAll();
            std::vector<uint32_t> cellByCell = pixels();
            InvalidateRect(pictureWindow, nullptr, FALSE);
            pumpMessages();
            while (drawWhileIdle())
                ;
            EXPECT_EQ(ghost.shown, withGhost);
            EXPECT_TRUE(pixels() == cellByCell) << "in the main loop's passes";
            trackGhost(0, 0, false);
        }
}

// Each scheme and picture mode, with some pieces placed and the ghost of a
// turned piece over the board: the window's pixels stay those of the golden
// digests taken from the board as it was drawn before.
TEST_F(PictureWindow, EverySchemeAndModeKeepsTheBoardsGoldenPixels)
{
    const uint64_t golden[3][3] = {
        {0xf0ba202bd06cc617ull, 0x3f5a2a5cfae9d3b4ull, 0x19a27ff41bcc33e7ull},
        {0x109d055b984c6b97ull, 0xa6773e9d109b9b17ull, 0x520a2798459e5b97ull},
        {0xf7e5118498f31197ull, 0x4301509e2333f257ull, 0xc51615ea33644817ull},
    };
    open(300, 240, 30, SHAPE_TRADITIONAL1, 280, 240);
    for (int piece = 0; piece < jigsawStatus.pieceCount; piece += 3) {
        lockPieceTable(true);
        pieceRecord(piece)->placed = 1;
        pieceRecord(piece)->orientation = 0;
        lockPieceTable(false);
    }
    int ghost = 4;
    setOrientation(ghost, 3);
    for (int scheme = 0; scheme < 3; scheme++)
        for (int mode = CELL_BLANK; mode <= CELL_OUTLINE; mode++) {
            jigsawStatus.colourScheme = scheme;
            jigsawStatus.pictureMode = mode;
            jigsawStatus.selectedSlot = -1;
            repaintAll();
            selectPiece(ghost);
            SendMessageA(pictureWindow, WM_MOUSEMOVE, 0, MAKELPARAM(97, 61));
            uint64_t digest = pixelDigest(pixels());
            trackGhost(0, 0, false);
            EXPECT_EQ(digest, golden[scheme][mode]) << "scheme " << scheme << " mode " << mode << ": 0x" << std::hex
                                                    << digest << "ull";
        }
}

}  // namespace
