// board_test.cpp: the board's view offsets, scrolling, visible cells, marking and the idle redraw, clicks and placing
#include "tests/shared/jigsaw_files.h"

#include <limits.h>

#include <algorithm>

#include <sstream>

#include "app/shell_ui_host.h"
#include "board/board.h"
#include "board/board_ui_host.h"
#include "model/system_host.h"
#include "tests/shared/jigsaw_builder.h"
#include "texts/refusals.h"

namespace {

// A board of columns x rows pieces of w x h pixels with square cells of side
// cell, every piece in home orientation and dealt in order into tray 1, the
// picture exactly covered by the pieces, the window open at 0 x 0.
struct Board : DataFileTest {
    void SetUp() override
    {
        DataFileTest::SetUp();
        hostResetSystem();
        hostResetBoard();
        hostResetShell();
        boardView = BoardViewState();
    }
    void TearDown() override
    {
        while (pieceLockCount > 0)
            lockPieceTable(false);
        jigsawOpen = false;
        dataFileName = nullptr;
        hostResetBoard();
        hostResetShell();
        hostResetSystem();
        DataFileTest::TearDown();
    }

    static void makeBoard(int columns, int rows, int w = 25, int h = 27, int cell = 37)
    {
        JigsawSpec spec = {columns, rows, w, h, SHAPE_SQUARE};
        spec.cellSize = cell;
        buildJigsaw(spec);
        JigsawStatus &js = jigsawStatus;
        lockPieceTable(true);
        for (int k = 0; k < js.pieceCount; k++) {
            pieceRecord(k)->centreX = (int16_t)(w * (k % columns) + w / 2);
            pieceRecord(k)->centreY = (int16_t)(h * (k / columns) + h / 2);
            pieceRecord(k)->pointCount = 4;
        }
        lockPieceTable(false);
    }
    static void setView(int scrollX, int scrollY, int width, int height)
    {
        jigsawStatus.boardScrollX = scrollX;
        jigsawStatus.boardScrollY = scrollY;
        jigsawStatus.boardClientWidth = hostBoard.clientWidth = width;
        jigsawStatus.boardClientHeight = hostBoard.clientHeight = height;
    }
    // Selects slot of tray 1, or makes it a hole first.
    static void selectSlot(int slot, bool hole = false)
    {
        jigsawStatus.currentTray = 0;
        jigsawStatus.selectedSlot = slot;
        if (hole) {
            TraySlot *table = (TraySlot *)lockBlock(trayTableHandle);
            table[slot] = 0;
            unlockBlock(trayTableHandle);
        }
    }
    static PieceRecord piece(int k)
    {
        lockPieceTable(true);
        PieceRecord record = *pieceRecord(k);
        lockPieceTable(false);
        return record;
    }
    static void setPiece(int k, int orientation, bool placed = false, bool redraw = false)
    {
        lockPieceTable(true);
        pieceRecord(k)->orientation = (int8_t)orientation;
        pieceRecord(k)->placed = placed;
        pieceRecord(k)->boardRedraw = redraw;
        lockPieceTable(false);
    }
};

TEST_F(Board, FittingCentresANarrowPictureAndKeepsTheViewsCentre)
{
    struct { int picture, oldClient, oldOffset, client, offset; } cases[] = {
        {300, 0, 0, 500, -100},       // narrower than the client: centred
        {1000, 400, 200, 300, 250},   // narrowed: picture x 400 stays in the middle
        {1000, 400, 200, 1200, -100}, // widened past the picture: centred
        {1000, 400, -100, 300, 0},    // was centred, now larger than the client
        {1000, 0, 0, 300, 0},         // a new jigsaw starts at the left edge
        {1000, 300, 650, 200, 700},   // at most P - V
        {1000, 300, 0, 900, 0},       // at least 0
        {301, 0, 0, 500, -99},        // truncated toward zero
        // Values of a damaged file: no overflow, the clamps bring them back.
        {1000, INT_MAX, INT_MAX, 300, 700},
        {1000, INT_MIN, 5, 300, 0},
        {1000, INT_MAX, INT_MIN, 300, 0},
        {1000, 5, INT_MAX, 300, 700},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture << " " << c.oldClient << " " << c.oldOffset << " " << c.client);
        for (int vertical = 0; vertical < 2; vertical++) {
            hostResetBoard();
            hostResetShell();
            makeBoard(4, 3);
            JigsawStatus &js = jigsawStatus;
            (vertical ? js.pictureHeight : js.pictureWidth) = c.picture;
            (vertical ? js.boardClientHeight : js.boardClientWidth) = c.oldClient;
            (vertical ? js.boardScrollY : js.boardScrollX) = c.oldOffset;
            (vertical ? hostBoard.clientHeight : hostBoard.clientWidth) = c.client;
            fitBoardToWindow();
            EXPECT_EQ(vertical ? js.boardScrollY : js.boardScrollX, c.offset);
            EXPECT_EQ(vertical ? js.boardClientHeight : js.boardClientWidth, c.client);
            EXPECT_EQ(hostBoard.invalidations, 1);
            const HostScrollBar &bar = hostBoard.bars[vertical];
            EXPECT_EQ(bar.sets, 1);
            EXPECT_EQ(bar.maximum, c.picture - 1);
            EXPECT_EQ(bar.page, c.client);
            EXPECT_EQ(bar.position, c.offset);
        }
    }
}

