// piece_mask_platform_test.cpp: the mask drawn in memory is the platform's own polygon and lines, pixel for pixel
#include "tests/win32/imaging_fixture.h"

#include <math.h>
#include <stdlib.h>

#include <random>
#include <string>

#include "imaging/piece_drawing_win32.h"
#include "imaging/piece_mask.h"

namespace {

// The mask as the platform draws it, into a 32-bit DIB section selected in a
// memory device context: the polygon with the white brush and a one-pixel
// pen of MASK_OUTLINE_PEN, then the border lines with the same pen in
// R2_MASKPEN, each line from MoveToEx to LineTo.
struct PlatformMask {
    HDC dc = nullptr;
    HBITMAP section = nullptr;
    HPEN pen = nullptr;
    HGDIOBJ oldBitmap = nullptr, oldBrush = nullptr, oldPen = nullptr;
    uint32_t *bits = nullptr;
    int side;

    explicit PlatformMask(int size) : side(size)
    {
        dc = CreateCompatibleDC(nullptr);
        section = createPixelSection(dc, side, side, &bits);
        pen = CreatePen(PS_SOLID, 0, RGB(255, 255, 0));
        oldBitmap = SelectObject(dc, section);
        oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
        oldPen = SelectObject(dc, pen);
    }
    ~PlatformMask()
    {
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldBitmap);
        DeleteObject(pen);
        DeleteObject(section);
        DeleteDC(dc);
    }
    PlatformMask(const PlatformMask &) = delete;
    PlatformMask &operator=(const PlatformMask &) = delete;

    // withBorder false: the polygon with no pen, its fill alone.
    void draw(const OutlinePoint *points, int count, const BorderLine *lines, int lineCount, bool withBorder)
    {
        memset(bits, 0, (size_t)side * side * sizeof(uint32_t));
        if (!withBorder)
            SelectObject(dc, GetStockObject(NULL_PEN));
        Polygon(dc, (const POINT *)points, count);
        SelectObject(dc, pen);
        int oldMix = SetROP2(dc, R2_MASKPEN);
        for (int i = 0; i < lineCount; i++) {
            MoveToEx(dc, lines[i].fromX, lines[i].fromY, nullptr);
            LineTo(dc, lines[i].toX, lines[i].toY);
        }
        SetROP2(dc, oldMix);
        GdiFlush();
    }
};

// What the platform shows for a value of the mask drawn in memory: its white
// brush inside, its pen on the border, nothing outside.
uint32_t platformValue(uint8_t value)
{
    return value == MASK_INSIDE ? 0xFFFFFFu : value == MASK_OUTLINE_PEN ? 0xFFFF00u : value ? 0xBAD000u | value : 0;
}

// Draws the same mask both ways in a width x height rectangle at the top
// left of the platform's bitmap, as drawPiece does (or the fill alone).
// Returns "" when every pixel agrees, else where the first difference lies.
std::string compareMasks(PlatformMask &platform, int width, int height, const OutlinePoint *points, int count,
                         const BorderLine *lines = nullptr, int lineCount = 0, bool withBorder = true)
{
    platform.draw(points, count, lines, lineCount, withBorder);
    std::vector<uint8_t> mine((size_t)platform.side * platform.side, 0x5A);
    MaskImage image = {mine.data(), platform.side, width, height};
    if (withBorder) {
        drawOutlineMask(image, points, count, MASK_INSIDE, MASK_OUTLINE_PEN);
    } else {
        for (int y = 0; y < height; y++)
            memset(mine.data() + (size_t)y * platform.side, 0, (size_t)width);
        fillPolygonPixels(image, points, count, MASK_INSIDE);
    }
    for (int i = 0; i < lineCount; i++)
        drawLinePixels(image, {lines[i].fromX, lines[i].fromY},
                       {lines[i].toX, lines[i].toY}, MASK_OUTLINE_PEN, 0);
    int differing = 0;
    std::string first;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            uint32_t want = platform.bits[(size_t)y * platform.side + x] & 0xFFFFFF;
            uint32_t got = platformValue(mine[(size_t)y * platform.side + x]);
            if (got != want && differing++ == 0) {
                char text[80];
                snprintf(text, sizeof text, "pixel %d,%d is %06x, the platform's %06x", x, y, got, want);
                first = text;
            }
        }
    if (!differing)
        return "";
    std::string shape = std::to_string(differing) + " pixels differ, the first " + first + "; points";
    for (int i = 0; i < count; i++)
        shape += " " + std::to_string(points[i].x) + "," + std::to_string(points[i].y);
    return shape;
}

struct PieceMask : ImagingTest {};

