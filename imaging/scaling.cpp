// scaling.cpp: the program's own picture scaler (box reduction, fixed-point bilinear enlargement) and fitted sizes
#include "imaging/scaling.h"

#include "imaging/picture.h"
#include "model/system.h"

// Box boundaries are computed in 64 bits and the sums in 32 bits only where
// the largest box cannot overflow them: a 30000-pixel side reduced to one
// pixel would.
template <typename Sum>
static void reduceBoxes(const uint8_t *source, int W, int H, uint8_t *target, int w, int h)
{
    uint64_t sourceStride = pictureStride(W);
    uint64_t targetStride = pictureStride(w);
    for (int r = 0; r < h; r++) {
        int y0 = (int)((int64_t)r * H / h);
        int y1 = (int)((int64_t)(r + 1) * H / h);
        const uint8_t *rows = source + y0 * sourceStride;
        uint8_t *out = target + r * targetStride;
        int x0 = 0;
        for (int c = 0; c < w; c++, out += 3) {
            int x1 = (int)((int64_t)(c + 1) * W / w);
            Sum blue = 0, green = 0, red = 0;
            const uint8_t *row = rows + 3 * x0;
            for (int y = y0; y < y1; y++, row += sourceStride) {
                const uint8_t *p = row;
                const uint8_t *end = row + 3 * (x1 - x0);
                for (; p < end; p += 3) {
                    blue += p[0];
                    green += p[1];
                    red += p[2];
                }
            }
            Sum count = (Sum)(x1 - x0) * (Sum)(y1 - y0);
            out[0] = (uint8_t)(blue / count);
            out[1] = (uint8_t)(green / count);
            out[2] = (uint8_t)(red / count);
            x0 = x1;
        }
    }
}

// Largest box whose average a reciprocal gives exactly: with m = ceil(2^32 / n),
// (s x m) >> 32 is s / n truncated for every sum s <= 255 n as long as
// 255 n (n - 1) < 2^32.
#define EXACT_RECIPROCAL_BOX 4104

// ceil(2^32 / n) - 1, which fits 32 bits for every n >= 1; boxAverage adds
// the missing s.
static uint32_t boxReciprocal(uint32_t n) { return 0xFFFFFFFFu / n; }
static uint8_t boxAverage(uint32_t sum, uint32_t reciprocal)
{
    return (uint8_t)(((uint64_t)sum * reciprocal + sum) >> 32);
}

// Faster way to the same sums: every source row of a box row is added into
// one line of column sums (a straight pass that the compiler vectorises),
// then each box adds up its columns of that line. The box boundaries of the
// columns are worked out once; a box row divides by multiplying with the
// reciprocal of its two box sizes.
template <typename Sum, typename Column>
static void reduceByColumnSums(const uint8_t *source, int W, int H, uint8_t *target, int w, int h, Column *columns,
                               int32_t *columnEnd, uint8_t *wider)
{
    uint64_t sourceStride = pictureStride(W);
    uint64_t targetStride = pictureStride(w);
    int bytes = 3 * W, narrowest = W / w;
    for (int c = 0, x0 = 0; c < w; c++) {
        int x1 = (int)((int64_t)(c + 1) * W / w);
        columnEnd[c] = 3 * x1;
        wider[c] = (uint8_t)(x1 - x0 - narrowest);
        x0 = x1;
    }
    for (int r = 0; r < h; r++) {
        int y0 = (int)((int64_t)r * H / h);
        int y1 = (int)((int64_t)(r + 1) * H / h);
        const uint8_t *first = source + y0 * sourceStride;
        for (int i = 0; i < bytes; i++)
            columns[i] = first[i];
        for (int y = y0 + 1; y < y1; y++) {
            const uint8_t *row = source + y * sourceStride;
            for (int i = 0; i < bytes; i++)
                columns[i] = (Column)(columns[i] + row[i]);
        }
        uint8_t *out = target + r * targetStride;
        const Column *p = columns;
        int rows = y1 - y0;
        if (sizeof(Sum) == sizeof(uint32_t) && (int64_t)(narrowest + 1) * rows <= EXACT_RECIPROCAL_BOX) {
            uint32_t reciprocal[2] = {boxReciprocal((uint32_t)(narrowest * rows)),
                                      boxReciprocal((uint32_t)((narrowest + 1) * rows))};
            for (int c = 0; c < w; c++, out += 3) {
                const Column *end = columns + columnEnd[c];
                uint32_t m = reciprocal[wider[c]];
                uint32_t blue = 0, green = 0, red = 0;
                for (; p < end; p += 3) {
                    blue += p[0];
                    green += p[1];
                    red += p[2];
                }
                out[0] = boxAverage(blue, m);
                out[1] = boxAverage(green, m);
                out[2] = boxAverage(red, m);
            }
            continue;
        }
        for (int c = 0; c < w; c++, out += 3) {
            const Column *end = columns + columnEnd[c];
            Sum count = (Sum)((end - p) / 3) * (Sum)rows;
            Sum blue = 0, green = 0, red = 0;
            for (; p < end; p += 3) {
                blue += p[0];
                green += p[1];
                red += p[2];
            }
            out[0] = (uint8_t)(blue / count);
            out[1] = (uint8_t)(green / count);
            out[2] = (uint8_t)(red / count);
        }
    }
}