TEST_F(Board, FittingAnUnchangedSizeKeepsTheOffsetsAndRepaints)
{
    makeBoard(40, 30);
    setView(123, 510, 400, 300);
    fitBoardToWindow();
    EXPECT_EQ(jigsawStatus.boardScrollX, 123);
    EXPECT_EQ(jigsawStatus.boardScrollY, 510);
    EXPECT_EQ(hostBoard.invalidations, 1);
    EXPECT_EQ(hostBoard.bars[0].sets, 1);
    EXPECT_EQ(hostBoard.bars[1].sets, 1);
    EXPECT_EQ(hostBoard.bars[0].position, 123);
}

TEST_F(Board, FittingAnUnchangedSizeBringsADamagedFilesOffsetsBack)
{
    // A 1000 x 810 picture in a 400 x 300 view, and a 250 x 270 one that fits:
    // offsets that neither a fit nor a scroll makes, with the saved client size
    // matching the window, so that only the repaint path runs.
    struct { int columns, rows, scrollX, scrollY, expectedX, expectedY; } cases[] = {
        {40, 30, -7, 50000, 0, 510},
        {40, 30, INT32_MIN, INT32_MAX, 0, 510},
        {10, 10, 0, 0, -75, -15},
        {10, 10, 900, -900, -75, -15},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " columns, offsets " << c.scrollX << "," << c.scrollY);
        makeBoard(c.columns, c.rows);
        setView(c.scrollX, c.scrollY, 400, 300);
        fitBoardToWindow();
        EXPECT_EQ(jigsawStatus.boardScrollX, c.expectedX);
        EXPECT_EQ(jigsawStatus.boardScrollY, c.expectedY);
    }
}

TEST_F(Board, ScrollingMovesTheOffsetAndThePixelsThatStay)
{
    // Both axes: 1000 picture pixels, 400 in view, lines of 25 (28 down).
    struct { int code, offset, thumb, expected; } cases[] = {
        {SCROLL_LINE_UP, 100, 0, -1},        // line: one piece
        {SCROLL_LINE_UP, 10, 0, 0},          // never before 0
        {SCROLL_LINE_DOWN, 590, 0, 600},     // never past P - V
        {SCROLL_PAGE_UP, 300, 0, 100},       // page: half the client
        {SCROLL_PAGE_DOWN, 500, 0, 600},
        {SCROLL_PAGE_DOWN, 0, 0, 200},
        {SCROLL_THUMB_TRACK, 0, 123, 123},   // the view follows the drag
        {SCROLL_THUMB_POSITION, 0, 700, 600},
        {SCROLL_TOP, 450, 0, 0},
        {SCROLL_BOTTOM, 5, 0, 600},          // more than the view: the whole area uncovered
        {SCROLL_BOTTOM, INT_MIN, 0, 600},    // an offset from a damaged file
        {SCROLL_LINE_DOWN, 600, 0, 600},     // unchanged: nothing scrolls
        {SCROLL_TOP, 0, 0, 0},
        {SCROLL_THUMB_POSITION, 77, 77, 77},
        {8, 300, 0, 300},                   // end of scrolling: ignored
        {-1, 300, 0, 300},
        {42, 300, 0, 300},
    };
    for (auto c : cases) {
        for (int vertical = 0; vertical < 2; vertical++) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << " from " << c.offset << (vertical ? " down" : " across"));
            int line = vertical ? 28 : 25;
            int expected = c.expected == -1 ? c.offset - line : c.expected;
            makeBoard(40, 1000 / 28 + 1, 25, 28);
            JigsawStatus &js = jigsawStatus;
            js.pictureWidth = js.pictureHeight = 1000;
            setView(c.offset, c.offset, 400, 400);
            hostResetBoard();
            hostResetShell();
            updateBoardScrollBar(vertical);
            scrollBoard(vertical, c.code, c.thumb);
            EXPECT_EQ(vertical ? js.boardScrollY : js.boardScrollX, expected);
            EXPECT_EQ(vertical ? js.boardScrollX : js.boardScrollY, c.offset); // the other axis stays
            if (expected == c.offset) {
                EXPECT_TRUE(hostBoard.scrolls.empty());
                EXPECT_EQ(hostBoard.bars[vertical].sets, 1);
            } else {
                ASSERT_EQ(hostBoard.scrolls.size(), 1u);
                EXPECT_EQ(hostBoard.scrolls[0].vertical, (bool)vertical);
                long long distance = (long long)c.offset - expected;
                EXPECT_EQ(hostBoard.scrolls[0].distance, distance < -400 ? -400 : distance > 400 ? 400 : distance);
                EXPECT_EQ(hostBoard.bars[vertical].position, expected);
                EXPECT_EQ(hostBoard.bars[vertical].page, 400);
                EXPECT_EQ(hostBoard.bars[vertical].maximum, 999);
            }
            EXPECT_EQ(hostBoard.invalidations, 0);
        }
    }
}

