// piece_pixels.cpp: the pixel arithmetic of drawing a piece: the clipped picture copy, quarter turns of a cell, the square shape's border lines
#include "imaging/piece_pixels.h"

#include <stddef.h>
#include <string.h>

#include "imaging/picture.h"

bool clipPictureCopy(int originX, int originY, int width, int height, int W, int H, PictureCopy *copy)
{
    PictureCopy c = {0, 0, width, height, originX, H - originY - height};
    if (originX < 0) {
        c.destX = -originX;
        c.width = width + originX;
        c.sourceX = 0;
    }
    if (c.sourceX + c.width > W)
        c.width = W - c.sourceX;
    if (c.sourceRow < 0) {
        // the rectangle reaches below the picture
        c.height = height + c.sourceRow;
        c.sourceRow = 0;
    }
    if (c.sourceRow + c.height > H) {
        // and above it
        int over = c.sourceRow + c.height - H;
        c.destY = over;
        c.height -= over;
    }
    *copy = c;
    return c.width > 0 && c.height > 0;
}

void rotatePixels(const uint8_t *source, uint8_t *target, int n, int orientation)
{
    size_t stride = (size_t)pictureStride(n);
    if (orientation == 0) {
        memcpy(target, source, stride * n);
        return;
    }
    // Source row i, column j goes to target row tr, column tc; rows bottom-up.
    for (int i = 0; i < n; i++) {
        const uint8_t *p = source + i * stride;
        for (int j = 0; j < n; j++, p += 3) {
            int tr, tc;
            if (orientation == 1) {
                tr = n - 1 - j;
                tc = i;
            } else if (orientation == 2) {
                tr = n - 1 - i;
                tc = n - 1 - j;
            } else {
                tr = j;
                tc = n - 1 - i;
            }
            uint8_t *q = target + tr * stride + 3 * tc;
            q[0] = p[0];
            q[1] = p[1];
            q[2] = p[2];
        }
    }
}

// Narrows [lo, hi) to the steps k at which start + k x step lies in [0,
// limit); the range may come out empty, hi <= lo.
static void clipSteps(int start, int step, int limit, int *lo, int *hi)
{
    if (step == 0) {
        if (start < 0 || start >= limit)
            *hi = *lo;
    } else if (step > 0) {
        *lo = start < 0 ? (-start > *lo ? -start : *lo) : *lo;
        *hi = limit - start < *hi ? limit - start : *hi;
    } else {
        *hi = start + 1 < *hi ? start + 1 : *hi;
        *lo = start - limit + 1 > *lo ? start - limit + 1 : *lo;
    }
}

// A run of pixels whose source lies off the picture: the piece there is black.
static void composeBlack(const uint32_t *m, ptrdiff_t step, int count, uint32_t *o, bool fill, uint32_t background)
{
    for (int k = 0; k < count; k++, m += step, o++) {
        if (*m)
            *o = 0;
        else if (fill)
            *o = background;
    }
}

static void composePicture(const uint32_t *m, ptrdiff_t step, const uint8_t *p, ptrdiff_t pictureStep, int count,
                           uint32_t *o, bool fill, uint32_t background)
{
    for (int k = 0; k < count; k++, m += step, p += pictureStep, o++) {
        uint32_t mask = *m;
        if (mask)
            *o = mask & 0xFF ? (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 : 0;
        else if (fill)
            *o = background;
    }
}

void composePiece(const PieceComposition &c)
{
    int n = c.width;
    ptrdiff_t rowBytes = c.picture ? (ptrdiff_t)pictureStride(c.pictureWidth) : 0;
    for (int dy = 0; dy < c.height; dy++) {
        // The source pixel of the row's first target pixel, and the source's
        // step from one target pixel to the next: turning by a quarter
        // clockwise puts source (x, y) at (n - 1 - y, x).
        int sx, sy, dx, dy1;
        switch (c.rotation) {
        case 1: sx = dy, sy = n - 1, dx = 0, dy1 = -1; break;
        case 2: sx = n - 1, sy = n - 1 - dy, dx = -1, dy1 = 0; break;
        case 3: sx = n - 1 - dy, sy = 0, dx = 0, dy1 = 1; break;
        default: sx = 0, sy = dy, dx = 1, dy1 = 0; break;
        }
        const uint32_t *m = c.mask + (ptrdiff_t)sy * c.maskStride + sx;
        ptrdiff_t maskStep = (ptrdiff_t)dy1 * c.maskStride + dx;
        uint32_t *o = c.out + (ptrdiff_t)dy * c.outStride;
        int px = c.originX + sx, py = c.originY + sy;
        int lo = 0, hi = c.picture ? c.width : 0;
        clipSteps(px, dx, c.pictureWidth, &lo, &hi);
        clipSteps(py, dy1, c.pictureHeight, &lo, &hi);
        if (hi <= lo)
            lo = hi = 0;
        composeBlack(m, maskStep, lo, o, c.fill, c.background);
        if (hi > lo) {
            // Picture rows are stored bottom-up: a step down the screen is a row back.
            const uint8_t *p = c.picture + (ptrdiff_t)(c.pictureHeight - 1 - (py + lo * dy1)) * rowBytes +
                               3 * (ptrdiff_t)(px + lo * dx);
            composePicture(m + lo * maskStep, maskStep, p, 3 * dx - dy1 * rowBytes, hi - lo, o + lo, c.fill,
                           c.background);
        }
        composeBlack(m + hi * maskStep, maskStep, c.width - hi, o + hi, c.fill, c.background);
    }
}

int squareBorderLines(int piece, int columns, int rows, const OutlinePoint *p, BorderLine lines[4])
{
    int column = piece % columns, row = piece / columns;
    int count = 0;
    if (column == 0)
        lines[count++] = {p[0].x + 1, p[0].y, p[3].x + 1, p[3].y};
    if (column == columns - 1)
        lines[count++] = {p[1].x - 1, p[1].y, p[2].x - 1, p[2].y};
    if (row == 0)
        lines[count++] = {p[0].x, p[0].y + 1, p[1].x, p[1].y + 1};
    if (row == rows - 1)
        lines[count++] = {p[3].x, p[3].y - 1, p[2].x, p[2].y - 1};
    return count;
}