void reducePixels(const uint8_t *source, int W, int H, uint8_t *target, int w, int h)
{
    uint64_t largestBox = (uint64_t)(W / w + 1) * (uint64_t)(H / h + 1);
    bool narrow = largestBox * 255 <= UINT32_MAX;
    // A column sum holds at most (H / h + 1) x 255: 16 bits hold it for
    // boxes of up to 257 rows, 32 bits always. The column boundaries and
    // widths follow the sums in the same block.
    bool short16 = narrow && H / h + 1 <= 257;
    uint64_t sums = 3 * (uint64_t)W * (short16 ? sizeof(uint16_t) : sizeof(uint32_t));
    uint64_t length = (sums + 3) / 4 * 4 + (uint64_t)w * (sizeof(int32_t) + 1);
    BlockHandle line = allocBlock((uint32_t)length, false);
    if (line) {
        uint8_t *block = (uint8_t *)lockBlock(line);
        int32_t *columnEnd = (int32_t *)(block + (sums + 3) / 4 * 4);
        uint8_t *wider = (uint8_t *)(columnEnd + w);
        if (short16)
            reduceByColumnSums<uint32_t>(source, W, H, target, w, h, (uint16_t *)block, columnEnd, wider);
        else if (narrow)
            reduceByColumnSums<uint32_t>(source, W, H, target, w, h, (uint32_t *)block, columnEnd, wider);
        else
            reduceByColumnSums<uint64_t>(source, W, H, target, w, h, (uint32_t *)block, columnEnd, wider);
        unlockBlock(line);
        freeBlock(line);
    } else if (narrow) {
        reduceBoxes<uint32_t>(source, W, H, target, w, h);
    } else {
        reduceBoxes<uint64_t>(source, W, H, target, w, h);
    }
}

// Sample position in hundredths of a source pixel, kept one hundredth short
// of the last pixel so that the next neighbour still lies inside.
static int samplePosition(int64_t step, int side)
{
    int64_t limit = 100 * (int64_t)side - 100;
    if (side == 1)
        return 0;
    return step >= limit ? (int)(limit - 1) : (int)step;
}

// c x 100 x W / w for c = 0, 1, ... by a quotient and a remainder, without a division per pixel.
struct SampleSteps {
    int64_t whole, part, stepWhole, stepPart, w;
};

static SampleSteps sampleSteps(int W, int w)
{
    return {0, 0, 100 * (int64_t)W / w, 100 * (int64_t)W % w, w};
}

static int nextSample(SampleSteps *s, int W)
{
    int sx = samplePosition(s->whole, W);
    s->whole += s->stepWhole;
    s->part += s->stepPart;
    if (s->part >= s->w) {
        s->whole++;
        s->part -= s->w;
    }
    return sx;
}

static void enlargeDirectly(const uint8_t *source, int W, int H, uint8_t *target, int w, int h)
{
    uint64_t sourceStride = pictureStride(W);
    uint64_t targetStride = pictureStride(w);
    for (int r = 0; r < h; r++) {
        int sy = samplePosition((int64_t)r * 100 * H / h, H);
        int iy = sy / 100, fy = sy % 100;
        const uint8_t *low = source + iy * sourceStride;
        const uint8_t *high = iy + 1 < H ? low + sourceStride : low;
        uint8_t *out = target + r * targetStride;
        SampleSteps steps = sampleSteps(W, w);
        for (int c = 0; c < w; c++, out += 3) {
            int sx = nextSample(&steps, W);
            int ix = sx / 100, fx = sx % 100;
            int next = ix + 1 < W ? 3 : 0;
            int w00 = (100 - fx) * (100 - fy), w10 = fx * (100 - fy);
            int w01 = (100 - fx) * fy, w11 = fx * fy;
            const uint8_t *p00 = low + 3 * ix, *p01 = high + 3 * ix;
            for (int k = 0; k < 3; k++)
                out[k] = (uint8_t)((p00[k] * w00 + p00[k + next] * w10 + p01[k] * w01 + p01[k + next] * w11) / 10000);
        }
    }
}