TEST_F(Board, APictureThatFitsItsWindowStaysCentredWhateverScrollIsAsked)
{
    // 300 x 1000 pixels in a 500 x 400 client: centred across, scrolling down.
    makeBoard(12, 1000 / 28 + 1, 25, 28);
    JigsawStatus &js = jigsawStatus;
    js.pictureWidth = 300;
    js.pictureHeight = 1000;
    setView(-100, 0, 500, 400);
    for (int code : {SCROLL_LINE_UP, SCROLL_LINE_DOWN, SCROLL_PAGE_DOWN, SCROLL_BOTTOM, SCROLL_THUMB_POSITION}) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        hostResetBoard();
        hostResetShell();
        scrollBoard(false, code, 50);
        EXPECT_EQ(js.boardScrollX, -100);
        EXPECT_TRUE(hostBoard.scrolls.empty());
    }
    scrollBoard(true, SCROLL_LINE_DOWN, 0);
    EXPECT_EQ(js.boardScrollY, 28);
}

TEST_F(Board, VisibleRangesStopAtTheClientAreaAndAreEmptyWhenNothingShows)
{
    // Columns: squares from 25c - 6 - scrollX, 37 wide; rows from 27r - 5 - scrollY.
    struct { int scrollX, scrollY, width, height, firstCol, lastCol, firstRow, lastRow; } cases[] = {
        {0, 0, 100, 81, 0, 3, 0, 2},
        {0, 0, 44, 49, 0, 1, 0, 1},     // a square starting at the right edge is out
        {0, 0, 45, 50, 0, 2, 0, 2},
        {31, 32, 50, 80, 1, 3, 1, 2},   // a square ending at the left edge is out
        {30, 31, 50, 80, 0, 3, 0, 2},
        {200, 200, 50, 50, -1, -1, -1, -1}, // scrolled past the picture
        {-200, -200, 100, 80, -1, -1, -1, -1}, // the picture beyond the client
        {-100, -80, 300, 300, 0, 3, 0, 2}, // centred in a larger client
    };
    makeBoard(4, 3, 25, 27, 37);
    lockPieceTable(true);
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.scrollX << "," << c.scrollY << " " << c.width << "x" << c.height);
        setView(c.scrollX, c.scrollY, c.width, c.height);
        int firstCol, firstRow, lastCol, lastRow;
        visibleCells(&firstCol, &firstRow, &lastCol, &lastRow);
        EXPECT_EQ(firstCol, c.firstCol);
        EXPECT_EQ(lastCol, c.lastCol);
        EXPECT_EQ(firstRow, c.firstRow);
        EXPECT_EQ(lastRow, c.lastRow);
    }
    lockPieceTable(false);
}

TEST_F(Board, ACellsPositionIsItsSquaresCornerWhileItIsVisible)
{
    makeBoard(4, 3, 25, 27, 37);
    setView(31, 10, 50, 39);  // columns 1..3, rows 0..1
    struct { int col, row; bool visible; int x, y; } cases[] = {
        {1, 0, true, 25 - 18 + 12 - 31, 13 - 18 - 10},
        {3, 1, true, 75 + 12 - 18 - 31, 27 + 13 - 18 - 10},
        {0, 0, false, 0, 0},
        {1, 2, false, 0, 0},
        {4, 0, false, 0, 0},
        {-1, 1, false, 0, 0},
    };
    lockPieceTable(true);
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.col << "," << c.row);
        int x = -999, y = -999;
        EXPECT_EQ(cellPosition(c.col, c.row, &x, &y), c.visible);
        if (c.visible) {
            EXPECT_EQ(x, c.x);
            EXPECT_EQ(y, c.y);
        }
    }
    lockPieceTable(false);
}