// Every piece of every shape at every piece size, as placed in its cell and
// centred, and the create dialog's sample piece. A piece's outline is the
// same in every orientation (the drawing turns the composed cell), so one
// mask per piece covers them all.
TEST_F(PieceMask, EveryOutlineOfEveryShapeAndSizeIsThePlatformsPolygon)
{
    int compared = 0;
    for (int shape = SHAPE_SQUARE; shape <= SHAPE_TRADITIONAL2; shape++)
        for (int size = PIECE_SIZE_MIN; size <= PIECE_SIZE_MAX; size++) {
            makeJigsaw(7 * size + 3, 5 * size + 4, size, shape, false);
            int n = jigsawStatus.cellSize;
            PlatformMask platform(n + 40);
            for (int piece = 0; piece < jigsawStatus.pieceCount; piece++)
                for (bool centred : {false, true}) {
                    PieceOutline *outline = preparePieceOutline(piece, n, n, centred);
                    BorderLine lines[4];
                    int lineCount = shape == SHAPE_SQUARE
                                        ? squareBorderLines(piece, jigsawStatus.columns, jigsawStatus.rows,
                                                            outline->points, lines)
                                        : 0;
                    std::string fault = compareMasks(platform, n, n, outline->points, outline->pointCount, lines,
                                                     lineCount);
                    ASSERT_EQ(fault, "") << "shape " << shape << " size " << size << " piece " << piece
                                         << (centred ? " centred" : "");
                    compared++;
                }
            PieceOutline *sample = prepareSampleOutline(n + 31, n + 17);
            ASSERT_EQ(compareMasks(platform, n + 31, n + 17, sample->points, sample->pointCount), "")
                << "sample of shape " << shape << " size " << size;
            TearDown();
            SetUp();
        }
    EXPECT_EQ(compared, 4 * 51 * 35 * 2);
}

// Polygons of the kinds outlines are made of, and worse: star-shaped ones
// around a middle, level, upright and diagonal runs, and points anywhere
// (edges that cross), in cells from 8 to 170 pixels, some reaching past the
// cell's edges, with and without the closing copy of the first point; with
// the border, and the fill alone, which the border would hide in part.
TEST(PieceMaskRandom, SeededPolygonsAreThePlatformsPolygons)
{
    unsigned seed = 2112;
    if (const char *text = getenv("VEXTARI_SEED"))
        seed = (unsigned)strtoul(text, nullptr, 10);
    printf("piece mask polygons: seed %u (VEXTARI_SEED sets it)\n", seed);
    std::mt19937 random(seed);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    PlatformMask platform(180);
    for (int round = 0; round < 4000; round++) {
        int width = uniform(8, 170), height = uniform(8, 170);
        int over = uniform(0, 3) == 0 ? uniform(1, 6) : 0; // how far points may reach past the cell
        int count = uniform(3, OUTLINE_MAX_POINTS - 1);
        OutlinePoint points[OUTLINE_MAX_POINTS];
        int kind = round % 3;
        for (int i = 0; i < count; i++) {
            if (kind == 0) {
                double angle = 6.283185307179586 * (i + uniform(0, 999) / 1000.0) / count;
                double radius = uniform(20, 100) / 200.0;
                points[i] = {(int)(width / 2.0 + radius * width * cos(angle)),
                             (int)(height / 2.0 + radius * height * sin(angle))};
            } else if (kind == 1 && i > 0) {
                OutlinePoint p = points[i - 1];
                int step = uniform(1, 25), way = uniform(0, 7);
                int dx[] = {1, 1, 0, -1, -1, -1, 0, 1}, dy[] = {0, 1, 1, 1, 0, -1, -1, -1};
                points[i] = {p.x + dx[way] * step, p.y + dy[way] * step};
            } else {
                points[i] = {uniform(0, width - 1), uniform(0, height - 1)};
            }
            if (over) {
                points[i].x += uniform(-over, over);
                points[i].y += uniform(-over, over);
            }
            points[i].x = points[i].x < -over ? -over : points[i].x > width - 1 + over ? width - 1 + over : points[i].x;
            points[i].y = points[i].y < -over ? -over : points[i].y > height - 1 + over ? height - 1 + over : points[i].y;
        }
        if (uniform(0, 1))
            points[count++] = points[0];
        for (bool withBorder : {true, false})
            ASSERT_EQ(compareMasks(platform, width, height, points, count, nullptr, 0, withBorder), "")
                << "seed " << seed << " round " << round << " cell " << width << "x" << height
                << (withBorder ? "" : ", fill alone");
    }
}

} // namespace