// One source row interpolated along the target's columns, in hundredths.
static void interpolateRow(const uint8_t *row, const int32_t *offset, const int32_t *fraction, const int32_t *next,
                           int w, int32_t *line)
{
    for (int c = 0; c < w; c++, line += 3) {
        const uint8_t *p = row + offset[c];
        int fx = fraction[c], n = next[c];
        for (int k = 0; k < 3; k++)
            line[k] = p[k] * (100 - fx) + p[k + n] * fx;
    }
}

// The same sums factored: p00 (100 - fx)(100 - fy) + p10 fx (100 - fy) + ...
// is (p00 (100 - fx) + p10 fx)(100 - fy) + (p01 (100 - fx) + p11 fx) fy, so
// each source row is interpolated along the columns once and every target row
// that samples it only blends two such lines.
static void enlargeByLines(const uint8_t *source, int W, int H, uint8_t *target, int w, int h, int32_t *work)
{
    uint64_t sourceStride = pictureStride(W);
    uint64_t targetStride = pictureStride(w);
    int32_t *offset = work, *fraction = work + w, *next = work + 2 * w;
    int32_t *lowLine = work + 3 * w, *highLine = work + 6 * w;
    SampleSteps steps = sampleSteps(W, w);
    for (int c = 0; c < w; c++) {
        int sx = nextSample(&steps, W);
        offset[c] = 3 * (sx / 100);
        fraction[c] = sx % 100;
        next[c] = sx / 100 + 1 < W ? 3 : 0;
    }
    int lineRow = -1;
    for (int r = 0; r < h; r++) {
        int sy = samplePosition((int64_t)r * 100 * H / h, H);
        int iy = sy / 100, fy = sy % 100;
        if (iy != lineRow) {
            const uint8_t *low = source + iy * sourceStride;
            if (iy == lineRow + 1 && lineRow >= 0) {
                int32_t *swap = lowLine;
                lowLine = highLine;
                highLine = swap;
            } else {
                interpolateRow(low, offset, fraction, next, w, lowLine);
            }
            interpolateRow(iy + 1 < H ? low + sourceStride : low, offset, fraction, next, w, highLine);
            lineRow = iy;
        }
        uint8_t *out = target + r * targetStride;
        for (int i = 0; i < 3 * w; i++)
            out[i] = (uint8_t)((lowLine[i] * (100 - fy) + highLine[i] * fy) / 10000);
    }
}

void enlargePixels(const uint8_t *source, int W, int H, uint8_t *target, int w, int h)
{
    BlockHandle work = allocBlock((uint32_t)(9 * (uint64_t)w * sizeof(int32_t)), false);
    if (!work) {
        enlargeDirectly(source, W, H, target, w, h);
        return;
    }
    enlargeByLines(source, W, H, target, w, h, (int32_t *)lockBlock(work));
    unlockBlock(work);
    freeBlock(work);
}

void scalePixels(const uint8_t *source, int W, int H, uint8_t *target, int w, int h)
{
    if (w > W || h > H)
        enlargePixels(source, W, H, target, w, h);
    else
        reducePixels(source, W, H, target, w, h);
}

FittedPicture fitPicture(int clientWidth, int clientHeight, int W, int H, bool enlarge)
{
    int64_t cw = clientWidth, ch = clientHeight, w = W, h = H;
    FittedPicture fitted = {0, 0, 0, 0};
    if (W <= 0 || H <= 0)
        return fitted;
    if (cw < w) {
        h = cw * h / w;
        w = cw;
    }
    if (ch < h) {
        w = ch * w / h;
        h = ch;
    }
    if (enlarge && w < cw && h < ch) {
        if (ch * w < cw * h) {
            w = ch * w / h;
            h = ch;
        } else {
            h = cw * h / w;
            w = cw;
        }
    }
    fitted.width = (int)w;
    fitted.height = (int)h;
    fitted.x = (int)((cw - w) / 2);
    fitted.y = (int)((ch - h) / 2);
    return fitted;
}
