// draw_piece_test.cpp: pieces cut from the picture through their outlines, over a brush or the target, turned, clipped at the picture's edges
#include "imaging/drawing_objects_win32.h"
#include "imaging/piece_drawing_win32.h"
#include "imaging/schemes_win32.h"
#include "tests/win32/imaging_fixture.h"

namespace {

// Checks how pieces are drawn by reading pixels back and comparing them with what the picture, the
// brush and the old background should leave there. draw() paints a canvas with underneath(), draws
// one piece into a cell inside it and returns all the pixels; insidePiece() makes a mask from the
// piece's outline, and checkPiece() holds the two against each other. These helpers take the cell
// size from the global jigsawStatus, so makeJigsaw has to run first. Tests that build several
// jigsaws call TearDown and SetUp between them. The last test folds many drawings into one digest
// per shape and size.
const uint32_t BRUSH = rgb(10, 200, 30);
const uint32_t BLACK = 0;

// What lies under a piece before it is drawn: never black, never the brush.
uint32_t underneath(int x, int y)
{
    // The first component is fixed at 32, which rules out BLACK and also BRUSH, whose first
    // component is 10. The other two follow x and y and wrap at 256: x = 100 gives 300 & 255 = 44.
    return rgb(0x20, (x * 3) & 255, (y * 5) & 255);
}

// (x, y) of a cell as it shows after orientation clockwise quarter turns.
POINT turned(int x, int y, int n, int orientation)
{
    // Each pass takes (x, y) to (n - 1 - y, x); t holds the new x because y is overwritten first.
    // With n = 30 the corner (0, 0) goes to (29, 0), then (29, 29), then (0, 29).
    for (int i = 0; i < orientation; i++) {
        int t = n - 1 - y;
        y = x;
        x = t;
    }
    return {x, y};
}

struct DrawPiece : ImagingTest {
    static const int LEFT = 5, TOP = 7; // where the cell lies in the canvas

    // Draws the piece in its cell of a canvas filled with underneath();
    // returns the whole canvas, which has a margin around the cell.
    static std::vector<uint32_t> draw(int piece, HBRUSH brush, bool centred = false)
    {
        int side = jigsawStatus.cellSize;
        Canvas canvas(side + 2 * LEFT, side + 2 * TOP);
        paintPixels(canvas.dc, 0, 0, canvas.width, canvas.height, underneath);
        drawPiece(piece, canvas.dc, LEFT, TOP, side, side, centred, brush);
        // The rows follow one another, each side + 2 * LEFT pixels long, so callers find cell
        // pixel (x, y) at (y + TOP) * width + x + LEFT.
        return readPixels(canvas.dc, 0, 0, canvas.width, canvas.height);
    }

    // The cell's pixels inside the piece, its border included, as the
    // platform fills the outline's polygon, before turning.
    static std::vector<bool> insidePiece(int piece, bool centred = false)
    {
        int side = jigsawStatus.cellSize;
        PieceOutline *outline = preparePieceOutline(piece, side, side, centred);
        Canvas mask(side, side);
        PatBlt(mask.dc, 0, 0, side, side, BLACKNESS);
        SelectObject(mask.dc, GetStockObject(WHITE_BRUSH));
        // The pen draws the polygon's border. A new device context holds a black pen, which would
        // leave the border at zero and count it as outside.
        SelectObject(mask.dc, GetStockObject(WHITE_PEN));
        Polygon(mask.dc, (const POINT *)outline->points, outline->pointCount);
        std::vector<uint32_t> pixels = readPixels(mask.dc, 0, 0, side, side);
        std::vector<bool> inside(pixels.size());
        for (size_t i = 0; i < pixels.size(); i++)
            inside[i] = pixels[i] != 0;
        return inside;
    }

