// tray_window_test.cpp: the tray window under Wine: lazy painting and the idle redraw, highlight and holes, scrolling by a row, presses, dragging a piece to the board, title and the full-tray box, a tray switch drawn in one paint
#include "tests/win32/imaging_fixture.h"

#include <algorithm>

#include "app/main_window_win32.h"
#include "app/startup_win32.h"
#include "app/tray_window_win32.h"
#include "board/ghost_win32.h"
#include "imaging/drawing_objects_win32.h"
#include "imaging/idle_page_win32.h"
#include "imaging/piece_drawing_win32.h"
#include "imaging/schemes_win32.h"
#include "messages/feedback_win32.h"
#include "trays/tray_ui.h"
#include "trays/trays.h"

namespace {

// The tray window's messages that the tray rules handle go to the real
// window procedure; its creation and destruction, which start and end the
// game, stay with the default one.
LRESULT CALLBACK trayGridProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
    case WM_VSCROLL:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
    case WM_SETCURSOR:
        return mainWindowProc(window, message, wParam, lParam);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND makeTrayGrid(int clientW, int clientH)
{
    static bool registered;
    if (!registered) {
        WNDCLASSA grid = {};
        grid.style = CS_DBLCLKS;
        grid.lpfnWndProc = trayGridProc;
        grid.hInstance = GetModuleHandleA(nullptr);
        grid.hCursor = LoadCursor(nullptr, IDC_ARROW);
        grid.lpszClassName = "vextariTestTrayGrid";
        RegisterClassA(&grid);
        registered = true;
    }
    DWORD style = WS_POPUP | WS_VISIBLE | WS_VSCROLL;
    RECT frame = {0, 0, clientW + GetSystemMetrics(SM_CXVSCROLL), clientH};
    AdjustWindowRect(&frame, style, FALSE);
    HWND window = CreateWindowA("vextariTestTrayGrid", "", style, 40, 40, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    return window;
}

uint32_t fromColourRef(COLORREF c) { return rgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

struct TrayWindow : ImagingTest {
    HWND savedTray = nullptr, tray = nullptr;
    int side = 0;
    void SetUp() override
    {
        ImagingTest::SetUp();
        savedTray = mainWindow;
        trayView = TrayViewState();
    }
    void TearDown() override
    {
        jigsawOpen = false;
        if (tray)
            DestroyWindow(tray);
        mainWindow = savedTray;
        pumpMessages();
        ImagingTest::TearDown();
    }

    // 80 pieces in a window of 4 columns and 3 rows of slots, laid out and
    // painted as the jigsaw's windows open; nothing is drawn yet.
    void openTray()
    {
        makeJigsaw(300, 240, 30, SHAPE_TRADITIONAL2, true);
        ASSERT_GE(jigsawStatus.pieceCount, 40);
        side = jigsawStatus.cellSize;
        jigsawStatus.selectedSlot = -1;
        createDrawingObjects();
        tray = makeTrayGrid(4 * side + 10, 3 * side);
        ASSERT_NE(tray, nullptr);
        mainWindow = tray;
        jigsawOpen = true;
        layoutTrayWindow(TRAY_LAYOUT_TITLE | TRAY_LAYOUT_REPAINT | TRAY_LAYOUT_TOP);
        ASSERT_EQ(jigsawStatus.trayColumns, 4);
        ASSERT_EQ(jigsawStatus.trayRowsVisible, 3);
        UpdateWindow(tray);
    }
    uint32_t trayColour() const
    {
        return fromColourRef(schemeColours[traySchemeIndex(jigsawStatus.colourScheme, jigsawStatus.currentTray)]);
    }
    std::vector<uint32_t> squarePixels(int slot)
    {
        int x, y;
        EXPECT_TRUE(slotPosition(slot, &x, &y)) << "slot " << slot;
        HDC dc = GetDC(tray);
        std::vector<uint32_t> pixels = readPixels(dc, x, y, side, side);
        ReleaseDC(tray, dc);
        return pixels;
    }
    bool isEmptySquare(int slot)
    {
        for (uint32_t p : squarePixels(slot))
            if (p != trayColour())
                return false;
        return true;
    }
    // The square as the slot's piece alone draws it.
    std::vector<uint32_t> expectedSquare(int slot, bool highlighted)
    {
        int piece = piecesInSlot(slot);
        Canvas canvas(side, side);
        HBRUSH brush = highlighted ? (HBRUSH)GetStockObject(WHITE_BRUSH)
                                   : schemeBrushes[traySchemeIndex(jigsawStatus.colourScheme, 0)];
        drawPiece(piece, canvas.dc, 0, 0, side, side, true, brush);
        if (highlighted) {
            HGDIOBJ old = SelectObject(canvas.dc, GetStockObject(NULL_BRUSH));
            Rectangle(canvas.dc, 0, 0, side, side);
            SelectObject(canvas.dc, old);
        }
        return readPixels(canvas.dc, 0, 0, side, side);
    }
    static int piecesInSlot(int slot)
    {
        TraySlot *base = (TraySlot *)lockBlock(trayTableHandle);
        int piece = (*traySlot(base, 0, slot) & SLOT_PIECE_MASK) - 1;
        unlockBlock(trayTableHandle);
        return piece;
    }
    void drawAll()
    {
        for (int i = 0; i < 100 && redrawNextTraySlot(); i++) {
        }
    }
};

TEST_F(TrayWindow, APaintDrawsNoPieceAndTheIdleRedrawDrawsOneSlotPerPassInOrder)
{
    trayView.trayRedrawCursor = 5;
    openTray();
    for (int slot = 0; slot < 12; slot++)
        EXPECT_TRUE(isEmptySquare(slot)) << "slot " << slot << " drawn by the paint";
    std::vector<int> order = {5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4};
    for (size_t n = 0; n < order.size(); n++) {
        SCOPED_TRACE(testing::Message() << "pass " << n);
        ASSERT_TRUE(redrawNextTraySlot());
        EXPECT_EQ(squarePixels(order[n]), expectedSquare(order[n], false));
        if (n + 1 < order.size()) {
            EXPECT_TRUE(isEmptySquare(order[n + 1]));
        }
    }
    EXPECT_FALSE(redrawNextTraySlot()) << "nothing left: the main loop may sleep";
}

TEST_F(TrayWindow, TheSelectedSlotIsWhiteWithABlackFrameAndAPlacedPieceLeavesTheTrayColour)
{
    openTray();
    drawAll();
    selectSlot(6);
    std::vector<uint32_t> square = squarePixels(6);
    EXPECT_EQ(square, expectedSquare(6, true));
    for (int i = 0; i < side; i++) {
        EXPECT_EQ(square[i], 0u) << "top frame at " << i;
        EXPECT_EQ(square[(size_t)(side - 1) * side + i], 0u) << "bottom frame at " << i;
        EXPECT_EQ(square[(size_t)i * side], 0u) << "left frame at " << i;
        EXPECT_EQ(square[(size_t)i * side + side - 1], 0u) << "right frame at " << i;
    }
    EXPECT_EQ(square[side + 1], 0xFFFFFFu) << "white inside the frame, beside the piece";
    EXPECT_NE(squarePixels(5)[side + 1], 0xFFFFFFu) << "an unselected slot is on the tray colour";
    selectSlot(2);
    EXPECT_EQ(squarePixels(6), expectedSquare(6, false));
    EXPECT_EQ(squarePixels(2), expectedSquare(2, true));

    int piece = selectedPiece();
    lockPieceTable(true);
    pieceRecord(piece)->placed = 1;
    lockPieceTable(false);
    jigsawStatus.piecesPlaced = 1;
    removeSelectedPiece();
    EXPECT_TRUE(isEmptySquare(2));
    selectSlot(2);
    EXPECT_TRUE(isEmptySquare(2)) << "a selected hole is not framed";
    EXPECT_FALSE(redrawNextTraySlot());
}

TEST_F(TrayWindow, ScrollingByARowMovesThePixelsAndRedrawsOnlyTheNewRow)
{
    openTray();
    drawAll();
    std::vector<std::vector<uint32_t>> before;
    for (int slot = 0; slot < 12; slot++)
        before.push_back(squarePixels(slot));
    SendMessageA(tray, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(jigsawStatus.topRow[0], 1);
    EXPECT_EQ(GetScrollPos(tray, SB_VERT), 1);
    // Slots 4..11 moved up a row untouched; the new row 12..15 waits, empty.
    for (int slot = 4; slot < 12; slot++)
        EXPECT_EQ(squarePixels(slot), before[slot]) << "slot " << slot;
    for (int slot = 12; slot < 16; slot++)
        EXPECT_TRUE(isEmptySquare(slot)) << "slot " << slot;
    std::vector<int> drawn;
    for (int i = 0; i < 20 && redrawNextTraySlot(); i++)
        drawn.push_back(trayView.trayRedrawCursor);
    EXPECT_EQ(drawn, (std::vector<int>{12, 13, 14, 15}));
    for (int slot = 12; slot < 16; slot++)
        EXPECT_EQ(squarePixels(slot), expectedSquare(slot, false)) << "slot " << slot;
}

// A tray switch sets the title and the scroll bar with the window's drawing
// held: the window stays shown, and its one paint draws the frame with the
// new tray's scroll bar and the new tray's squares; a hidden window
// is not shown by it.
TEST_F(TrayWindow, ATraySwitchDrawsTheNewScrollBarAndSquaresInItsOnePaint)
{
    openTray();
    drawAll();
    RECT frame;
    GetWindowRect(tray, &frame);
    auto framePixels = [&] {
        HDC dc = GetWindowDC(tray);
        std::vector<uint32_t> pixels = readPixels(dc, 0, 0, frame.right - frame.left, frame.bottom - frame.top);
        ReleaseDC(tray, dc);
        return pixels;
    };
    for (int t : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "tray " << t + 1);
        jigsawStatus.currentTray = t;
        layoutTrayWindow(TRAY_LAYOUT_TITLE | TRAY_LAYOUT_REPAINT | TRAY_LAYOUT_TOP);
        pumpMessages();
        drawAll();
        EXPECT_TRUE(IsWindowVisible(tray));
        char title[64] = "";
        GetWindowTextA(tray, title, sizeof title);
        EXPECT_EQ(std::string(title), t ? "ZKV: Tray[2] to Picture" : "ZKV: Tray[1] to Picture");
        SCROLLBARINFO bar = {};
        bar.cbSize = sizeof bar;
        ASSERT_TRUE(GetScrollBarInfo(tray, OBJID_VSCROLL, &bar));
        EXPECT_EQ((bar.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) != 0, t == 1) << "tray 2 is empty: nothing scrolls";
        if (t) {
            RECT client;
            GetClientRect(tray, &client);
            HDC dc = GetDC(tray);
            std::vector<uint32_t> pixels = readPixels(dc, 0, 0, client.right, client.bottom);
            ReleaseDC(tray, dc);
            EXPECT_EQ(std::count(pixels.begin(), pixels.end(), trayColour()), (long)pixels.size());
        } else {
            EXPECT_EQ(squarePixels(0), expectedSquare(0, false));
        }
        std::vector<uint32_t> shown = framePixels();
        RedrawWindow(tray, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        drawAll();
        EXPECT_EQ(shown, framePixels()) << "the window as a whole redraw draws it";
    }
    ShowWindow(tray, SW_HIDE);
    jigsawStatus.currentTray = 1;
    layoutTrayWindow(TRAY_LAYOUT_TITLE | TRAY_LAYOUT_REPAINT | TRAY_LAYOUT_TOP);
    EXPECT_FALSE(IsWindowVisible(tray)) << "a hidden window stays hidden";
}

TEST_F(TrayWindow, PressesSelectAndTurnAndTheTitleAndTheFullTrayBoxSpeakToThePlayer)
{
    openTray();
    char title[256];
    GetWindowTextA(tray, title, sizeof title);
    EXPECT_STREQ(title, "ZKV: Tray[1] to Picture");

    int x, y;
    ASSERT_TRUE(slotPosition(3, &x, &y));
    SendMessageA(tray, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x + 2, y + 2));
    EXPECT_EQ(jigsawStatus.selectedSlot, 3);
    int piece = piecesInSlot(5);
    lockPieceTable(true);
    int before = pieceRecord(piece)->orientation;
    lockPieceTable(false);
    ASSERT_TRUE(slotPosition(5, &x, &y));
    SendMessageA(tray, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x + side - 2, y + 2));
    EXPECT_EQ(jigsawStatus.selectedSlot, 5);
    lockPieceTable(true);
    EXPECT_EQ(pieceRecord(piece)->orientation, (before + 1) % 4);
    lockPieceTable(false);
    EXPECT_EQ(squarePixels(5), expectedSquare(5, true));
    // A quick second right press arrives as a double click and turns it again.
    SendMessageA(tray, WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(x + side - 2, y + 2));
    lockPieceTable(true);
    EXPECT_EQ(pieceRecord(piece)->orientation, (before + 2) % 4);
    lockPieceTable(false);

    jigsawStatus.transferTarget = 2;
    layoutTrayWindow(TRAY_LAYOUT_TITLE);
    GetWindowTextA(tray, title, sizeof title);
    EXPECT_STREQ(title, "ZKV: Tray[1] to Tray[3]");
    jigsawStatus.otherTrayCapacity = 0; // no room in tray 3
    clearBoxes();
    ASSERT_TRUE(slotPosition(7, &x, &y));
    SendMessageA(tray, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x + 2, y + 2));
    ASSERT_EQ(seenBoxes().size(), 1u);
    EXPECT_EQ(seenBoxes()[0].text, "Insufficient space in tray[3] for transferred piece(s)");
    EXPECT_EQ(seenBoxes()[0].owner, tray);
    EXPECT_EQ(jigsawStatus.piecesInTray[2], 0);
    EXPECT_EQ(jigsawStatus.piecesInTray[0], jigsawStatus.pieceCount);
}

// The tray window beside a picture window, for the drags from one to the other.
struct TrayDrag : TrayWindow {
    HWND board = nullptr;
    void openBoard()
    {
        openTray();
        createGhostBitmap();
        board = CreateWindowA("zkvPic", "Picture", WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_HSCROLL |
                              WS_VSCROLL | WS_VISIBLE, 420, 40, 380, 340, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
        ASSERT_EQ(pictureWindow, board);
        pumpMessages();
    }
    void TearDown() override
    {
        if (board) {
            DestroyWindow(board);
            releaseGhostBitmap();
        }
        TrayWindow::TearDown();
    }
    // The tray client point over the middle of a piece's cell on the board.
    LPARAM overCell(int piece)
    {
        lockPieceTable(true);
        POINT p = {pieceRecord(piece)->centreX - jigsawStatus.boardScrollX,
                   pieceRecord(piece)->centreY - jigsawStatus.boardScrollY};
        lockPieceTable(false);
        ClientToScreen(board, &p);
        ScreenToClient(tray, &p);
        return MAKELPARAM(p.x, p.y);
    }
    LPARAM slotMiddle(int slot)
    {
        int x = 0, y = 0;
        EXPECT_TRUE(slotPosition(slot, &x, &y));
        return MAKELPARAM(x + side / 2, y + side / 2);
    }
    static bool placed(int piece)
    {
        lockPieceTable(true);
        bool is = pieceRecord(piece)->placed;
        lockPieceTable(false);
        return is;
    }
    static int orientationOf(int piece)
    {
        lockPieceTable(true);
        int turns = pieceRecord(piece)->orientation;
        lockPieceTable(false);
        return turns;
    }
    static void setOrientation(int piece, int turns)
    {
        lockPieceTable(true);
        pieceRecord(piece)->orientation = (uint8_t)turns;
        lockPieceTable(false);
    }
};

// A press on a piece that goes on as a drag: the tray window keeps the
// mouse, the ghost follows over the board, and the release there is a click
// at that point of the board.
TEST_F(TrayDrag, ADragPlacesWhereAClickOnTheBoardWouldAndAPressWithoutAMoveStaysAClick)
{
    openBoard();
    int piece = piecesInSlot(2), other = piecesInSlot(3);
    setOrientation(piece, 0);

    // A press and release where it was is a click: selected, nothing placed.
    SendMessageA(tray, WM_LBUTTONDOWN, MK_LBUTTON, slotMiddle(2));
    EXPECT_EQ(GetCapture(), tray);
    SendMessageA(tray, WM_MOUSEMOVE, MK_LBUTTON, slotMiddle(2) + 1); // within the drag rectangle
    EXPECT_FALSE(ghost.shown);
    SendMessageA(tray, WM_LBUTTONUP, 0, slotMiddle(2) + 1);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(jigsawStatus.selectedSlot, 2);
    EXPECT_EQ(jigsawStatus.piecesPlaced, 0);

    // Over a wrong cell the ghost follows; the release there is refused, says
    // why and keeps the selection.
    SendMessageA(tray, WM_LBUTTONDOWN, MK_LBUTTON, slotMiddle(2));
    SendMessageA(tray, WM_MOUSEMOVE, MK_LBUTTON, overCell(other));
    EXPECT_TRUE(ghost.shown);
    EXPECT_EQ(ghost.piece, piece);
    SendMessageA(tray, WM_LBUTTONUP, 0, overCell(other));
    EXPECT_FALSE(placed(piece));
    EXPECT_EQ(jigsawStatus.selectedSlot, 2);
    ASSERT_NE(refusalTipWindow(), nullptr);
    char text[100] = "";
    GetWindowTextA(refusalTipWindow(), text, sizeof text);
    EXPECT_STREQ(text, "Not this piece's place");
    hideRefusal();

    // Back over the tray the ghost goes; a release there leaves the piece selected.
    SendMessageA(tray, WM_LBUTTONDOWN, MK_LBUTTON, slotMiddle(2));
    SendMessageA(tray, WM_MOUSEMOVE, MK_LBUTTON, overCell(piece));
    SendMessageA(tray, WM_MOUSEMOVE, MK_LBUTTON, slotMiddle(6));
    EXPECT_FALSE(ghost.shown);
    SendMessageA(tray, WM_LBUTTONUP, 0, slotMiddle(6));
    EXPECT_EQ(jigsawStatus.selectedSlot, 2);
    EXPECT_FALSE(placed(piece));

    // Released over its own cell, the piece is placed as a click there places it.
    SendMessageA(tray, WM_LBUTTONDOWN, MK_LBUTTON, slotMiddle(2));
    SendMessageA(tray, WM_MOUSEMOVE, MK_LBUTTON, overCell(piece));
    SendMessageA(tray, WM_LBUTTONUP, 0, overCell(piece));
    EXPECT_TRUE(placed(piece));
    EXPECT_EQ(jigsawStatus.piecesPlaced, 1);
    EXPECT_EQ(jigsawStatus.selectedSlot, -1);
    EXPECT_FALSE(ghost.shown);
    EXPECT_EQ(GetCapture(), nullptr);

    // In a transfer mode the press moves the piece at once and nothing is dragged.
    jigsawStatus.transferTarget = 1;
    SendMessageA(tray, WM_LBUTTONDOWN, MK_LBUTTON, slotMiddle(3));
    EXPECT_EQ(jigsawStatus.piecesInTray[1], 1);
    EXPECT_EQ(GetCapture(), nullptr);
    SendMessageA(tray, WM_MOUSEMOVE, MK_LBUTTON, overCell(other));
    SendMessageA(tray, WM_LBUTTONUP, 0, overCell(other));
    EXPECT_EQ(jigsawStatus.piecesPlaced, 1);
}

// A drag is one press: a right press while the left button holds the piece,
// on another piece of the tray or over the board, as a single press or a
// double click, turns, selects and places nothing, and the release places
// the piece that was pressed.
TEST_F(TrayDrag, ARightPressDuringADragChangesNothingAndTheReleasePlacesThePressedPiece)
{
    openBoard();
    int piece = piecesInSlot(2), other = piecesInSlot(3);
    setOrientation(piece, 0);
    setOrientation(other, 1);
    SendMessageA(tray, WM_LBUTTONDOWN, MK_LBUTTON, slotMiddle(2));
    SendMessageA(tray, WM_MOUSEMOVE, MK_LBUTTON, overCell(other));
    ASSERT_EQ(ghost.piece, piece);
    struct { UINT message; LPARAM at; } presses[] = {
        {WM_RBUTTONDOWN, overCell(other)},
        {WM_RBUTTONDOWN, slotMiddle(3)},
        {WM_RBUTTONDBLCLK, slotMiddle(3)},
    };
    for (auto p : presses)
        SendMessageA(tray, p.message, MK_LBUTTON | MK_RBUTTON, p.at);
    EXPECT_EQ(jigsawStatus.selectedSlot, 2);
    EXPECT_EQ(orientationOf(other), 1);
    EXPECT_EQ(orientationOf(piece), 0);
    EXPECT_EQ(jigsawStatus.piecesPlaced, 0);
    EXPECT_EQ(GetCapture(), tray);
    EXPECT_EQ(refusalTipWindow(), nullptr);
    SendMessageA(tray, WM_MOUSEMOVE, MK_LBUTTON, overCell(piece));
    EXPECT_EQ(ghost.piece, piece);
    SendMessageA(tray, WM_LBUTTONUP, 0, overCell(piece));
    EXPECT_TRUE(placed(piece));
    EXPECT_FALSE(placed(other));
    EXPECT_EQ(jigsawStatus.piecesPlaced, 1);
    EXPECT_EQ(GetCapture(), nullptr);

    // Once released, a right press turns and selects again.
    SendMessageA(tray, WM_RBUTTONDOWN, MK_RBUTTON, slotMiddle(3));
    EXPECT_EQ(jigsawStatus.selectedSlot, 3);
    EXPECT_NE(orientationOf(other), 1);
}

// drawPiece with its kept objects draws what it draws with objects of its own.
TEST_F(TrayWindow, TheCursorOverAPieceShowsTheTurnARightPressThereMakes)
{
    openTray();
    POINT cursorBefore;
    GetCursorPos(&cursorBefore);
    HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    for (int turns = 1; turns <= 3; turns++) {
        ASSERT_NE(turnCursor(turns), nullptr) << turns;
        EXPECT_NE(turnCursor(turns), arrow) << turns;
    }
    EXPECT_NE(turnCursor(1), turnCursor(2));
    EXPECT_NE(turnCursor(1), turnCursor(3));
    EXPECT_NE(turnCursor(2), turnCursor(3));
    // The cursor that the tray window sets with the mouse at a client point.
    auto cursorAt = [&](int x, int y) {
        POINT at = {x, y};
        ClientToScreen(tray, &at);
        SetCursorPos(at.x, at.y);
        SetCursor(nullptr);
        SendMessageA(tray, WM_SETCURSOR, (WPARAM)tray, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    };
    int x, y, h = jigsawStatus.halfCell;
    ASSERT_TRUE(slotPosition(5, &x, &y));
    struct { const char *where; int dx, dy, turns; } cases[] = {
        {"upper right", side - 2, 2, 1},
        {"upper left", 2, 2, 3},
        {"lower half", 2, side - 2, 2},
        {"lower right", side - 2, side - 2, 2},
        {"on the middle column", h, 2, 1},
        {"on the middle row", 2, h, 2},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(cursorAt(x + c.dx, y + c.dy), turnCursor(c.turns));
        // And a right press there turns the piece so.
        int piece = piecesInSlot(5);
        lockPieceTable(true);
        int before = pieceRecord(piece)->orientation;
        lockPieceTable(false);
        SendMessageA(tray, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(x + c.dx, y + c.dy));
        lockPieceTable(true);
        EXPECT_EQ(pieceRecord(piece)->orientation, (before + c.turns) % 4);
        lockPieceTable(false);
    }
    // Beside every slot, over a hole and in a jigsaw whose pieces do not
    // turn, the class's arrow.
    EXPECT_EQ(cursorAt(2, 2), arrow) << "left of the margin";
    TraySlot *base = (TraySlot *)lockBlock(trayTableHandle);
    *traySlot(base, 0, 6) = 0;
    unlockBlock(trayTableHandle);
    jigsawStatus.piecesInTray[0]--;
    ASSERT_TRUE(slotPosition(6, &x, &y));
    EXPECT_EQ(cursorAt(x + 2, y + 2), arrow) << "a hole";
    ASSERT_TRUE(slotPosition(5, &x, &y));
    jigsawStatus.randomOrientation = 0;
    EXPECT_EQ(cursorAt(x + 2, y + 2), arrow) << "pieces that do not turn";
    jigsawOpen = false;
    jigsawStatus.randomOrientation = 1;
    EXPECT_EQ(cursorAt(x + 2, y + 2), arrow) << "no jigsaw open";
    SetCursorPos(cursorBefore.x, cursorBefore.y);
}

TEST(TurnCursors, AreBlackArrowsWithAWhiteRimWhosePointIsTheHotSpot)
{
    for (int turns = 1; turns <= 3; turns++) {
        SCOPED_TRACE(testing::Message() << turns << " quarter turns");
        HCURSOR cursor = turnCursor(turns);
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(cursor, &info));
        EXPECT_FALSE(info.fIcon);
        if (info.hbmMask)
            DeleteObject(info.hbmMask);
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
        // Drawn over every colour of every scheme, the arrow is the same
        // black with the same white rim, and the rest shows the background.
        std::vector<uint32_t> first;
        for (int c = 0; c < SCHEME_COLOURS; c++) {
            Canvas canvas(32, 32);
            HBRUSH brush = CreateSolidBrush(schemeColours[c]);
            RECT all = {0, 0, 32, 32};
            FillRect(canvas.dc, &all, brush);
            DeleteObject(brush);
            ASSERT_TRUE(DrawIconEx(canvas.dc, 0, 0, cursor, 32, 32, 0, nullptr, DI_NORMAL));
            std::vector<uint32_t> p = readPixels(canvas.dc, 0, 0, 32, 32);
            uint32_t background = fromColourRef(schemeColours[c]);
            int black = 0, white = 0, other = 0;
            for (uint32_t v : p)
                black += v == 0, white += v == 0xFFFFFF, other += v != 0 && v != 0xFFFFFF && v != background;
            EXPECT_GT(black, 60) << "scheme colour " << c;
            EXPECT_GT(white, 60) << "scheme colour " << c;
            EXPECT_EQ(other, 0) << "scheme colour " << c;
            EXPECT_EQ(p[info.yHotspot * 32 + info.xHotspot], 0u) << "the hot spot is on the arrow";
            // At the point: a white rim pixel touches it.
            int rim = 0;
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++)
                    rim += p[(info.yHotspot + dy) * 32 + info.xHotspot + dx] == 0xFFFFFF;
            EXPECT_GT(rim, 0);
            std::vector<uint32_t> shape(p.size());
            for (size_t i = 0; i < p.size(); i++)
                shape[i] = p[i] == background ? 1 : p[i];
            if (first.empty())
                first = shape;
            EXPECT_EQ(shape, first) << "the same arrow on scheme colour " << c;
        }
    }
}

TEST_F(TrayWindow, KeptDrawingObjectsChangeNoPixel)
{
    struct Case {
        const char *what;
        int shape;
    } cases[] = {
        {"square", SHAPE_SQUARE},
        {"zigzag", SHAPE_ZIGZAG},
        {"traditional 1", SHAPE_TRADITIONAL1},
        {"traditional 2", SHAPE_TRADITIONAL2},
    };
    HBRUSH brush = CreateSolidBrush(RGB(20, 140, 60));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        makeJigsaw(200, 160, 30, c.shape, true);
        createDrawingObjects();
        int n = jigsawStatus.cellSize;
        int pieces[] = {0, jigsawStatus.columns + 1, jigsawStatus.pieceCount - 1};
        for (int piece : pieces)
            for (int orientation = 0; orientation < 4; orientation++)
                for (int way = 0; way < 3; way++) {
                    SCOPED_TRACE(testing::Message() << "piece " << piece << " orientation " << orientation
                                                    << " way " << way);
                    setOrientation(piece, orientation);
                    // way 0: with a brush; 1: over the target; 2: a smaller rectangle, unturned
                    int w = way == 2 ? n - 7 : n, h = way == 2 ? n - 3 : n;
                    if (way == 2)
                        setOrientation(piece, 0);
                    std::vector<uint32_t> drawn[2];
                    for (int kept = 0; kept < 2; kept++) {
                        if (kept)
                            createPieceWork(n);
                        else
                            releasePieceWork();
                        Canvas canvas(n + 4, n + 4);
                        paintPixels(canvas.dc, 0, 0, n + 4, n + 4,
                                    [](int x, int y) { return rgb(x * 7 & 255, 0x40, y * 5 & 255); });
                        drawPiece(piece, canvas.dc, 2, 2, w, h, way != 1, way == 1 ? nullptr : brush);
                        drawn[kept] = readPixels(canvas.dc, 0, 0, n + 4, n + 4);
                    }
                    EXPECT_TRUE(drawn[0] == drawn[1]);
                }
        destroyDrawingObjects();
        freeJigsawBlocks(true);
    }
    DeleteObject(brush);
    EXPECT_TRUE(seenBoxes().empty());
}

