// render_win32.cpp: drawing a piece from the picture through its outline, turned, over a brush or over the target
#include <windows.h>

#include <string.h>

#include "imaging/imaging_win32.h"
#include "imaging/piece_pixels.h"
#include "messages/feedback_win32.h"
#include "model/status_win32.h"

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

static void drawSquareBorderLines(HDC dc, int piece, const PieceOutline *outline)
{
    BorderLine lines[4];
    int count = squareBorderLines(piece, jigsawStatus.columns, jigsawStatus.rows, outline->points, lines);
    for (int i = 0; i < count; i++) {
        MoveToEx(dc, lines[i].fromX, lines[i].fromY, nullptr);
        LineTo(dc, lines[i].toX, lines[i].toY);
    }
}

// drawPiece's work objects: two 32-bit DIB sections, each in a memory
// device context of its own, the mask (drawn by the platform from the
// outline) and the drawing (the background, and then the piece composed
// over it in memory from the mask and the picture block, turned in the same
// pass). Made once with the scheme objects at the jigsaw's cell size, since
// making them on every call cost most of a drawing's time; a drawing larger
// than they are makes its own. The drawing reaches the target in one copy.
struct PieceWork {
    HDC maskDc, drawingDc;
    HBITMAP maskSection, drawingSection;
    uint32_t *mask, *drawing;
    HGDIOBJ oldMask, oldDrawing, oldBrush, oldPen;
    HPEN outlinePen;
    int side;
};
static PieceWork pieceWork;

static HBITMAP makeSection(HDC dc, int side, uint32_t **bits)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = side;
    info.bmiHeader.biHeight = -side; // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void *pixels = nullptr;
    HBITMAP section = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    *bits = (uint32_t *)pixels;
    return section && pixels ? section : nullptr;
}

static bool makeWork(PieceWork *work, int side)
{
    work->maskDc = CreateCompatibleDC(nullptr);
    work->drawingDc = CreateCompatibleDC(nullptr);
    work->outlinePen = CreatePen(PS_SOLID, 0, RGB(255, 255, 0));
    if (!work->maskDc || !work->drawingDc || !work->outlinePen)
        return false;
    work->maskSection = makeSection(work->maskDc, side, &work->mask);
    work->drawingSection = makeSection(work->drawingDc, side, &work->drawing);
    if (!work->maskSection || !work->drawingSection)
        return false;
    work->oldMask = SelectObject(work->maskDc, work->maskSection);
    work->oldDrawing = SelectObject(work->drawingDc, work->drawingSection);
    work->oldBrush = SelectObject(work->maskDc, GetStockObject(WHITE_BRUSH));
    work->oldPen = SelectObject(work->maskDc, work->outlinePen);
    work->side = side;
    return work->oldMask && work->oldDrawing;
}

static void releaseWork(PieceWork *work)
{
    if (work->maskDc) {
        if (work->oldPen)
            SelectObject(work->maskDc, work->oldPen);
        if (work->oldBrush)
            SelectObject(work->maskDc, work->oldBrush);
        if (work->oldMask)
            SelectObject(work->maskDc, work->oldMask);
        DeleteDC(work->maskDc);
    }
    if (work->drawingDc) {
        if (work->oldDrawing)
            SelectObject(work->drawingDc, work->oldDrawing);
        DeleteDC(work->drawingDc);
    }
    if (work->maskSection)
        DeleteObject(work->maskSection);
    if (work->drawingSection)
        DeleteObject(work->drawingSection);
    if (work->outlinePen)
        DeleteObject(work->outlinePen);
    *work = PieceWork();
}

void createPieceWork(int side)
{
    releasePieceWork();
    if (side > 0 && !makeWork(&pieceWork, side))
        releaseWork(&pieceWork);
}

void releasePieceWork() { releaseWork(&pieceWork); }

// The mask: the outline's polygon filled white, black around it, its
// border drawn with the outline's pen, which marks the pixels that show the
// outline black; the square shape's border lines are drawn with the same
// pen in a mix that marks only what lies inside the piece.
static void drawMask(const PieceWork *work, int piece, const PieceOutline *outline, int width, int height)
{
    HDC dc = work->maskDc;
    for (int y = 0; y < height; y++)
        memset(work->mask + (size_t)y * work->side, 0, (size_t)width * sizeof(uint32_t));
    Polygon(dc, (const POINT *)outline->points, outline->pointCount);
    if (jigsawStatus.pieceShape == SHAPE_SQUARE && piece >= 0) {
        int oldMix = SetROP2(dc, R2_MASKPEN);
        drawSquareBorderLines(dc, piece, outline);
        SetROP2(dc, oldMix);
    }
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

void drawPiece(int piece, HDC target, int x, int y, int width, int height, bool centred, HBRUSH brush)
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
    if (brush && !c.fill) {
        HGDIOBJ old = SelectObject(work->drawingDc, brush);
        PatBlt(work->drawingDc, 0, 0, width, height, PATCOPY);
        SelectObject(work->drawingDc, old);
    } else if (!brush) {
        BitBlt(work->drawingDc, 0, 0, width, height, target, x, y, SRCCOPY);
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
    c.out = work->drawing;
    c.outStride = work->side;
    composePiece(c);
    if (block)
        unlockBlock(pictureHandle);

    BitBlt(target, x, y, width, height, work->drawingDc, 0, 0, SRCCOPY);
    if (work == &made)
        releaseWork(work);
}
