// render_win32.cpp: drawing a piece from the picture through its outline, turned, over a brush or over the target
#include <windows.h>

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

// Without both blocks of the cell's size the content stays as it is: the
// piece is then shown unturned rather than through a block too small for it.
void rotateCell(HDC dc, HBITMAP bitmap, int n, int orientation)
{
    if (!rotationSource || !rotationTarget)
        return;
    void *source = lockBlock(rotationSource);
    void *target = lockBlock(rotationTarget);
    const PictureHeader *s = (const PictureHeader *)source, *t = (const PictureHeader *)target;
    if (s->width == n && s->height == n && t->width == n && t->height == n) {
        GetDIBits(dc, bitmap, 0, n, pictureBits(source), (BITMAPINFO *)source, DIB_RGB_COLORS);
        initPictureHeader((PictureHeader *)source, n, n);
        rotatePixels(pictureBits(source), pictureBits(target), n, orientation);
        SetDIBitsToDevice(dc, 0, 0, n, n, 0, 0, 0, n, pictureBits(target), (BITMAPINFO *)target, DIB_RGB_COLORS);
    }
    unlockBlock(rotationTarget);
    unlockBlock(rotationSource);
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

static void copyPicturePart(HDC dc, const PieceOutline *outline, int width, int height)
{
    const JigsawStatus &js = jigsawStatus;
    PictureCopy copy;
    if (!pictureHandle ||
        !clipPictureCopy(outline->originX, outline->originY, width, height, js.pictureWidth, js.pictureHeight, &copy))
        return;
    void *block = lockBlock(pictureHandle);
    SetDIBitsToDevice(dc, copy.destX, copy.destY, copy.width, copy.height, copy.sourceX, copy.sourceRow, 0,
                      js.pictureHeight, pictureBits(block), (BITMAPINFO *)block, DIB_RGB_COLORS);
    unlockBlock(pictureHandle);
}

// The three memory device contexts of drawPiece with their bitmaps: made
// once with the scheme objects at the jigsaw's cell size, since making them
// on every call cost most of a drawing's time.
struct PieceWork {
    HDC mask, background, image;
    HBITMAP bitmaps[3];
    HGDIOBJ old[3];
    int side;
    WORD bitsPerPixel;
};
static PieceWork pieceWork;

static WORD bitmapDepth(HBITMAP bitmap)
{
    BITMAP info;
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info))
        return 0;
    return info.bmBitsPixel;
}

// Makes the three contexts and w x h bitmaps compatible with reference.
static bool makeWork(PieceWork *work, HDC reference, int w, int h)
{
    HDC *dcs[3] = {&work->mask, &work->background, &work->image};
    for (int i = 0; i < 3; i++) {
        *dcs[i] = CreateCompatibleDC(reference);
        work->bitmaps[i] = CreateCompatibleBitmap(reference, w, h);
        work->old[i] = *dcs[i] && work->bitmaps[i] ? SelectObject(*dcs[i], work->bitmaps[i]) : nullptr;
    }
    return work->old[0] && work->old[1] && work->old[2];
}

static void releaseWork(PieceWork *work)
{
    HDC *dcs[3] = {&work->mask, &work->background, &work->image};
    for (int i = 0; i < 3; i++) {
        if (*dcs[i] && work->old[i])
            SelectObject(*dcs[i], work->old[i]);
        if (work->bitmaps[i])
            DeleteObject(work->bitmaps[i]);
        if (*dcs[i])
            DeleteDC(*dcs[i]);
    }
    *work = PieceWork();
}

void createPieceWork(int side)
{
    releasePieceWork();
    if (side <= 0)
        return;
    HDC screen = GetDC(nullptr);
    if (makeWork(&pieceWork, screen, side, side)) {
        pieceWork.side = side;
        pieceWork.bitsPerPixel = bitmapDepth(pieceWork.bitmaps[0]);
    } else {
        releaseWork(&pieceWork);
    }
    ReleaseDC(nullptr, screen);
}

void releasePieceWork() { releaseWork(&pieceWork); }

// The kept objects serve a drawing that fits in them and whose target makes
// bitmaps of their depth (a window's, or a memory context holding a bitmap
// like theirs); a turned drawing needs their exact side, since the turn
// reads the whole bitmap.
static bool keptWorkServes(HDC target, int width, int height, int rotation)
{
    if (!pieceWork.side || width > pieceWork.side || height > pieceWork.side)
        return false;
    if (rotation != 0 && (width != pieceWork.side || height != pieceWork.side))
        return false;
    if (GetObjectType(target) != OBJ_MEMDC)
        return GetDeviceCaps(target, BITSPIXEL) * GetDeviceCaps(target, PLANES) == pieceWork.bitsPerPixel;
    return bitmapDepth((HBITMAP)GetCurrentObject(target, OBJ_BITMAP)) == pieceWork.bitsPerPixel;
}

void drawPiece(int piece, HDC target, int x, int y, int width, int height, bool centred, HBRUSH brush)
{
    PieceOutline *outline = preparePieceOutline(piece, width, height, centred);
    const POINT *points = (const POINT *)outline->points;
    int rotation = outline->rotation;
    if (rotation != 0 && width != height) {
        // Reported once; the piece is drawn unturned.
        reportInternalError(mainWindow, "Attempt to rotate non-square piece");
        rotation = 0;
    }

    PieceWork made = {};
    PieceWork *work = &pieceWork;
    if (!keptWorkServes(target, width, height, rotation)) {
        work = &made;
        if (!makeWork(work, target, width, height)) {
            releaseWork(work);
            return;
        }
    }
    HDC maskDc = work->mask, backgroundDc = work->background, imageDc = work->image;
    HBITMAP mask = work->bitmaps[0], image = work->bitmaps[2];

    // The mask: white inside the piece, its border included, black outside.
    SelectObject(maskDc, GetStockObject(BLACK_BRUSH));
    PatBlt(maskDc, 0, 0, width, height, PATCOPY);
    SelectObject(maskDc, GetStockObject(WHITE_BRUSH));
    SelectObject(maskDc, GetStockObject(WHITE_PEN));
    Polygon(maskDc, points, outline->pointCount);
    if (rotation != 0)
        rotateCell(maskDc, mask, width, rotation);

    // Black where the picture does not reach, as in a new bitmap.
    PatBlt(imageDc, 0, 0, width, height, BLACKNESS);
    copyPicturePart(imageDc, outline, width, height);
    Polyline(imageDc, points, outline->pointCount);
    if (jigsawStatus.pieceShape == SHAPE_SQUARE && piece >= 0)
        drawSquareBorderLines(imageDc, piece, outline);
    if (rotation != 0)
        rotateCell(imageDc, image, width, rotation);

    BitBlt(imageDc, 0, 0, width, height, maskDc, 0, 0, SRCAND);
    HGDIOBJ oldBrush = nullptr;
    if (brush) {
        oldBrush = SelectObject(backgroundDc, brush);
        PatBlt(backgroundDc, 0, 0, width, height, PATCOPY);
    } else {
        BitBlt(backgroundDc, 0, 0, width, height, target, x, y, SRCCOPY);
    }
    PatBlt(maskDc, 0, 0, width, height, DSTINVERT);
    BitBlt(backgroundDc, 0, 0, width, height, maskDc, 0, 0, SRCAND);
    BitBlt(backgroundDc, 0, 0, width, height, imageDc, 0, 0, SRCPAINT);
    BitBlt(target, x, y, width, height, backgroundDc, 0, 0, SRCCOPY);

    if (oldBrush)
        SelectObject(backgroundDc, oldBrush);
    if (work == &made)
        releaseWork(work);
}
