// keyboard_play_test.cpp: play by keys under Wine: the cursors' marks on every scheme and tray, the ghost carried by the board's cursor, and Enter against the mouse's press on a copy of the jigsaw
#include "tests/win32/imaging_fixture.h"

#include <string>

#include "app/keys_win32.h"
#include "app/play_keys.h"
#include "app/tray_window_win32.h"
#include "board/board.h"
#include "imaging/focus_mark_win32.h"
#include "imaging/schemes_win32.h"
#include "model/datafile.h"
#include "model/random.h"
#include "tests/shared/jigsaw_files.h"
#include "trays/tray_ui.h"
#include "trays/trays.h"

namespace {

const uint32_t BLACK = 0, WHITE = 0xFFFFFF;

// A jigsaw in play by keys: a tray window of the test's own, four columns
// and three rows of slots, and a real picture window.
struct KeyboardPlay : ImagingTest {
    HWND savedTray = nullptr, tray = nullptr;
    int side = 0, boardWidth = 0, boardHeight = 0;

    void SetUp() override
    {
        ImagingTest::SetUp();
        savedTray = mainWindow;
        openJigsaw();
    }
    void TearDown() override
    {
        closeJigsaw();
        mainWindow = savedTray;
        ImagingTest::TearDown();
    }
    void openJigsaw()
    {
        trayView = TrayViewState();
        boardView = BoardViewState();
        seedRandom(20270102);
        makeJigsaw(150, 120, 30, SHAPE_TRADITIONAL2, true);
        side = jigsawStatus.cellSize;
        jigsawStatus.colourScheme = 0;
        jigsawStatus.selectedSlot = -1;
        createDrawingObjects();
        createGhostBitmap();
        tray = makePlainWindow(700, 40, 4 * side + 10, 3 * side);
        mainWindow = tray;
        jigsawOpen = true;
        layoutTrayWindow(TRAY_LAYOUT_TITLE | TRAY_LAYOUT_REPAINT | TRAY_LAYOUT_TOP);
        // The plain window does not paint: its slots are marked as a paint
        // of the whole would mark them, and drawn by the idle redraw.
        markTraySlots({0, 0, 4 * side + 10, 3 * side});
        HWND window = CreateWindowA("zkvPic", "Picture", WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_HSCROLL |
                                    WS_VSCROLL | WS_VISIBLE, 20, 20, 320, 280, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
        ASSERT_EQ(pictureWindow, window);
        RECT client;
        GetClientRect(window, &client);
        boardWidth = client.right;
        boardHeight = client.bottom;
        // The mouse away from the board, so that only the keys show a ghost.
        SetCursorPos(0, 0);
        settle();
    }
    void closeJigsaw()
    {
        if (pictureWindow)
            DestroyWindow(pictureWindow);
        pumpMessages();
        jigsawOpen = false;
        destroyDrawingObjects();
        releaseGhostBitmap();
        freeJigsawBlocks(true);
        if (tray)
            DestroyWindow(tray);
        tray = nullptr;
    }
    static void settle()
    {
        for (int round = 0; round < 4; round++) {
            pumpMessages();
            while (redrawNextBoardCell() || redrawNextTraySlot())
                ;
        }
    }
    static std::vector<uint32_t> windowPixels(HWND window, int x, int y, int w, int h)
    {
        HDC dc = GetDC(window);
        std::vector<uint32_t> p = readPixels(dc, x, y, w, h);
        ReleaseDC(window, dc);
        return p;
    }
    std::vector<uint32_t> board() { return windowPixels(pictureWindow, 0, 0, boardWidth, boardHeight); }
    std::vector<uint32_t> square(int slot)
    {
        int x, y;
        EXPECT_TRUE(slotPosition(slot, &x, &y)) << "slot " << slot;
        return windowPixels(tray, x, y, side, side);
    }
    static POINT corner(int piece)
    {
        lockPieceTable(true);
        POINT p = {pieceRecord(piece)->centreX - jigsawStatus.halfCell - jigsawStatus.boardScrollX,
                   pieceRecord(piece)->centreY - jigsawStatus.halfCell - jigsawStatus.boardScrollY};
        lockPieceTable(false);
        return p;
    }
    static int pieceInSlot(int slot)
    {
        TraySlot *base = (TraySlot *)lockBlock(trayTableHandle);
        int piece = (*traySlot(base, jigsawStatus.currentTray, slot) & SLOT_PIECE_MASK) - 1;
        unlockBlock(trayTableHandle);
        return piece;
    }
    static void keys(std::initializer_list<int> pressed)
    {
        for (int key : pressed)
            keyCommand(key);
    }
    // The mark's three lines just inside a side x side square of pixels
    // (row by row), and everything else as in plain.
    static void expectMark(const std::vector<uint32_t> &marked, const std::vector<uint32_t> &plain, int side)
    {
        for (int y = 0; y < side; y++)
            for (int x = 0; x < side; x++) {
                int inset = std::min(std::min(x, y), std::min(side - 1 - x, side - 1 - y));
                uint32_t got = marked[(size_t)y * side + x];
                if (inset == 1 || inset == 3) {
                    ASSERT_EQ(got, BLACK) << x << "," << y;
                } else if (inset == 2) {
                    ASSERT_EQ(got, WHITE) << x << "," << y;
                } else {
                    ASSERT_EQ(got, plain[(size_t)y * side + x]) << x << "," << y;
                }
            }
    }
};

TEST_F(KeyboardPlay, TheTrayCursorsMarkShowsOnEverySchemeAndTrayAndGoesAtAMousePress)
{
    // Slot 1 selected, slot 2 a hole; trays 2 to 4 given holes to show their colours.
    selectSlot(1);
    TraySlot *base = (TraySlot *)lockBlock(trayTableHandle);
    *traySlot(base, 0, 2) = 0;
    unlockBlock(trayTableHandle);
    jigsawStatus.piecesInTray[0]--;
    for (int t = 1; t < TRAY_COUNT; t++)
        jigsawStatus.slotsUsed[t] = 3;
    for (int scheme = 0; scheme < 3; scheme++)
        for (int t = 0; t < TRAY_COUNT; t++)
            for (int slot : {0, 1, 2}) {
                if (t > 0 && slot < 2)
                    continue;
                SCOPED_TRACE(testing::Message() << "scheme " << scheme << ", tray " << t + 1 << ", slot " << slot);
                jigsawStatus.colourScheme = scheme;
                jigsawStatus.currentTray = t;
                trayView.cursorSlot = slot;
                trayView.cursorPlaced = true;
                trayView.cursorShown = false;
                redrawTraySlot(slot);
                std::vector<uint32_t> plain = square(slot);
                keys({KEY_DOWN}); // shows the hidden cursor where it was
                ASSERT_TRUE(trayView.cursorShown);
                expectMark(square(slot), plain, side);
                // A paint and the idle redraw draw it again with the mark.
                InvalidateRect(tray, nullptr, FALSE);
                UpdateWindow(tray);
                settle();
                expectMark(square(slot), plain, side);
                hideTrayCursor();
                EXPECT_EQ(square(slot), plain);
            }
    // A left press in the tray takes the mark away, and selects as ever.
    jigsawStatus.currentTray = 0;
    keys({KEY_HOME, KEY_HOME});
    std::vector<uint32_t> marked = square(0);
    int x, y;
    slotPosition(3, &x, &y);
    trayLeftButton(MAKELPARAM(x + side / 2, y + side / 2));
    trayLeftButtonUp(MAKELPARAM(x + side / 2, y + side / 2));
    EXPECT_FALSE(trayView.cursorShown);
    EXPECT_EQ(jigsawStatus.selectedSlot, 3);
    EXPECT_NE(square(0), marked);
    keys({KEY_RIGHT});
    EXPECT_EQ(trayCursorSlot(), 0) << "the next key brings it back where it was";
    EXPECT_EQ(square(0), marked);
    // So does a press on the board.
    SendMessageA(pictureWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_FALSE(trayView.cursorShown);
    EXPECT_NE(square(0), marked);
}

TEST_F(KeyboardPlay, TheBoardCursorCarriesTheSelectedPiecesGhostFromCellToCell)
{
    int piece = pieceInSlot(4);
    selectSlot(4);
    setOrientation(piece, 3);
    std::vector<uint32_t> before = board();
    keys({KEY_TAB});
    ASSERT_TRUE(ghost.shown);
    EXPECT_TRUE(ghost.frame);
    EXPECT_EQ(ghost.piece, piece);
    for (int cell : {0, 1, jigsawStatus.columns + 1}) {
        SCOPED_TRACE(testing::Message() << "cell " << cell);
        if (cell == 1)
            keys({KEY_RIGHT});
        if (cell > 1)
            keys({KEY_DOWN});
        POINT c = corner(cell);
        ASSERT_EQ(ghost.square.left, c.x);
        ASSERT_EQ(ghost.square.top, c.y);
        // The piece as it is turned over the board as it was, and the frame.
        Canvas expected(side, side);
        paintPixels(expected.dc, 0, 0, side, side,
                    [&](int x, int y) { return before[(size_t)(y + c.y) * boardWidth + x + c.x]; });
        drawPiece(piece, expected.dc, 0, 0, side, side, false, nullptr);
        expectMark(windowPixels(pictureWindow, c.x, c.y, side, side), readPixels(expected.dc, 0, 0, side, side), side);
        // Everything else is the board as it was: the cell left behind too.
        std::vector<uint32_t> now = board();
        for (int y = 0; y < boardHeight; y++)
            for (int x = 0; x < boardWidth; x++)
                if (x < c.x || y < c.y || x >= c.x + side || y >= c.y + side)
                    ASSERT_EQ(now[(size_t)y * boardWidth + x], before[(size_t)y * boardWidth + x]) << x << "," << y;
    }
    // The mouse away from the board leaves the keyboard's cursor alone; a
    // repaint under it keeps it.
    SendMessageA(pictureWindow, WM_TIMER, 1, 0);
    EXPECT_TRUE(ghost.shown);
    std::vector<uint32_t> shown = board();
    InvalidateRect(pictureWindow, nullptr, FALSE);
    settle();
    EXPECT_EQ(board(), shown);
    // A turn by key shows in the ghost at once.
    keys({'E'});
    EXPECT_EQ(ghost.piece, piece);
    EXPECT_NE(board(), shown);
    keys({KEY_TAB});
    EXPECT_FALSE(ghost.shown);
    EXPECT_TRUE(trayView.cursorShown) << "Tab takes the keys back to the tray";
    setOrientation(piece, 3);
    InvalidateRect(pictureWindow, nullptr, FALSE);
    settle();
    EXPECT_EQ(board(), before);
}

// The slot's piece selected and placed by keys alone, and the same by the
// mouse on a copy of the jigsaw: the same selection, board and file.
TEST_F(KeyboardPlay, EnterInTheTrayAndOnTheBoardDoesWhatAPressDoes)
{
    const int slot = 5;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string files[2] = {std::string(temp) + "vextari_keys.zkv", std::string(temp) + "vextari_mouse.zkv"};
    std::vector<uint32_t> boards[2], trays[2];
    int selected[2];
    for (int byKeys = 1; byKeys >= 0; byKeys--) {
        SCOPED_TRACE(byKeys ? "keys" : "mouse");
        if (!byKeys) {
            closeJigsaw();
            openJigsaw();
        }
        int piece = pieceInSlot(slot);
        setOrientation(piece, 0);
        int x, y;
        slotPosition(slot, &x, &y);
        POINT cell = corner(piece);
        if (byKeys) {
            keys({KEY_RIGHT, KEY_RIGHT, KEY_DOWN, KEY_RETURN}); // shown on slot 0, then 1, then 5
            selected[1] = jigsawStatus.selectedSlot;
            keys({KEY_TAB});
            for (int c = 0; c < piece % jigsawStatus.columns; c++)
                keys({KEY_RIGHT});
            for (int r = 0; r < piece / jigsawStatus.columns; r++)
                keys({KEY_DOWN});
            keys({KEY_SPACE});
            EXPECT_TRUE(ghost.frame) << "the cursor stays on the board";
            EXPECT_EQ(trayCursorSlot(), slot) << "the tray's cursor stays on the hole";
            hideBoardCursor();
            hideTrayCursor();
        } else {
            trayLeftButton(MAKELPARAM(x + side / 2, y + side / 2));
            trayLeftButtonUp(MAKELPARAM(x + side / 2, y + side / 2));
            selected[0] = jigsawStatus.selectedSlot;
            SendMessageA(pictureWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.x + side / 2, cell.y + side / 2));
        }
        settle();
        EXPECT_EQ(jigsawStatus.piecesPlaced, 1);
        boards[byKeys] = board();
        trays[byKeys] = windowPixels(tray, 0, 0, 4 * side, 3 * side);
        ASSERT_TRUE(saveJigsaw(files[byKeys].c_str()));
    }
    EXPECT_EQ(selected[1], slot);
    EXPECT_EQ(selected[1], selected[0]);
    EXPECT_TRUE(boards[1] == boards[0]) << "the boards differ";
    EXPECT_TRUE(trays[1] == trays[0]) << "the trays differ";
    EXPECT_TRUE(readWholeFile(files[1]) == readWholeFile(files[0])) << "the files differ";
    for (const std::string &name : files) {
        DeleteFileA(name.c_str());
        DeleteFileA((name + ".BAK").c_str());
    }
}

} // namespace
