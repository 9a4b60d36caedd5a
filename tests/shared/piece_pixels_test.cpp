// piece_pixels_test.cpp: the clipped picture copy under a piece, quarter turns of a cell and the square shape's border lines
#include <gtest/gtest.h>

#include <vector>

#include "imaging/picture.h"
#include "imaging/piece_pixels.h"

namespace {

// Each expected copy lists destX, destY, width, height, sourceX and sourceRow. sourceRow counts
// from the picture's bottom row, so it is the picture height minus the screen row just past the
// copy: the cell at y 20 ends at 54 and gives 80 - 54 = 26, the one at y -4 ends at 30 and gives
// 50.
TEST(PictureCopy, IsClippedAtEveryEdgeOfThePicture)
{
    // A 34 x 34 cell over a 100 x 80 picture.
    struct { const char *where; int originX, originY; PictureCopy copy; } cases[] = {
        {"inside", 30, 20, {0, 0, 34, 34, 30, 26}},
        {"left border", -4, 20, {4, 0, 30, 34, 0, 26}},
        {"right border", 80, 20, {0, 0, 20, 34, 80, 26}},
        {"top border", 30, -4, {0, 4, 34, 30, 30, 50}},
        {"bottom border", 30, 60, {0, 0, 34, 20, 30, 0}},
        {"top-left corner", -4, -5, {4, 5, 30, 29, 0, 51}},
        {"bottom-right corner", 70, 50, {0, 0, 30, 30, 70, 0}},
    };
    for (auto c : cases) {
        PictureCopy copy;
        // An assertion that ends the test, because the fields below mean something only when the
        // call reports a copy.
        ASSERT_TRUE(clipPictureCopy(c.originX, c.originY, 34, 34, 100, 80, &copy)) << c.where;
        EXPECT_EQ(copy.destX, c.copy.destX) << c.where;
        EXPECT_EQ(copy.destY, c.copy.destY) << c.where;
        EXPECT_EQ(copy.width, c.copy.width) << c.where;
        EXPECT_EQ(copy.height, c.copy.height) << c.where;
        EXPECT_EQ(copy.sourceX, c.copy.sourceX) << c.where;
        EXPECT_EQ(copy.sourceRow, c.copy.sourceRow) << c.where;
        // Never a row or column outside the picture.
        EXPECT_GE(copy.sourceRow, 0);
        // The ends are exclusive, so reaching the limit is allowed: the top border case gives 50 +
        // 30 = 80, and the right border case gives 80 + 20 = 100 on the next line.
        EXPECT_LE(copy.sourceRow + copy.height, 80) << c.where;
        EXPECT_LE(copy.sourceX + copy.width, 100) << c.where;
    }
}

TEST(PictureCopy, ARectangleTallerAndWiderThanThePictureCopiesItWhole)
{
    // The sample piece's pane over a small picture.
    PictureCopy copy;
    // The rectangle spans x -17 to 43 and y -10 to 50, past the 20 x 30 picture on all four sides,
    // so the offsets are the negated origin and the size is the picture's own.
    ASSERT_TRUE(clipPictureCopy(-17, -10, 60, 60, 20, 30, &copy));
    EXPECT_EQ(copy.destX, 17);
    EXPECT_EQ(copy.destY, 10);
    EXPECT_EQ(copy.width, 20);
    EXPECT_EQ(copy.height, 30);
    EXPECT_EQ(copy.sourceX, 0);
    EXPECT_EQ(copy.sourceRow, 0);
    // Touching is not overlapping: a cell at x 100 starts one past the last column, and one at y
    // -34 ends just above row 0. Both must report that there is nothing to copy.
    EXPECT_FALSE(clipPictureCopy(100, 0, 34, 34, 100, 80, &copy));
    EXPECT_FALSE(clipPictureCopy(0, -34, 34, 34, 100, 80, &copy));
}

// An n x n cell whose pixel at screen (x, y) holds (x, y, 7).
std::vector<uint8_t> cell(int n)
{
    // Padding bytes keep 0xEE, which no pixel byte takes at the small sizes used here, so padding
    // that slipped into a turned pixel would be noticed.
    std::vector<uint8_t> bytes((size_t)pictureStride(n) * n, 0xEE);
    for (int y = 0; y < n; y++)
        for (int x = 0; x < n; x++) {
            // Rows are stored bottom up, so screen row 0 is the last stored one: with n = 5 and a
            // stride of 16 it starts at byte 4 x 16 = 64.
            uint8_t *p = bytes.data() + (n - 1 - y) * pictureStride(n) + 3 * x;
            p[0] = (uint8_t)x;
            p[1] = (uint8_t)y;
            p[2] = 7;
        }
    return bytes;
}

// Undoes the addressing of cell(), so the tests can think in screen coordinates. The bytes become
// ints, which compare directly with a list such as {0, 0, 7}.
std::vector<int> screenPixel(const std::vector<uint8_t> &bytes, int n, int x, int y)
{
    const uint8_t *p = bytes.data() + (n - 1 - y) * pictureStride(n) + 3 * x;
    return {p[0], p[1], p[2]};
}

TEST(CellRotation, TurnsClockwiseByTheOrientation)
{
    int n = 5; // a stride of 16: one padding byte per row
    std::vector<uint8_t> source = cell(n);
    // Where source pixel (0, 0) must land, written out by hand, so the direction of the turn does
    // not rest on the formula in the loop below alone.
    struct { int orientation; int cornerX, cornerY; } cases[] = {
        {1, 4, 0}, // the top-left pixel lands top-right
        {2, 4, 4}, // bottom-right
        {3, 0, 4}, // bottom-left
    };
    for (auto c : cases) {
        std::vector<uint8_t> target((size_t)pictureStride(n) * n, 0);
        rotatePixels(source.data(), target.data(), n, c.orientation);
        EXPECT_EQ(screenPixel(target, n, c.cornerX, c.cornerY), (std::vector<int>{0, 0, 7})) << c.orientation;
        for (int y = 0; y < n; y++)
            for (int x = 0; x < n; x++) {
                // Follows one source pixel through the turns. With n = 5, pixel (1, 0) goes to (4,
                // 1), then (3, 4), then (0, 3).
                int tx = x, ty = y;
                for (int turn = 0; turn < c.orientation; turn++) {
                    // Taken from the old ty before the next line overwrites it; without the
                    // temporary the second coordinate would be lost.
                    int turned = n - 1 - ty; // a clockwise quarter: (x, y) -> (n - 1 - y, x)
                    ty = tx;
                    tx = turned;
                }
                EXPECT_EQ(screenPixel(target, n, tx, ty), (std::vector<int>{x, y, 7}))
                    << "orientation " << c.orientation << " pixel " << x << "," << y;
            }
    }
}

TEST(CellRotation, FourQuarterTurnsGiveTheCellBack)
{
    int n = 6;
    std::vector<uint8_t> a = cell(n), b(a.size()), start = a;
    for (int turn = 0; turn < 4; turn++) {
        rotatePixels(a.data(), b.data(), n, 1);
        // The result becomes the source of the next turn, so source and target stay separate
        // buffers and the last result ends up in a.
        a.swap(b);
    }
    // Compares pixels and not whole buffers, since b's padding starts as zero while the padding in
    // start is 0xEE.
    for (int y = 0; y < n; y++)
        for (int x = 0; x < n; x++)
            EXPECT_EQ(screenPixel(a, n, x, y), screenPixel(start, n, x, y));
}

// Pieces are numbered row by row from the top left, so in a 3 x 3 grid piece 5 lies on the right
// border and piece 4 on none. The lines come in the order left, right, top, bottom.
TEST(SquareBorderLines, BorderPiecesGetALineOnePixelInsideEachBorderEdge)
{
    // Corners of a piece: top-left, top-right, bottom-right, bottom-left.
    OutlinePoint p[4] = {{4, 4}, {29, 4}, {29, 30}, {4, 30}};
    // Each line moves one pixel inwards from its edge, x 4 to 5 and x 29 to 28, but keeps the
    // edge's full length.
    BorderLine left = {5, 4, 5, 30}, right = {28, 4, 28, 30}, top = {4, 5, 29, 5}, bottom = {4, 29, 29, 29};
    struct { int piece, columns, rows; std::vector<BorderLine> lines; } cases[] = {
        {0, 3, 3, {left, top}},
        {4, 3, 3, {}},
        {8, 3, 3, {right, bottom}},
        {1, 3, 3, {top}},
        {5, 3, 3, {right}},
        {0, 1, 1, {left, right, top, bottom}},
    };
    for (auto c : cases) {
        // Four is the most there can be, reached by the single piece of a 1 x 1 jigsaw.
        BorderLine lines[4];
        int count = squareBorderLines(c.piece, c.columns, c.rows, p, lines);
        // Must stop on a mismatch, because the loop below indexes c.lines with count.
        ASSERT_EQ(count, (int)c.lines.size()) << "piece " << c.piece;
        for (int i = 0; i < count; i++) {
            EXPECT_EQ(lines[i].fromX, c.lines[i].fromX) << "piece " << c.piece << " line " << i;
            EXPECT_EQ(lines[i].fromY, c.lines[i].fromY) << "piece " << c.piece << " line " << i;
            EXPECT_EQ(lines[i].toX, c.lines[i].toX) << "piece " << c.piece << " line " << i;
            EXPECT_EQ(lines[i].toY, c.lines[i].toY) << "piece " << c.piece << " line " << i;
        }
    }
}

// A 7 x 7 cell over a 5 x 4 picture, at origins on every side of it and past
// it, in every orientation, over a background and over what the drawing
// held: each pixel is what the unturned piece shows at the place the turn
// moves it from, and nothing outside the picture is read (the sanitizers
// see the picture's exact bytes).
TEST(PieceComposition, TurnsTheMaskedPictureOverTheBackgroundInOnePass)
{
    const int n = 7, W = 5, H = 4;
    std::vector<uint8_t> picture((size_t)pictureStride(W) * H);
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            uint8_t *p = picture.data() + (H - 1 - y) * pictureStride(W) + 3 * x;
            // Blue and green carry the position plus one, so no two picture pixels are alike and a
            // wrong source position shows up as a wrong colour.
            p[0] = (uint8_t)(x + 1), p[1] = (uint8_t)(y + 1), p[2] = 0x80;
        }
    std::vector<uint32_t> mask(n * n, 0);
    // Odd rows reach x 5 and even rows x 4. The uneven right edge keeps the mask from looking the
    // same after a turn.
    for (int y = 1; y < 6; y++)
        for (int x = 1; x < 5 + y % 2; x++)
            mask[y * n + x] = MASK_INSIDE;
    for (int x = 1; x < 5; x++)
        mask[1 * n + x] &= MASK_OUTLINE_PEN;
    // Two different values, so a pixel that was painted with the background can be told from one
    // that was left alone.
    const uint32_t background = 0x00ABCDEF, held = 0x00123456;
    for (int originY = -8; originY <= 5; originY++)
        for (int originX = -8; originX <= 6; originX++)
            for (int rotation = 0; rotation < 4; rotation++)
                for (bool fill : {true, false}) {
                    std::vector<uint32_t> out(n * n, held);
                    PieceComposition c = {mask.data(), n, picture.data(), W, H, originX, originY, n, n, rotation,
                                          out.data(), n, fill, background};
                    composePiece(c);
                    for (int y = 0; y < n; y++)
                        for (int x = 0; x < n; x++) {
                            // Zero mask pixels give the background, or keep what was held when
                            // fill is false. Non-zero ones with an empty low byte give 0, and so
                            // do those beyond the picture. The rest show the picture: at origin
                            // (-1, 0), cell pixel (3, 2) reads picture pixel (2, 2) and expects
                            // 0x800303.
                            uint32_t m = mask[y * n + x], want;
                            int px = originX + x, py = originY + y;
                            if (!m)
                                want = fill ? background : held;
                            else if (!(m & 0xFF) || px < 0 || py < 0 || px >= W || py >= H)
                                want = 0;
                            else
                                want = 0x800000u | (uint32_t)(py + 1) << 8 | (uint32_t)(px + 1);
                            // The loops run over the unturned piece and work out where each pixel
                            // ends up. A turn maps the square onto itself one to one, so every
                            // output pixel is checked exactly once.
                            int tx = x, ty = y;
                            for (int turn = 0; turn < rotation; turn++) {
                                int turned = n - 1 - ty;
                                ty = tx;
                                tx = turned;
                            }
                            ASSERT_EQ(out[ty * n + tx], want) << "origin " << originX << "," << originY << " rotation "
                                                              << rotation << " fill " << fill << " pixel " << x << ","
                                                              << y;
                        }
                }
}

} // namespace