    // Checks a piece drawn unturned: outside it the brush (or what lay there),
    // inside it the picture pixel under it or the black outline, and the
    // canvas around the cell untouched.
    static void checkPiece(const char *name, int piece, HBRUSH brush)
    {
        int side = jigsawStatus.cellSize;
        int width = side + 2 * LEFT;
        std::vector<uint32_t> drawn = draw(piece, brush);
        std::vector<bool> inside = insidePiece(piece);
        PieceOutline *outline = preparePieceOutline(piece, side, side, false);
        int pictureCount = 0, faults = 0;
        for (int y = 0; y < side + 2 * TOP; y++)
            for (int x = 0; x < width; x++) {
                uint32_t got = drawn[(size_t)y * width + x];
                int cx = x - LEFT, cy = y - TOP;
                // The loops run over the margin too, where cx or cy is negative or at least side;
                // testing inCell first keeps the index into inside within its bounds.
                bool inCell = cx >= 0 && cy >= 0 && cx < side && cy < side;
                uint32_t expected;
                if (!inCell || !inside[(size_t)cy * side + cx]) {
                    // The brush may fill the cell but not the margin. underneath() is asked at
                    // canvas coordinates because draw() painted it from the canvas origin.
                    expected = inCell && brush ? BRUSH : underneath(x, y);
                } else {
                    int px = outline->originX + cx, py = outline->originY + cy;
                    bool inPicture = px >= 0 && py >= 0 && px < jigsawStatus.pictureWidth && py < jigsawStatus.pictureHeight;
                    EXPECT_TRUE(inPicture) << name << ": piece pixel " << cx << "," << cy << " off the picture";
                    // Black is accepted anywhere inside the piece, since the mask doesn't tell
                    // border from interior. Two later checks make up for that: an all-black piece
                    // fails the count of picture pixels, and a missing outline fails at the
                    // outline points.
                    expected = got == BLACK ? BLACK : picturePixel(px, py);
                    pictureCount += got != BLACK;
                }
                // faults++ runs only for a wrong pixel, so the first five are printed and the
                // others pass in silence; one is enough to fail the test.
                if (got != expected && faults++ < 5)
                    ADD_FAILURE() << name << ": pixel " << cx << "," << cy << " of the cell is " << std::hex << got
                                  << " instead of " << expected;
            }
        // More than a quarter of the cell must show the picture: a side of 40 needs at least 401
        // such pixels.
        EXPECT_GT(pictureCount, side * side / 4) << name;
        for (int i = 0; i < outline->pointCount; i++) {
            OutlinePoint p = outline->points[i];
            EXPECT_EQ(drawn[(size_t)(p.y + TOP) * width + p.x + LEFT], BLACK) << name << ": outline point " << i;
        }
    }
};

TEST_F(DrawPiece, WithABrushOutsideThePieceIsTheBrushAndInsideItThePicture)
{
    HBRUSH brush = CreateSolidBrush(colourRef(BRUSH));
    // Counting through the shapes relies on their constants being consecutive values.
    for (int shape = SHAPE_SQUARE; shape <= SHAPE_TRADITIONAL2; shape++) {
        makeJigsaw(150, 120, 30, shape, false);
        int columns = jigsawStatus.columns, rows = jigsawStatus.rows;
        struct { const char *name; int piece; } pieces[] = {
            {"inner", pieceAt(1, 1)},
            {"left border", pieceAt(0, 1)},
            {"top border", pieceAt(2, 0)},
            {"bottom border", pieceAt(1, rows - 1)},
            {"bottom-right corner", pieceAt(columns - 1, rows - 1)},
        };
        for (auto p : pieces) {
            std::string name = std::string(p.name) + " piece of shape " + std::to_string(shape);
            checkPiece(name.c_str(), p.piece, brush);
        }
        // Run by hand so that the next makeJigsaw starts from a fresh fixture. Ending with SetUp
        // leaves something for the TearDown that the framework runs after the test.
        TearDown();
        SetUp();
    }
    DeleteObject(brush);
}

TEST_F(DrawPiece, WithoutABrushTheTargetOutsideThePieceStaysAsItWas)
{
    for (int shape : {SHAPE_ZIGZAG, SHAPE_TRADITIONAL1}) {
        makeJigsaw(150, 120, 30, shape, false);
        checkPiece("inner", pieceAt(1, 1), nullptr);
        checkPiece("top-left corner", 0, nullptr);
        // Pieces are numbered along the rows, so the last one of the top row is columns - 1.
        checkPiece("top-right corner", jigsawStatus.columns - 1, nullptr);
        TearDown();
        SetUp();
    }
}

TEST_F(DrawPiece, ASquareBorderPieceGetsItsExtraLinesAndAnInnerPieceNone)
{
    makeJigsaw(150, 120, 30, SHAPE_SQUARE, false);
    int side = jigsawStatus.cellSize, width = side + 2 * LEFT;
    // A flag is true where that side lies on the picture's edge and so has a second black line one
    // pixel inside the outline.
    struct { int piece; bool left, right, top, bottom; } cases[] = {
        {0, true, false, true, false},
        {pieceAt(1, 1), false, false, false, false},
        {pieceAt(jigsawStatus.columns - 1, jigsawStatus.rows - 1), false, true, false, true},
    };
    for (auto c : cases) {
        std::vector<uint32_t> drawn = draw(c.piece, nullptr);
        // Points 0, 1 and 3 of the square outline serve as its top left, top right and bottom left
        // corners. They are cell coordinates; at() adds the margin.
        OutlinePoint *p = preparePieceOutline(c.piece, side, side, false)->points;
        auto at = [&](int x, int y) { return drawn[(size_t)(y + TOP) * width + x + LEFT]; };
        // Sample the line between its ends, one pixel inside each edge.
        for (int y = p[0].y + 2; y < p[3].y - 1; y++) {
            // Comparing two truth values tests both ways: a flagged side must be black and an
            // unflagged one must not be, which needs a picture without black at these spots.
            EXPECT_EQ(at(p[0].x + 1, y) == BLACK, c.left) << "piece " << c.piece << " left, y " << y;
            EXPECT_EQ(at(p[1].x - 1, y) == BLACK, c.right) << "piece " << c.piece << " right, y " << y;
        }
        for (int x = p[0].x + 2; x < p[1].x - 1; x++) {
            EXPECT_EQ(at(x, p[0].y + 1) == BLACK, c.top) << "piece " << c.piece << " top, x " << x;
            EXPECT_EQ(at(x, p[3].y - 1) == BLACK, c.bottom) << "piece " << c.piece << " bottom, x " << x;
        }
    }
}

TEST_F(DrawPiece, ATurnedPieceIsTheUnturnedOneTurnedClockwise)
{
    HBRUSH brush = CreateSolidBrush(colourRef(BRUSH));
    for (int shape : {SHAPE_SQUARE, SHAPE_TRADITIONAL2}) {
        makeJigsaw(150, 120, 30, shape, true);
        // Without these blocks a turned piece is drawn unturned, as a later test shows, and the
        // comparisons here would fail.
        createRotationBlocks();
        int side = jigsawStatus.cellSize, width = side + 2 * LEFT;
        for (int piece : {0, pieceAt(1, 1), pieceAt(2, jigsawStatus.rows - 1)}) {
            setOrientation(piece, 0);
            std::vector<uint32_t> plain = draw(piece, brush);
            for (int orientation = 1; orientation <= 3; orientation++) {
                setOrientation(piece, orientation);
                std::vector<uint32_t> turnedPiece = draw(piece, brush);
                int faults = 0;
                for (int y = 0; y < side; y++)
                    for (int x = 0; x < side; x++) {
                        // The reference pixel at (x, y) is looked for at its turned place in the
                        // new drawing. For side 30 and orientation 1, (0, 0) is compared with (29,
                        // 0).
                        POINT t = turned(x, y, side, orientation);
                        uint32_t want = plain[(size_t)(y + TOP) * width + x + LEFT];
                        uint32_t got = turnedPiece[(size_t)(t.y + TOP) * width + t.x + LEFT];
                        if (want != got && faults++ < 3)
                            ADD_FAILURE() << "shape " << shape << " piece " << piece << " orientation "
                                          << orientation << ": " << x << "," << y << " -> " << t.x << "," << t.y;
                    }
            }
        }
        releaseRotationBlocks();
        TearDown();
        SetUp();
    }
    DeleteObject(brush);
}

TEST_F(DrawPiece, ATurnedPieceInANonSquareRectangleIsAnInternalErrorAndIsDrawnUnturned)
{
    makeJigsaw(150, 120, 30, SHAPE_ZIGZAG, true);
    createRotationBlocks();
    int side = jigsawStatus.cellSize, piece = pieceAt(1, 1);
    HBRUSH brush = CreateSolidBrush(colourRef(BRUSH));
    Canvas plain(side, side + 1), turnedCanvas(side, side + 1);
    setOrientation(piece, 0);
    drawPiece(piece, plain.dc, 0, 0, side, side + 1, false, brush);
    // An unturned piece in the same rectangle is no error, so the box seen below comes from the
    // turn alone.
    EXPECT_TRUE(seenBoxes().empty());
    setOrientation(piece, 1);
    drawPiece(piece, turnedCanvas.dc, 0, 0, side, side + 1, false, brush);
    ASSERT_EQ(seenBoxes().size(), 1u);
    EXPECT_EQ(seenBoxes()[0].text, "Fatal internal error in <Attempt to rotate non-square piece>");
    EXPECT_TRUE(fatalError);
    // The tray window isn't closed inside drawPiece but when its messages are handled, so the
    // queue has to run before the check.
    pumpMessages();
    EXPECT_TRUE(trayWindowDestroyed());
    EXPECT_EQ(readPixels(turnedCanvas.dc, 0, 0, side, side + 1), readPixels(plain.dc, 0, 0, side, side + 1));
    DeleteObject(brush);
}

TEST_F(DrawPiece, WithoutRotationBlocksATurnedPieceIsDrawnUnturned)
{
    // Turning is allowed here but createRotationBlocks is left out. Orientation 2 is then ignored
    // without an error box, and the pixels equal those of orientation 0.
    makeJigsaw(150, 120, 30, SHAPE_SQUARE, true);
    int piece = pieceAt(1, 1);
    setOrientation(piece, 0);
    std::vector<uint32_t> plain = draw(piece, nullptr);
    setOrientation(piece, 2);
    EXPECT_EQ(draw(piece, nullptr), plain);
    EXPECT_TRUE(seenBoxes().empty());
}

TEST_F(DrawPiece, TheSamplePieceShowsThePicturesBottomLeftCornerOnWhite)
{
    makePicture(80, 60);
    // The sample needs only the picture and these three settings; no jigsaw is made. (60 - 25) / 2
    // and (60 - 26) / 2 both give 17, the sample's place in the pane.
    jigsawStatus.pieceShape = SHAPE_SQUARE;
    jigsawStatus.pieceWidth = 25;
    jigsawStatus.pieceHeight = 26;
    HWND pane = makePlainWindow(20, 20, 60, 60);
    drawSamplePiece(pane);
    HDC dc = GetDC(pane);
    std::vector<uint32_t> pixels = readPixels(dc, 0, 0, 60, 60);
    ReleaseDC(pane, dc);
    DestroyWindow(pane);
    // The square template lands at (17, 17) to (42, 43); picture row 59 lies under its bottom line.
    EXPECT_EQ(pixels[5 * 60 + 5], rgb(255, 255, 255));
    EXPECT_EQ(pixels[17 * 60 + 17], BLACK);
    // The template covers 27 rows, 17 to 43, and ends on picture row 59, so pane row y shows
    // picture row y - 17 + 60 - 27. Row 30 shows 46, and row 42 in the next check shows 58.
    EXPECT_EQ(pixels[30 * 60 + 20], picturePixel(20 - 17, 30 - 17 + 60 - 27));
    EXPECT_EQ(pixels[42 * 60 + 30], picturePixel(30 - 17, 58));
}

// Every shape at the smallest, a middle and the largest piece size, pieces
// in the corners and inside, every orientation, over a scheme brush, the
// white brush and the target, centred or not, into a memory bitmap and into
// a window: the pixels stay those of the digests taken from the drawings as
// they were made through the platform's raster operations and turns.
TEST_F(DrawPiece, EveryDrawingKeepsItsGoldenPixels)
{
    struct Golden {
        int shape, pieceSize;
        uint64_t digest;
    } cases[] = {
        {SHAPE_SQUARE, PIECE_SIZE_MIN, 0x24ccc64330e4d26dull},
        {SHAPE_SQUARE, 30, 0x42a5418d5817ebabull},
        {SHAPE_SQUARE, PIECE_SIZE_MAX, 0x6a0a4e5e7ffec408ull},
        {SHAPE_ZIGZAG, PIECE_SIZE_MIN, 0xefb3d14de8dfcae3ull},
        {SHAPE_ZIGZAG, 30, 0xb4295b5c18a3c69ull},
        {SHAPE_ZIGZAG, PIECE_SIZE_MAX, 0x932cf982df782e3full},
        {SHAPE_TRADITIONAL1, PIECE_SIZE_MIN, 0xb1a02c8749c1112eull},
        {SHAPE_TRADITIONAL1, 30, 0xc5139095b73e89ecull},
        {SHAPE_TRADITIONAL1, PIECE_SIZE_MAX, 0x346899907b53d3ebull},
        {SHAPE_TRADITIONAL2, PIECE_SIZE_MIN, 0xc03a8f6fd488a0c9ull},
        {SHAPE_TRADITIONAL2, 30, 0x6c808b0c81853a59ull},
        {SHAPE_TRADITIONAL2, PIECE_SIZE_MAX, 0x37c221c81bd56211ull},
    };
    for (const Golden &c : cases) {
        makeJigsaw(400, 300, c.pieceSize, c.shape, true);
        jigsawStatus.colourScheme = 1;
        createDrawingObjects();
        int n = jigsawStatus.cellSize, w = n + 2 * LEFT, h = n + 2 * TOP;
        HWND window = makePlainWindow(300, 200, w, h);
        HDC windowDc = GetDC(window);
        HBRUSH backgrounds[] = {schemeBrushes[2], (HBRUSH)GetStockObject(WHITE_BRUSH), nullptr};
        // The digest of no pixels is the seed, and each later call takes in the digest before it.
        // The result thus depends on the order of the loops as well as on the pixels: reordering
        // them changes the value though no drawing has changed.
        uint64_t digest = pixelDigest({});
        // Four pieces, four orientations, three backgrounds and two centrings make 96
        // combinations, each drawn once to memory and once to the window.
        for (int piece : {0, jigsawStatus.columns - 1, jigsawStatus.columns + 1, jigsawStatus.pieceCount - 1})
            for (int orientation = 0; orientation < 4; orientation++) {
                setOrientation(piece, orientation);
                for (HBRUSH brush : backgrounds)
                    for (bool centred : {false, true}) {
                        digest = pixelDigest(draw(piece, brush, centred), digest);
                        // The window still shows the piece drawn before, so it is repainted each
                        // time; with a null brush the old pixels would otherwise get into the
                        // digest.
                        paintPixels(windowDc, 0, 0, w, h, underneath);
                        drawPiece(piece, windowDc, LEFT, TOP, n, n, centred, brush);
                        digest = pixelDigest(readPixels(windowDc, 0, 0, w, h), digest);
                    }
            }
        ReleaseDC(window, windowDc);
        DestroyWindow(window);
        // The create dialog's sample piece, in a pane larger than a cell.
        HWND pane = makePlainWindow(300, 200, n + 31, n + 17);
        drawSamplePiece(pane);
        HDC dc = GetDC(pane);
        digest = pixelDigest(readPixels(dc, 0, 0, n + 31, n + 17), digest);
        ReleaseDC(pane, dc);
        DestroyWindow(pane);
        EXPECT_EQ(digest, c.digest) << "shape " << c.shape << " piece size " << c.pieceSize << ": 0x" << std::hex
                                    << digest << "ull";
        TearDown();
        SetUp();
    }
    EXPECT_TRUE(seenBoxes().empty());
}

} // namespace