TEST_F(Board, APaintMarksTheCellsItTouchesAndTheIdleRedrawDrawsThemInReadingOrder)
{
    makeBoard(4, 3, 25, 27, 37);
    setView(0, 0, 100, 81);
    jigsawOpen = true;
    jigsawStatus.pictureMode = CELL_CENTRE_MARK;
    setPiece(6, 0, true);
    // Columns 1 and 2 reach x 40..45 (column 2 starts at 44), rows 0 and 1 reach y 22.
    markBoardCells({40, 21, 45, 22});
    std::vector<int> marked;
    for (int k = 0; k < 12; k++)
        if (piece(k).boardRedraw)
            marked.push_back(k);
    EXPECT_EQ(marked, (std::vector<int>{1, 2, 5, 6}));

    boardView.redrawBusy = true;  // entered again while it runs: returns at once
    EXPECT_FALSE(redrawNextBoardCell());
    boardView.redrawBusy = false;
    struct { int piece, x, y, mode; } drawn[] = {
        {1, 19, -5, CELL_CENTRE_MARK}, {2, 44, -5, CELL_CENTRE_MARK}, {5, 19, 22, CELL_CENTRE_MARK}, {6, 44, 22, CELL_PLACED},
    };
    for (auto d : drawn) {
        SCOPED_TRACE(d.piece);
        hostBoard.cells.clear();
        EXPECT_TRUE(redrawNextBoardCell());
        ASSERT_EQ(hostBoard.cells.size(), 1u);
        EXPECT_EQ(hostBoard.cells[0].piece, d.piece);
        EXPECT_EQ(hostBoard.cells[0].x, d.x);
        EXPECT_EQ(hostBoard.cells[0].y, d.y);
        EXPECT_EQ(hostBoard.cells[0].mode, d.mode);
        EXPECT_FALSE(piece(d.piece).boardRedraw);
        EXPECT_FALSE(boardView.redrawBusy);
    }
    EXPECT_FALSE(redrawNextBoardCell());
}

TEST_F(Board, TheIdleRedrawSkipsHiddenCellsAndClosedWindowsAndDrawsNothingForBlankModes)
{
    makeBoard(4, 3, 25, 27, 37);
    setView(31, 0, 50, 81);  // column 0 is out of view
    jigsawOpen = true;
    for (int k = 0; k < 12; k++)
        setPiece(k, 0, false, k == 0 || k == 4);
    struct { bool open, windowOpen; int mode; bool drew; } cases[] = {
        {false, true, CELL_OUTLINE, false},
        {true, false, CELL_OUTLINE, false},
        {true, true, CELL_BLANK, true},
        {true, true, 3, true},   // a picture mode from a damaged file: blank
        {true, true, -1, true},  // nor drawn as a placed piece
        {true, true, CELL_OUTLINE, true},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.open << c.windowOpen << " mode " << c.mode);
        jigsawOpen = c.open;
        hostBoard.windowOpen = c.windowOpen;
        jigsawStatus.pictureMode = c.mode;
        setPiece(1, 0, false, true);
        hostBoard.cells.clear();
        EXPECT_EQ(redrawNextBoardCell(), c.drew);
        EXPECT_EQ(piece(1).boardRedraw, !c.drew);
        if (c.drew && c.mode == CELL_OUTLINE) {
            ASSERT_EQ(hostBoard.cells.size(), 1u);
            EXPECT_EQ(hostBoard.cells[0].mode, CELL_OUTLINE);
        } else {
            EXPECT_TRUE(hostBoard.cells.empty());
        }
    }
    // The marks of cells out of view stay for a later paint.
    EXPECT_FALSE(redrawNextBoardCell());
    EXPECT_TRUE(piece(0).boardRedraw);
    EXPECT_TRUE(piece(4).boardRedraw);
}

TEST_F(Board, ClicksFindTheCellFromThePicturesProportions)
{
    makeBoard(4, 3, 25, 27, 37);  // 100 x 81
    struct { int scrollX, scrollY, x, y, cell; } cases[] = {
        {0, 0, 0, 0, 0},
        {0, 0, 24, 26, 0},
        {0, 0, 25, 26, 1},
        {0, 0, 24, 27, 4},
        {0, 0, 99, 80, 11},
        {0, 0, 100, 40, -1},  // beyond the right edge
        {0, 0, 50, 81, -1},   // below the bottom
        {10, 20, 15, 7, 5},
        {-100, -50, 70, 49, -1}, // left of a centred picture, more than a column out
        {-100, -50, 90, 49, -1}, // less than one column out: still beside the picture
        {-100, -50, 99, 60, -1}, // one pixel left of column 0
        {-100, -50, 110, 49, -1}, // one pixel above row 0
        {-100, -50, 100, 50, 0},  // the picture's top left pixel
        {-100, -50, 130, 80, 5},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " at " << c.scrollX << "," << c.scrollY);
        setView(c.scrollX, c.scrollY, 200, 200);
        selectSlot(11);  // piece 11, placed only by a click on cell 11
        setPiece(11, 0);
        boardView.nextCell = -1;
        hostBoard.squeaks = 0;
        jigsawStatus.piecesPlaced = 0;
        int refusal = boardClick(c.x, c.y);
        EXPECT_EQ(refusal == REFUSAL_NONE, c.cell == 11);
        EXPECT_EQ(refusal == REFUSAL_OUTSIDE_PICTURE, c.cell < 0);
        EXPECT_EQ(boardView.nextCell, c.cell < 0 ? -1 : c.cell == 11 ? 12 : c.cell);
        EXPECT_EQ(hostBoard.squeaks, c.cell == 11 ? 0 : 1);
        EXPECT_EQ(piece(11).placed, c.cell == 11);
    }
    // With no slot selected a click does nothing at all.
    hostBoard.squeaks = 0;
    boardView.nextCell = 3;
    jigsawStatus.selectedSlot = -1;
    EXPECT_EQ(boardClick(10, 10), REFUSAL_NOTHING_SELECTED);
    EXPECT_EQ(boardClick(500, 10), REFUSAL_NOTHING_SELECTED);
    EXPECT_EQ(hostBoard.squeaks, 0);
    EXPECT_EQ(boardView.nextCell, 3);
}

