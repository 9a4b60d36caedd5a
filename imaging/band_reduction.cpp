// band_reduction.cpp: reducing a picture line by line as it is decoded
#include "imaging/band_reduction.h"

#include <string.h>

#include "imaging/picture.h"

// The source lines (bottom-up) of target row r's boxes: first to end - 1.
static int boxFirstLine(const BandReduction *b, int r) { return (int)((int64_t)r * b->H / b->h); }

// How many source lines the current target row's boxes hold.
static int rowLineCount(const BandReduction *b)
{
    return boxFirstLine(b, b->row + 1) - boxFirstLine(b, b->row);
}

bool startBandReduction(BandReduction *b, int W, int H, uint8_t *target, int w, int h, bool topDown)
{
    memset(b, 0, sizeof *b);
    if (w < 1 || h < 1 || W < w || H < h)
        return false;
    uint64_t length = 3 * (uint64_t)W * sizeof(uint32_t) + ((uint64_t)w + 1) * sizeof(int32_t);
    if (length > UINT32_MAX)
        return false;
    b->work = allocBlock((uint32_t)length, true);
    if (!b->work)
        return false;
    b->W = W;
    b->H = H;
    b->w = w;
    b->h = h;
    b->topDown = topDown;
    b->target = target;
    b->sums = (uint32_t *)lockBlock(b->work);
    b->columnStart = (int32_t *)(b->sums + 3 * (uint64_t)W);
    for (int c = 0; c <= w; c++)
        b->columnStart[c] = (int32_t)((int64_t)c * W / w);
    b->row = topDown ? h - 1 : 0;
    return true;
}

// Each byte of a target pixel is its box's sum divided by the box's pixels,
// truncated, as reducePixels gives it; a box of a 16384-pixel side's
// picture can sum past 32 bits, a column of it cannot.
static void writeRow(BandReduction *b)
{
    uint8_t *out = b->target + (uint64_t)b->row * pictureStride(b->w);
    uint64_t rows = (uint64_t)rowLineCount(b);
    for (int c = 0; c < b->w; c++, out += 3) {
        int x0 = b->columnStart[c], x1 = b->columnStart[c + 1];
        uint64_t blue = 0, green = 0, red = 0;
        for (const uint32_t *p = b->sums + 3 * x0, *end = b->sums + 3 * x1; p < end; p += 3) {
            blue += p[0];
            green += p[1];
            red += p[2];
        }
        uint64_t count = (uint64_t)(x1 - x0) * rows;
        out[0] = (uint8_t)(blue / count);
        out[1] = (uint8_t)(green / count);
        out[2] = (uint8_t)(red / count);
    }
    memset(out, 0, (size_t)(pictureStride(b->w) - 3 * (uint64_t)b->w));
    memset(b->sums, 0, 3 * (size_t)b->W * sizeof(uint32_t));
}

void reduceLine(BandReduction *b, const uint8_t *line)
{
    if (!b->work || b->linesTaken >= b->H)
        return;
    uint32_t *sums = b->sums;
    for (int i = 0, bytes = 3 * b->W; i < bytes; i++)
        sums[i] += line[i];
    b->linesTaken++;
    b->rowLines++;
    if (b->rowLines < rowLineCount(b))
        return;
    writeRow(b);
    b->rowLines = 0;
    b->row += b->topDown ? -1 : 1;
}

void endBandReduction(BandReduction *b)
{
    if (b->work) {
        unlockBlock(b->work);
        freeBlock(b->work);
    }
    b->work = nullptr;
}
