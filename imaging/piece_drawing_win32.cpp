// piece_drawing_win32.cpp: drawing a piece from the picture through its outline, turned, over a brush or over the target; the sample piece
#include <windows.h>

#include <stdlib.h>

#include "imaging/piece_drawing_win32.h"
#include "imaging/piece_mask.h"
#include "imaging/piece_pixels.h"
#include "messages/feedback_win32.h"
#include "winbase/status_win32.h"

BlockHandle rotationSource;
BlockHandle rotationTarget;

void createRotationBlocks()
{
    releaseRotationBlocks();
    rotationSource = createPictureBlock(jigsawStatus.cellSize, jigsawStatus.cellSize);
    rotationTarget = createPictureBlock(jigsawStatus.cellSize, jigsawStatus.cellSize);
}

void releaseRotationBlocks()
{
    if (rotationSource) {
        freeBlock(rotationSource);
        rotationSource = nullptr;
    }
    if (rotationTarget) {
        freeBlock(rotationTarget);
        rotationTarget = nullptr;
    }
}

// drawPiece's work objects: the mask, drawn in memory from the outline,
// and the drawing, a 32-bit DIB section in a memory device context (the
// background, and then the piece composed over it in memory from the mask
// and the picture block, turned in the same pass). Made once with the
// drawing objects at the jigsaw's cell size, since making them on every call
// cost most of a drawing's time; a drawing larger than they are makes its
// own. The drawing reaches the target in one copy.
struct PieceWork {
    PixelDc drawingDc;
    uint8_t *mask;
    uint32_t *drawing;
    int side;
};
static PieceWork pieceWork;

HBITMAP createPixelSection(HDC dc, int width, int height, uint32_t **bits)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void *pixels = nullptr;
    HBITMAP section = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (section && !pixels) {
        DeleteObject(section);
        section = nullptr;
    }
    *bits = (uint32_t *)pixels;
    return section;
}

bool makePixelDc(PixelDc *memory, int width, int height, uint32_t **bits)
{
    *bits = nullptr;
    memory->dc = CreateCompatibleDC(nullptr);
    if (memory->dc)
        memory->section = createPixelSection(memory->dc, width, height, bits);
    if (memory->section)
        memory->oldSection = SelectObject(memory->dc, memory->section);
    if (!memory->oldSection) {
        releasePixelDc(memory);
        *bits = nullptr;
        return false;
    }
    return true;
}

void releasePixelDc(PixelDc *memory)
{
    if (memory->dc) {
        if (memory->oldSection)
            SelectObject(memory->dc, memory->oldSection);
        DeleteDC(memory->dc);
    }
    if (memory->section)
        DeleteObject(memory->section);
    *memory = PixelDc();
}

static bool makeWork(PieceWork *work, int side)
{
    work->mask = (uint8_t *)malloc((size_t)side * side);
    if (!work->mask || !makePixelDc(&work->drawingDc, side, side, &work->drawing))
        return false;
    work->side = side;
    return true;
}

static void releaseWork(PieceWork *work)
{
    free(work->mask);
    releasePixelDc(&work->drawingDc);
    *work = PieceWork();
}

void createPieceWork(int side)
{
    releasePieceWork();
    if (side > 0 && !makeWork(&pieceWork, side))
        releaseWork(&pieceWork);
}

void releasePieceWork() { releaseWork(&pieceWork); }

// The mask: the outline's polygon, its border marking the pixels that show
// the outline black, and the square shape's border lines marking only what
// lies inside the piece; the same pixels as the platform's Polygon with a
// one-pixel pen and LineTo in R2_MASKPEN.
static void drawMask(const PieceWork *work, int piece, const PieceOutline *outline, int width, int height)
{
    BorderLine lines[4];
    int lineCount = 0;
    if (jigsawStatus.pieceShape == SHAPE_SQUARE && piece >= 0)
        lineCount = squareBorderLines(piece, jigsawStatus.columns, jigsawStatus.rows, outline->points, lines);
    drawPieceMask({work->mask, work->side, width, height}, *outline, lines, lineCount);
}

