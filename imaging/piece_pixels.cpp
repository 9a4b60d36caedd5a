// piece_pixels.cpp: the pixel arithmetic of drawing a piece: the clipped picture copy, quarter turns of a cell, the square shape's border lines
#include "imaging/piece_pixels.h"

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
