// render_win32.cpp: drawing a piece from the picture through its outline, turned, over a brush or over the target
#include <windows.h>

#include "app/globals.h"
#include "imaging/imaging_win32.h"
#include "imaging/piece_pixels.h"
#include "messages/feedback_win32.h"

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

void drawSquareBorderLines(HDC dc, int piece, const PieceOutline *outline)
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

void drawPiece(int piece, HDC target, int x, int y, int width, int height, bool centred, HBRUSH brush)
{
    HDC maskDc = CreateCompatibleDC(target);
    HDC backgroundDc = CreateCompatibleDC(target);
    HDC imageDc = CreateCompatibleDC(target);
    HBITMAP mask = CreateCompatibleBitmap(target, width, height);
    HBITMAP background = CreateCompatibleBitmap(target, width, height);
    HBITMAP image = CreateCompatibleBitmap(target, width, height);
    HGDIOBJ oldMask = SelectObject(maskDc, mask);
    HGDIOBJ oldBackground = SelectObject(backgroundDc, background);
    HGDIOBJ oldImage = SelectObject(imageDc, image);

    PieceOutline *outline = preparePieceOutline(piece, width, height, centred);
    const POINT *points = (const POINT *)outline->points;

    // The mask: white inside the piece, its border included, black outside.
    SelectObject(maskDc, GetStockObject(BLACK_BRUSH));
    PatBlt(maskDc, 0, 0, width, height, PATCOPY);
    SelectObject(maskDc, GetStockObject(WHITE_BRUSH));
    SelectObject(maskDc, GetStockObject(WHITE_PEN));
    Polygon(maskDc, points, outline->pointCount);

    int rotation = outline->rotation;
    if (rotation != 0 && width != height) {
        // Reported once; the piece is drawn unturned.
        reportInternalError(mainWindow, "Attempt to rotate non-square piece");
        rotation = 0;
    }
    if (rotation != 0)
        rotateCell(maskDc, mask, width, rotation);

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
    SelectObject(maskDc, oldMask);
    SelectObject(backgroundDc, oldBackground);
    SelectObject(imageDc, oldImage);
    DeleteObject(mask);
    DeleteObject(background);
    DeleteObject(image);
    DeleteDC(maskDc);
    DeleteDC(backgroundDc);
    DeleteDC(imageDc);
}