TEST_F(Board, OnlyTheRightPieceInItsHomeOrientationIsPlaced)
{
    struct { const char *what; int slot; bool hole; int orientation, col, row; bool placed; } cases[] = {
        {"right piece", 5, false, 0, 1, 1, true},
        {"turned a quarter", 5, false, 1, 1, 1, false},
        {"turned upside down", 5, false, 2, 1, 1, false},
        {"wrong cell", 5, false, 0, 2, 1, false},
        {"hole", 5, true, 0, 1, 1, false},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        makeBoard(4, 3, 25, 27, 37);
        setView(0, 0, 100, 81);
        hostResetBoard();
        hostResetShell();
        hostBoard.clientWidth = 100;
        selectSlot(c.slot, c.hole);
        setPiece(5, c.orientation);
        placePiece(c.col, c.row);
        int cell = c.row * 4 + c.col;
        EXPECT_EQ(piece(5).placed, c.placed);
        EXPECT_EQ(jigsawStatus.piecesPlaced, c.placed ? 1 : 0);
        EXPECT_EQ(boardView.nextCell, c.placed ? cell + 1 : cell);
        EXPECT_EQ(hostBoard.squeaks, c.placed ? 0 : 1);
        if (c.placed) {
            ASSERT_EQ(hostBoard.cells.size(), 1u);
            EXPECT_EQ(hostBoard.cells[0].piece, 5);
            EXPECT_EQ(hostBoard.cells[0].x, 25 + 12 - 18);
            EXPECT_EQ(hostBoard.cells[0].y, 27 + 13 - 18);
            EXPECT_EQ(hostBoard.cells[0].mode, CELL_PLACED);
        } else {
            EXPECT_TRUE(hostBoard.cells.empty());
        }
        EXPECT_EQ(hostSystem.fileOperations, 0);  // no save before the 20th
    }
}

TEST_F(Board, EveryPressThatPlacesNothingTellsWhy)
{
    const char *const SELECT = "Select a piece in the tray first";
    const char *const NOT_HERE = "Not this piece's place";
    const char *const TURN = "Turn this piece first: right-click its top right to turn it clockwise, "
                             "its top left anticlockwise, its lower half to turn it round";
    struct {
        const char *what;
        int slot; // -1: nothing selected
        bool hole;
        int orientation;
        int x, y; // the press on the board (cells of 25 x 27)
        int refusal;
        const char *reason;
        int squeaks;
    } cases[] = {
        {"its place", 5, false, 0, 30, 30, REFUSAL_NONE, nullptr, 0},
        {"nothing selected", -1, false, 0, 30, 30, REFUSAL_NOTHING_SELECTED, SELECT, 0},
        {"a hole selected", 5, true, 0, 30, 30, REFUSAL_HOLE_SELECTED, SELECT, 1},
        {"beside the picture", 5, false, 0, 150, 30, REFUSAL_OUTSIDE_PICTURE, NOT_HERE, 1},
        {"a wrong cell", 5, false, 0, 55, 30, REFUSAL_WRONG_CELL, NOT_HERE, 1},
        {"a wrong cell, turned too", 5, false, 1, 55, 30, REFUSAL_WRONG_CELL, NOT_HERE, 1},
        {"its place, turned", 5, false, 3, 30, 30, REFUSAL_TURNED, TURN, 1},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        makeBoard(4, 3, 25, 27, 37);
        setView(0, 0, 200, 200);
        hostResetBoard();
        hostResetShell();
        selectSlot(c.slot, c.hole);
        setPiece(5, c.orientation);
        int refusal = boardClick(c.x, c.y);
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_STREQ(refusalText(refusal), c.reason);
        EXPECT_EQ(hostBoard.squeaks, c.squeaks);
        EXPECT_EQ(piece(5).placed, c.refusal == REFUSAL_NONE);
    }
    // A double click in the tray before any cell was tried squeaks and has
    // no cell to speak of.
    makeBoard(4, 3, 25, 27, 37);
    boardView.nextCell = -1;
    selectSlot(5);
    EXPECT_EQ(placeAtNextCell(), REFUSAL_NO_NEXT_CELL);
    EXPECT_EQ(refusalText(REFUSAL_NO_NEXT_CELL), nullptr);
}