// The idle passes draw the slots into the tray window's page and copy the
// runs they make: in passes of a few slots, with a hole and the selected
// slot, the tray window shows what the slots drawn one by one show.
TEST_F(TrayWindow, IdlePassesThroughThePageDrawTheSamePixelsAsSlotBySlot)
{
    openTray();
    drawAll();
    selectSlot(2);
    int piece = selectedPiece();
    lockPieceTable(true);
    pieceRecord(piece)->placed = 1;
    lockPieceTable(false);
    jigsawStatus.piecesPlaced = 1;
    removeSelectedPiece();
    selectSlot(6);
    RECT client;
    GetClientRect(tray, &client);
    auto all = [&] {
        HDC dc = GetDC(tray);
        std::vector<uint32_t> pixels = readPixels(dc, 0, 0, client.right, client.bottom);
        ReleaseDC(tray, dc);
        return pixels;
    };
    std::vector<uint32_t> slotBySlot = all();
    InvalidateRect(tray, nullptr, FALSE);
    UpdateWindow(tray);
    int passes = 0;
    for (bool more = true; more; passes++) {
        openIdlePage(&trayPage, tray, nullptr, true);
        more = false;
        for (int slot = 0; slot < 5 && (more = redrawNextTraySlot()); slot++)
            ;
        closeIdlePage(&trayPage);
    }
    EXPECT_EQ(passes, 3);
    EXPECT_TRUE(all() == slotBySlot) << "in passes of five slots";
    InvalidateRect(tray, nullptr, FALSE);
    UpdateWindow(tray);
    while (drawWhileIdle())
        ;
    EXPECT_TRUE(all() == slotBySlot) << "in the main loop's passes";
}