// A solid brush's colour as a 32-bit pixel; false for any other brush.
static bool solidColour(HBRUSH brush, uint32_t *pixel)
{
    LOGBRUSH info;
    if (!GetObjectA(brush, sizeof info, &info) || info.lbStyle != BS_SOLID || (info.lbColor >> 24) != 0)
        return false;
    *pixel = (uint32_t)GetRValue(info.lbColor) << 16 | (uint32_t)GetGValue(info.lbColor) << 8 | GetBValue(info.lbColor);
    return true;
}

static void drawPieceTo(int piece, HDC target, const PixelPage *page, int x, int y, int width, int height,
                        bool centred, HBRUSH brush)
{
    PieceOutline *outline = preparePieceOutline(piece, width, height, centred);
    int rotation = outline->rotation;
    if (rotation != 0 && width != height) {
        // Reported once; the piece is drawn unturned.
        reportInternalError(mainWindow, "Attempt to rotate non-square piece");
        rotation = 0;
    }
    // Turned pieces exist only while the rotation blocks do; without them
    // the piece is shown unturned.
    if (!rotationSource || !rotationTarget)
        rotation = 0;
    if (width <= 0 || height <= 0)
        return;

    PieceWork made = {};
    PieceWork *work = &pieceWork;
    if (width > pieceWork.side || height > pieceWork.side) {
        work = &made;
        if (!makeWork(work, width > height ? width : height)) {
            releaseWork(work);
            return;
        }
    }
    drawMask(work, piece, outline, width, height);

    PieceComposition c = {};
    c.fill = brush && solidColour(brush, &c.background);
    // A pattern brush is laid from the drawing's corner, so it is always
    // drawn in the work section.
    bool inPlace = page && (!brush || c.fill) && x >= 0 && y >= 0 && x + width <= page->width &&
                   y + height <= page->height;
    if (brush && !c.fill) {
        HGDIOBJ old = SelectObject(work->drawingDc.dc, brush);
        PatBlt(work->drawingDc.dc, 0, 0, width, height, PATCOPY);
        SelectObject(work->drawingDc.dc, old);
    } else if (!brush && !inPlace) {
        BitBlt(work->drawingDc.dc, 0, 0, width, height, target, x, y, SRCCOPY);
    }
    // The platform's drawing is done before the pixels are read.
    GdiFlush();

    const JigsawStatus &js = jigsawStatus;
    void *block = pictureHandle ? lockBlock(pictureHandle) : nullptr;
    c.mask = work->mask;
    c.maskStride = work->side;
    c.picture = block ? pictureBits(block) : nullptr;
    c.pictureWidth = js.pictureWidth;
    c.pictureHeight = js.pictureHeight;
    c.originX = outline->originX;
    c.originY = outline->originY;
    c.width = width;
    c.height = height;
    c.rotation = rotation;
    c.out = inPlace ? page->bits + (ptrdiff_t)y * page->width + x : work->drawing;
    c.outStride = inPlace ? page->width : work->side;
    composePiece(c);
    if (block)
        unlockBlock(pictureHandle);

    if (!inPlace)
        BitBlt(target, x, y, width, height, work->drawingDc.dc, 0, 0, SRCCOPY);
    if (work == &made)
        releaseWork(work);
}

void drawPiece(int piece, HDC target, int x, int y, int width, int height, bool centred, HBRUSH brush)
{
    drawPieceTo(piece, target, nullptr, x, y, width, height, centred, brush);
}

void drawPieceOnPage(int piece, HDC page, const PixelPage &pixels, int x, int y, int width, int height, bool centred,
                     HBRUSH brush)
{
    drawPieceTo(piece, page, &pixels, x, y, width, height, centred, brush);
}

void drawSamplePiece(HWND pane)
{
    RECT client = {};
    GetClientRect(pane, &client);
    HDC dc = GetDC(pane);
    FillRect(dc, &client, (HBRUSH)GetStockObject(WHITE_BRUSH));
    drawPiece(SAMPLE_PIECE, dc, 0, 0, client.right, client.bottom, true, nullptr);
    ReleaseDC(pane, dc);
}