TEST_F(Board, APieceTurnedBackPlacesAndADoubleClickTriesTheCellLastTried)
{
    makeBoard(4, 3, 25, 27, 37);
    setView(0, 0, 100, 81);
    // No placement tried yet: the double click squeaks; with nothing selected it is silent.
    placeAtNextCell();
    EXPECT_EQ(hostBoard.squeaks, 0);
    selectSlot(6);
    placeAtNextCell();
    EXPECT_EQ(hostBoard.squeaks, 1);

    setPiece(6, 3);
    placePiece(2, 1);                 // its cell, but turned
    EXPECT_EQ(hostBoard.squeaks, 2);
    EXPECT_EQ(boardView.nextCell, 6);
    setPiece(6, 0);
    selectSlot(5);                    // a wrong piece double-clicked
    placeAtNextCell();
    EXPECT_EQ(hostBoard.squeaks, 3);
    EXPECT_EQ(boardView.nextCell, 6);
    selectSlot(6);                    // then the right one
    placeAtNextCell();
    EXPECT_EQ(hostBoard.squeaks, 3);
    EXPECT_TRUE(piece(6).placed);
    EXPECT_EQ(boardView.nextCell, 7);
    selectSlot(7);                    // the next one follows on
    placeAtNextCell();
    EXPECT_TRUE(piece(7).placed);
    EXPECT_EQ(boardView.nextCell, 8);
}

// Places every piece in order by double clicks and tells after which
// placements a save was made (a file operation happened).
std::vector<int> placeAll(int count)
{
    std::vector<int> saves;
    boardView.nextCell = 0;
    for (int k = 0; k < count; k++) {
        jigsawStatus.currentTray = 0;
        jigsawStatus.selectedSlot = k;
        int before = hostSystem.fileOperations;
        placeAtNextCell();
        EXPECT_EQ(jigsawStatus.piecesPlaced, k + 1);
        if (hostSystem.fileOperations != before)
            saves.push_back(k + 1);
    }
    return saves;
}

TEST_F(Board, TheJigsawIsSavedAfterEveryTwentiethPieceAndTheLast)
{
    std::string name = path("BOARD.ZKV");
    dataFileName = name.c_str();
    makeBoard(7, 5);
    EXPECT_EQ(placeAll(35), (std::vector<int>{20, 35}));
    // The picture window's title is told of every placement, once the count
    // has gone up.
    std::string counts, told;
    for (int k = 1; k <= 35; k++)
        counts += "progress(" + std::to_string(k) + ") ";
    std::istringstream calls(hostShell.calls);
    for (std::string call; calls >> call;)
        if (call.rfind("progress(", 0) == 0)
            told += call + " ";
    EXPECT_EQ(told, counts);
    EXPECT_EQ(hostBoard.autosaveFailures, 0);
    EXPECT_EQ(hostShellCount("jigsawComplete"), 1);
    EXPECT_EQ(boardView.nextCell, 35);
    // The file holds the finished jigsaw.
    Bytes file = readWholeFile(name);
    ASSERT_GE(file.size(), sizeof(JigsawStatus));
    EXPECT_EQ(readU32(file, offsetof(JigsawStatus, piecesPlaced)), 35u);
    // After the bottom-right cell a double click finds no home.
    jigsawStatus.selectedSlot = 0;
    placeAtNextCell();
    EXPECT_EQ(hostBoard.squeaks, 1);
}

TEST_F(Board, AFailedAutosaveIsToldOnceAndTheNextTwentiethTriesAgain)
{
    std::string name = path("AUTO.ZKV");
    std::string missing = directory + "/no such directory/AUTO.ZKV";
    makeBoard(9, 5);
    dataFileName = missing.c_str();
    std::vector<int> saves = placeAll(20);
    EXPECT_EQ(saves, (std::vector<int>{20}));
    EXPECT_EQ(hostBoard.autosaveFailures, 1);
    EXPECT_EQ(jigsawStatus.piecesPlaced, 20);  // play goes on
    dataFileName = name.c_str();
    std::vector<int> later;
    for (int k = 20; k < 45; k++) {
        jigsawStatus.selectedSlot = k;
        int before = hostSystem.fileOperations;
        placeAtNextCell();
        if (hostSystem.fileOperations != before)
            later.push_back(k + 1);
    }
    EXPECT_EQ(later, (std::vector<int>{40, 45}));
    EXPECT_EQ(hostBoard.autosaveFailures, 1);
    EXPECT_EQ(hostShellCount("jigsawComplete"), 1);
    EXPECT_EQ(readU32(readWholeFile(name), offsetof(JigsawStatus, piecesPlaced)), 45u);
}

TEST_F(Board, AFailedLastSaveIsToldAndTheJigsawStillCompletes)
{
    std::string missing = directory + "/no such directory/LAST.ZKV";
    makeBoard(3, 1);
    dataFileName = missing.c_str();
    EXPECT_EQ(placeAll(3), (std::vector<int>{3}));
    EXPECT_EQ(hostBoard.autosaveFailures, 1);
    EXPECT_EQ(hostShellCount("jigsawComplete"), 1);
}