// Each scheme, painted and drawn by the idle redraw with a piece selected
// and turned pieces among the rest, then the same pieces, a hole and the
// highlight drawn over each tray's brush: the tray window's pixels stay those
// of the golden digests taken from it as it was drawn before.
TEST_F(TrayWindow, EverySchemeAndTrayKeepsTheTraysGoldenPixels)
{
    const uint64_t golden[3] = {0x8b4fb3fc35869c85ull, 0x6f04661a3f463715ull, 0x757f8fce4901aa15ull};
    openTray();
    int columns = jigsawStatus.trayColumns;
    RECT client;
    GetClientRect(tray, &client);
    auto windowDigest = [&](uint64_t digest) {
        HDC dc = GetDC(tray);
        digest = pixelDigest(readPixels(dc, 0, 0, client.right, client.bottom), digest);
        ReleaseDC(tray, dc);
        return digest;
    };
    for (int scheme = 0; scheme < 3; scheme++) {
        jigsawStatus.colourScheme = scheme;
        jigsawStatus.currentTray = 0;
        selectSlot(-1);
        selectSlot(columns + 1);
        InvalidateRect(tray, nullptr, FALSE);
        UpdateWindow(tray);
        drawAll();
        uint64_t digest = windowDigest(pixelDigest({}));
        for (int t = 0; t < 4; t++) {
            jigsawStatus.currentTray = t;
            for (int s = 0; s < 3 * columns; s++) {
                int piece = s == 5 ? -1 : piecesInSlot(s);
                drawTraySlot(piece, jigsawStatus.trayMargin + s % columns * side, s / columns * side, s == 2);
            }
            digest = windowDigest(digest);
        }
        jigsawStatus.currentTray = 0;
        EXPECT_EQ(digest, golden[scheme]) << "scheme " << scheme << ": 0x" << std::hex << digest << "ull";
    }
}

} // namespace