// On a thread of its own, held before its first file operation: the 20th
// piece starts the save and play goes on; the 40th waits for it, and the
// two never write at the same time; each is told once it has finished. A
// failed one is told once, and freeing the jigsaw waits for a running one.
TEST_F(Board, TheAutosaveRunsBesidePlayAndNeverOverlapsTheNext)
{
    std::string name = path("BESIDE.ZKV");
    std::string missing = directory + "/no such directory/BESIDE.ZKV";
    makeBoard(9, 5);
    dataFileName = name.c_str();
    hostSystem.threadWorkers = hostSystem.holdWorkers = true;
    std::vector<int> saves = placeAll(39);
    EXPECT_TRUE(saves.empty());
    EXPECT_EQ(hostSystem.workersStarted, 1);
    EXPECT_TRUE(backgroundSaveRunning());
    EXPECT_FALSE(fileIsThere(name));
    jigsawStatus.selectedSlot = 39;
    placeAtNextCell();
    EXPECT_EQ(hostSystem.workersStarted, 2);
    EXPECT_EQ(readU32(readWholeFile(name), offsetof(JigsawStatus, piecesPlaced)), 20u);
    finishAutosave();
    EXPECT_FALSE(backgroundSaveRunning());
    EXPECT_EQ(hostSystem.workersAtOnceMost, 1);
    EXPECT_EQ(hostSystem.busyOn, 0);
    EXPECT_EQ(readU32(readWholeFile(name), offsetof(JigsawStatus, piecesPlaced)), 40u);
    EXPECT_EQ(readU32(readWholeFile(name + ".BAK"), offsetof(JigsawStatus, piecesPlaced)), 20u);
    EXPECT_EQ(hostBoard.autosaveFailures, 0);

    dataFileName = missing.c_str();
    jigsawStatus.piecesPlaced = 59;
    jigsawStatus.selectedSlot = 40;
    placePiece(4, 4);
    finishAutosave();
    finishAutosave();
    EXPECT_EQ(hostBoard.autosaveFailures, 1);

    dataFileName = name.c_str();
    jigsawStatus.piecesPlaced = 79;
    jigsawStatus.selectedSlot = 41;
    placePiece(5, 4);
    // The worker, still held, reads the picture until it is let go.
    freeJigsawBlocks(true);
    EXPECT_EQ(readU32(readWholeFile(name), offsetof(JigsawStatus, piecesPlaced)), 80u);
    finishAutosave();
    EXPECT_EQ(hostBoard.autosaveFailures, 1);
}

}  // namespace

namespace {

// A board of 40 x 36 pieces of 25 x 28 (1000 x 1008 pixels) in cells of 37,
// seen 400 x 400 from (300, 300) with its scroll bars set.
struct Hint : Board {
    void SetUp() override
    {
        Board::SetUp();
        makeBoard(40, 36, 25, 28, 37);
        jigsawOpen = true;
        setView(300, 300, 400, 400);
        updateBoardScrollBar(false);
        updateBoardScrollBar(true);
    }
    // The record and the piece table with the view fields and redraw marks
    // left out: all that a hint may change.
    static std::string unchangedPart()
    {
        JigsawStatus js = jigsawStatus;
        js.boardScrollX = js.boardScrollY = 0;
        std::string bytes((const char *)&js, sizeof js);
        lockPieceTable(true);
        for (int k = 0; k < js.pieceCount; k++) {
            PieceRecord record = *pieceRecord(k);
            record.boardRedraw = 0;
            bytes.append((const char *)&record, sizeof record);
        }
        lockPieceTable(false);
        return bytes;
    }
    static void expectStep(size_t index, char kind, int piece, int x, int y)
    {
        ASSERT_GT(hostBoard.hints.size(), index);
        const HostHintCall &call = hostBoard.hints[index];
        EXPECT_EQ(call.kind, kind) << "step " << index;
        if (kind == 'm') {
            EXPECT_EQ(call.piece, piece) << "step " << index;
        }
        EXPECT_EQ(call.x, x) << "step " << index;
        EXPECT_EQ(call.y, y) << "step " << index;
    }
};

TEST_F(Hint, TheBoardScrollsJustFarEnoughToShowTheCellAndMarksItThreeTimes)
{
    // A cell's square runs from 25 col - 6 across and 28 row - 4 down, 37 long.
    struct { const char *what; int col, row, scrollX, scrollY; } cases[] = {
        {"in view", 20, 15, 300, 300},
        {"left of and above the view: to its start", 4, 2, 94, 52},
        {"right of and below the view: to its end", 30, 30, 744 + 37 - 400, 836 + 37 - 400},
        {"the first cell: no further than the picture's start", 0, 0, 0, 0},
        {"the last cell: no further than the picture's end", 39, 35, 600, 608},
        {"beside the view across only", 35, 14, 906 - 400, 300},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        int piece = c.row * 40 + c.col;
        selectSlot(piece);
        std::string before = unchangedPart();
        EXPECT_EQ(showWhereItGoes(), REFUSAL_NONE);
        JigsawStatus &js = jigsawStatus;
        EXPECT_EQ(js.boardScrollX, c.scrollX);
        EXPECT_EQ(js.boardScrollY, c.scrollY);
        EXPECT_EQ(hostBoard.scrolls.size(), (size_t)(c.scrollX != 300) + (c.scrollY != 300));
        EXPECT_EQ(unchangedPart(), before) << "a hint changes nothing but the view";
        EXPECT_EQ(hostBoard.squeaks, 0);
        int x = 25 * c.col - 6 - c.scrollX, y = 28 * c.row - 4 - c.scrollY;
        // As much of the square as lies on the picture is in view.
        EXPECT_GE(std::max(x, -c.scrollX), 0);
        EXPECT_GE(std::max(y, -c.scrollY), 0);
        EXPECT_LE(std::min(x + 37, 1000 - c.scrollX), 400);
        EXPECT_LE(std::min(y + 37, 1008 - c.scrollY), 400);
        // Marked at once, put back, marked, put back, marked, put back, a
        // tick apart; then the timer stops.
        ASSERT_EQ(hostBoard.hints.size(), 1u);
        expectStep(0, 'm', piece, x, y);
        EXPECT_TRUE(hostBoard.hintTimer);
        for (int tick = 1; tick < 2 * HINT_MARKS; tick++) {
            EXPECT_TRUE(hostBoard.hintTimer) << "tick " << tick;
            hintTick();
            expectStep(tick, tick % 2 ? 'r' : 'm', piece, x, y);
        }
        EXPECT_EQ(hostBoard.hints.size(), 2u * HINT_MARKS);
        EXPECT_FALSE(hostBoard.hintTimer);
        hintTick();
        EXPECT_EQ(hostBoard.hints.size(), 2u * HINT_MARKS) << "a late tick draws nothing";
        EXPECT_FALSE(hostBoard.hintTimer);
        EXPECT_EQ(unchangedPart(), before);
    }
}

TEST_F(Hint, WithNoPieceSelectedItSqueaksAndSaysSo)
{
    struct { const char *what; int slot; bool hole; int refusal; } cases[] = {
        {"nothing selected", -1, false, REFUSAL_NOTHING_SELECTED},
        {"a hole selected", 5, true, REFUSAL_HOLE_SELECTED},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.slot >= 0)
            selectSlot(c.slot, c.hole);
        JigsawStatus before = jigsawStatus;
        EXPECT_EQ(showWhereItGoes(), c.refusal);
        EXPECT_STREQ(refusalText(c.refusal), "Select a piece in the tray first");
        EXPECT_EQ(hostBoard.squeaks, 1);
        EXPECT_TRUE(hostBoard.scrolls.empty());
        EXPECT_TRUE(hostBoard.hints.empty());
        EXPECT_FALSE(hostBoard.hintTimer);
        EXPECT_EQ(memcmp(&before, &jigsawStatus, sizeof before), 0);
    }
}

TEST_F(Hint, AHintWhileAnotherMarksPutsThatCellBackFirstAndAPictureThatFitsStaysCentred)
{
    selectSlot(25 * 40 + 12); // cell (12, 25): its square at (294, 696)
    ASSERT_EQ(showWhereItGoes(), REFUSAL_NONE);
    EXPECT_EQ(jigsawStatus.boardScrollX, 294);
    EXPECT_EQ(jigsawStatus.boardScrollY, 696 + 37 - 400);
    expectStep(0, 'm', 1012, 0, 400 - 37);
    selectSlot(25 * 40 + 13); // the next cell, in view
    ASSERT_EQ(showWhereItGoes(), REFUSAL_NONE);
    expectStep(1, 'r', -1, 0, 400 - 37);
    expectStep(2, 'm', 1013, 25, 400 - 37);
    EXPECT_EQ(jigsawStatus.boardScrollX, 294);
    EXPECT_TRUE(hostBoard.hintTimer);

    // A picture that fits its window is not scrolled.
    SetUp();
    JigsawStatus &js = jigsawStatus;
    makeBoard(12, 10, 25, 28, 37);
    js.pictureWidth = 300;
    js.pictureHeight = 280;
    setView(-50, -60, 400, 400);
    selectSlot(119);
    ASSERT_EQ(showWhereItGoes(), REFUSAL_NONE);
    EXPECT_EQ(js.boardScrollX, -50);
    EXPECT_EQ(js.boardScrollY, -60);
    EXPECT_TRUE(hostBoard.scrolls.empty());
    expectStep(0, 'm', 119, 25 * 11 - 6 + 50, 28 * 9 - 4 + 60);
}

} // namespace
