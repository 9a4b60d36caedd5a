// scaling.cpp: the program's own picture scaler (box reduction, fixed-point bilinear enlargement) and fitted sizes
#include "imaging/scaling.h"

#include <string.h>

#include "imaging/picture.h"
#include "model/limits.h"
#include "model/system.h"

#if defined(__i386__) || defined(__x86_64__)
// The column sums and the row blend have SSE2 forms, taken where the
// processor has SSE2 (the i686 build does not assume it).
#include <emmintrin.h>
#define SCALE_SSE2 1
// An SSE2 function keeps some values on the stack, where they must be
// aligned to 16 bytes; 32-bit Windows promises 4 (a window procedure may be
// called so), and the i686 build is not compiled for SSE2, so these
// functions align the stack themselves on entry.
#define SSE2_FUNCTION __attribute__((target("sse2"), force_align_arg_pointer))
#endif

bool scaleWithSse2 = true;

static bool useSse2()
{
#ifdef SCALE_SSE2
    return scaleWithSse2 && __builtin_cpu_supports("sse2");
#else
    return false;
#endif
}

// Box boundaries are computed in 64 bits and the sums in 32 bits only where
// the largest box cannot overflow them: a picture of DISPLAY_SIDE_MAX sides
// reduced to one pixel would (model/limits.h).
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

// The sums of each byte column over rows source rows from first.
template <typename Column>
static void sumColumns(const uint8_t *first, size_t stride, int rows, int bytes, Column *columns)
{
    for (int i = 0; i < bytes; i++)
        columns[i] = first[i];
    for (int y = 1; y < rows; y++) {
        const uint8_t *row = first + y * stride;
        for (int i = 0; i < bytes; i++)
            columns[i] = (Column)(columns[i] + row[i]);
    }
}

#ifdef SCALE_SSE2
// The same row after row, each one added into the line of sums 16 bytes at a
// time: the line stays in the first-level cache while the rows stream past,
// fetched well ahead: this pass does little enough per byte that fetched 1 KB
// ahead it waited on memory for half its time, and from about 8 KB ahead
// on it keeps up with a plain read of the picture. (A prefetch reads nothing
// the program sees, so one past the picture's end is harmless.)
#define PREFETCH_AHEAD 12288
SSE2_FUNCTION static void sumColumnsSse2(const uint8_t *first, size_t stride, int rows, int bytes, uint16_t *columns)
{
    __m128i zero = _mm_setzero_si128();
    int whole = bytes / 16 * 16;
    for (int i = 0; i < whole; i += 16) {
        _mm_prefetch((const char *)(first + i + PREFETCH_AHEAD), _MM_HINT_NTA);
        __m128i bytes16 = _mm_loadu_si128((const __m128i *)(first + i));
        _mm_storeu_si128((__m128i *)(columns + i), _mm_unpacklo_epi8(bytes16, zero));
        _mm_storeu_si128((__m128i *)(columns + i + 8), _mm_unpackhi_epi8(bytes16, zero));
    }
    for (int i = whole; i < bytes; i++)
        columns[i] = first[i];
    for (int y = 1; y < rows; y++) {
        const uint8_t *row = first + y * stride;
        for (int i = 0; i < whole; i += 16) {
            _mm_prefetch((const char *)(row + i + PREFETCH_AHEAD), _MM_HINT_NTA);
            __m128i bytes16 = _mm_loadu_si128((const __m128i *)(row + i));
            __m128i low = _mm_loadu_si128((const __m128i *)(columns + i));
            __m128i high = _mm_loadu_si128((const __m128i *)(columns + i + 8));
            _mm_storeu_si128((__m128i *)(columns + i), _mm_add_epi16(low, _mm_unpacklo_epi8(bytes16, zero)));
            _mm_storeu_si128((__m128i *)(columns + i + 8), _mm_add_epi16(high, _mm_unpackhi_epi8(bytes16, zero)));
        }
        for (int i = whole; i < bytes; i++)
            columns[i] = (uint16_t)(columns[i] + row[i]);
    }
}
#endif

typedef void ColumnSums16(const uint8_t *, size_t, int, int, uint16_t *);
typedef void ColumnSums32(const uint8_t *, size_t, int, int, uint32_t *);

static ColumnSums16 *columnSums(uint16_t *)
{
#ifdef SCALE_SSE2
    if (useSse2())
        return sumColumnsSse2;
#endif
    return sumColumns<uint16_t>;
}
static ColumnSums32 *columnSums(uint32_t *) { return sumColumns<uint32_t>; }

// One row of boxes from its column sums: each box is narrowest columns wide
// and wider[c] more; N is narrowest when it is known at compile time (0 when
// not), so that the common small boxes add without a loop.
template <int N, typename Column>
static void averageBoxes(const Column *p, const uint8_t *wider, const uint32_t reciprocal[2], int narrowest, int w,
                         uint8_t *out)
{
    int n = N ? N : narrowest;
    for (int c = 0; c < w; c++, out += 3) {
        uint32_t blue = 0, green = 0, red = 0;
        for (int k = 0; k < n; k++, p += 3) {
            blue += p[0];
            green += p[1];
            red += p[2];
        }
        if (wider[c]) {
            blue += p[0];
            green += p[1];
            red += p[2];
            p += 3;
        }
        uint32_t m = reciprocal[wider[c]];
        out[0] = boxAverage(blue, m);
        out[1] = boxAverage(green, m);
        out[2] = boxAverage(red, m);
    }
}

// Faster way to the same sums: every source row of a box row is added into
// one line of column sums (a straight pass, 16 columns at a time with SSE2),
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
    auto sumRows = columnSums(columns);
    for (int c = 0, x0 = 0; c < w; c++) {
        int x1 = (int)((int64_t)(c + 1) * W / w);
        columnEnd[c] = 3 * x1;
        wider[c] = (uint8_t)(x1 - x0 - narrowest);
        x0 = x1;
    }
    for (int r = 0; r < h; r++) {
        int y0 = (int)((int64_t)r * H / h);
        int y1 = (int)((int64_t)(r + 1) * H / h);
        sumRows(source + y0 * sourceStride, (size_t)sourceStride, y1 - y0, bytes, columns);
        uint8_t *out = target + r * targetStride;
        const Column *p = columns;
        int rows = y1 - y0;
        if (sizeof(Sum) == sizeof(uint32_t) && (int64_t)(narrowest + 1) * rows <= EXACT_RECIPROCAL_BOX) {
            uint32_t reciprocal[2] = {boxReciprocal((uint32_t)(narrowest * rows)),
                                      boxReciprocal((uint32_t)((narrowest + 1) * rows))};
            switch (narrowest) {
            case 1: averageBoxes<1>(columns, wider, reciprocal, 1, w, out); break;
            case 2: averageBoxes<2>(columns, wider, reciprocal, 2, w, out); break;
            case 3: averageBoxes<3>(columns, wider, reciprocal, 3, w, out); break;
            case 4: averageBoxes<4>(columns, wider, reciprocal, 4, w, out); break;
            case 5: averageBoxes<5>(columns, wider, reciprocal, 5, w, out); break;
            case 6: averageBoxes<6>(columns, wider, reciprocal, 6, w, out); break;
            default: averageBoxes<0>(columns, wider, reciprocal, narrowest, w, out); break;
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

#ifdef SCALE_SSE2
// The second pass of a box row in vectors, for boxes of up to 8 columns whose
// sums 16 bits hold: two boxes at a time, each box's three sums added from
// its columns of the line in one half of a register (a wider box's last
// column through a mask), and divided in single precision: the truncated
// product (s + 1/2) x 1/n is s / n truncated, since s / n lies at least
// 1/(2n) from the next whole number and the product's error stays below
// 256 x 2^-23, under that for every n up to 4096.
#define VECTOR_BOX_COLUMNS 8
#define VECTOR_BOX_AREA 4096

struct BoxPair {
    int32_t start[2];   // the boxes' first bytes in the line
    int32_t last[2];    // the byte of a wider box's last column (masked off for a narrow one)
    uint32_t wider[4];  // the mask of that column, per box
    float inverse[2][8]; // 1/n for each lane, for the two row counts of a box
};

SSE2_FUNCTION static __m128i loadPair(const uint16_t *line, int32_t first, int32_t second)
{
    return _mm_unpacklo_epi64(_mm_loadl_epi64((const __m128i *)(line + first)),
                              _mm_loadl_epi64((const __m128i *)(line + second)));
}

template <int K>
SSE2_FUNCTION static void averageBoxRow(const uint16_t *line, const BoxPair *pairs, int w, int rowsIndex, uint8_t *out)
{
    __m128i zero = _mm_setzero_si128();
    __m128 half = _mm_set1_ps(0.5f);
    for (int c = 0; c < w; c += 2, pairs++) {
        const BoxPair &p = *pairs;
        __m128i sums = _mm_and_si128(loadPair(line, p.last[0], p.last[1]), _mm_loadu_si128((const __m128i *)p.wider));
        for (int t = 0; t < K; t++)
            sums = _mm_add_epi16(sums, loadPair(line, p.start[0] + 3 * t, p.start[1] + 3 * t));
        const float *inverse = p.inverse[rowsIndex];
        __m128 low = _mm_mul_ps(_mm_add_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(sums, zero)), half), _mm_loadu_ps(inverse));
        __m128 high =
            _mm_mul_ps(_mm_add_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(sums, zero)), half), _mm_loadu_ps(inverse + 4));
        __m128i words = _mm_packs_epi32(_mm_cvttps_epi32(low), _mm_cvttps_epi32(high));
        __m128i bytes = _mm_packus_epi16(words, words);
        uint32_t first = (uint32_t)_mm_cvtsi128_si32(bytes), second = (uint32_t)_mm_cvtsi128_si32(_mm_srli_si128(bytes, 4));
        // Four bytes a box, the fourth overwritten by the next box; the row's
        // last box writes its three alone.
        if (c + 2 < w) {
            memcpy(out + 3 * c, &first, 4);
            memcpy(out + 3 * c + 3, &second, 4);
        } else {
            memcpy(out + 3 * c, &first, 3);
            if (c + 1 < w)
                memcpy(out + 3 * c + 3, &second, 3);
        }
    }
}

typedef void BoxRow(const uint16_t *, const BoxPair *, int, int, uint8_t *);

// Rows summed into the line, then each box row's averages in vectors; false
// when the sizes ask for more than the vectors hold or no memory is left,
// and the caller reduces another way to the same bytes.
static bool reduceInVectors(const uint8_t *source, int W, int H, uint8_t *target, int w, int h)
{
    static BoxRow *const rows[VECTOR_BOX_COLUMNS] = {averageBoxRow<1>, averageBoxRow<2>, averageBoxRow<3>,
                                                     averageBoxRow<4>, averageBoxRow<5>, averageBoxRow<6>,
                                                     averageBoxRow<7>, averageBoxRow<8>};
    int k = W / w, fewestRows = H / h;
    if (!useSse2() || k > VECTOR_BOX_COLUMNS || (k + 1) * (fewestRows + 1) > VECTOR_BOX_AREA ||
        (k + 1) * (fewestRows + 1) * 255 > 65535)
        return false;
    // The line with zeros past its end for the last box's loads, then the pairs.
    uint64_t lineLength = (3 * (uint64_t)W + 3 * (uint64_t)k + 8 + 7) / 8 * 8;
    uint64_t pairCount = ((uint64_t)w + 1) / 2;
    uint64_t length = 16 + 2 * lineLength + pairCount * sizeof(BoxPair);
    if (length > UINT32_MAX)
        return false;
    BlockHandle handle = allocBlock((uint32_t)length, true);
    if (!handle)
        return false;
    uint8_t *block = (uint8_t *)lockBlock(handle);
    uint16_t *line = (uint16_t *)(block + (16 - (uintptr_t)block % 16) % 16);
    BoxPair *pairs = (BoxPair *)(line + lineLength);
    for (int c = 0, x0 = 0; c < w; c++) {
        int x1 = (int)((int64_t)(c + 1) * W / w);
        BoxPair &p = pairs[c / 2];
        int half = c % 2;
        p.start[half] = 3 * x0;
        p.last[half] = 3 * (x0 + k);
        p.wider[2 * half] = x1 - x0 > k ? 0xFFFFFFFFu : 0;
        p.wider[2 * half + 1] = x1 - x0 > k ? 0x0000FFFFu : 0;
        for (int rowsIndex = 0; rowsIndex < 2; rowsIndex++)
            for (int lane = 0; lane < 4; lane++)
                p.inverse[rowsIndex][4 * half + lane] = 1.0f / (float)((x1 - x0) * (fewestRows + rowsIndex));
        x0 = x1;
    }
    uint64_t sourceStride = pictureStride(W), targetStride = pictureStride(w);
    BoxRow *averageRow = rows[k - 1];
    for (int r = 0; r < h; r++) {
        int y0 = (int)((int64_t)r * H / h), y1 = (int)((int64_t)(r + 1) * H / h);
        sumColumnsSse2(source + y0 * sourceStride, (size_t)sourceStride, y1 - y0, 3 * W, line);
        averageRow(line, pairs, w, y1 - y0 - fewestRows, target + r * targetStride);
    }
    unlockBlock(handle);
    freeBlock(handle);
    return true;
}
#endif

void reducePixels(const uint8_t *source, int W, int H, uint8_t *target, int w, int h)
{
#ifdef SCALE_SSE2
    if (reduceInVectors(source, W, H, target, w, h))
        return;
#endif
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

// One source row interpolated along the target's columns, in hundredths
// (at most 25500, which 16 bits hold).
static void interpolateRow(const uint8_t *row, const int32_t *offset, const int32_t *fraction, const int32_t *next,
                           int w, int16_t *line)
{
    for (int c = 0; c < w; c++, line += 3) {
        const uint8_t *p = row + offset[c];
        int fx = fraction[c], n = next[c];
        for (int k = 0; k < 3; k++)
            line[k] = (int16_t)(p[k] * (100 - fx) + p[k + n] * fx);
    }
}

// v / 10000 truncated for every v up to 255 x 10000, as one multiplication:
// 109951163 is 2^40 / 10000 rounded up (checked for every such v).
static uint8_t tenThousandths(uint32_t v) { return (uint8_t)(((uint64_t)v * 109951163u) >> 40); }

// Two interpolated lines blended into one target row, fy hundredths of the way up.
static void blendLines(const int16_t *low, const int16_t *high, int fy, int bytes, uint8_t *out)
{
    for (int i = 0; i < bytes; i++)
        out[i] = tenThousandths((uint32_t)(low[i] * (100 - fy) + high[i] * fy));
}

#ifdef SCALE_SSE2
// The same blend 16 bytes at a time: pairs of the two lines' values times
// the two weights are added by one multiply-add, and the single-precision
// product with 1/10000 truncates to the same quotient for every sum up to
// 255 x 10000 (checked for every one).
SSE2_FUNCTION static void blendLinesSse2(const int16_t *low, const int16_t *high, int fy, int bytes, uint8_t *out)
{
    __m128i weights = _mm_set1_epi32((fy << 16) | (100 - fy));
    __m128 tenThousandth = _mm_set1_ps(1.0f / 10000.0f);
    int i = 0;
    for (; i + 16 <= bytes; i += 16) {
        __m128i quotients[2];
        for (int half = 0; half < 2; half++) {
            __m128i l = _mm_loadu_si128((const __m128i *)(low + i + 8 * half));
            __m128i h = _mm_loadu_si128((const __m128i *)(high + i + 8 * half));
            __m128i first = _mm_madd_epi16(_mm_unpacklo_epi16(l, h), weights);
            __m128i second = _mm_madd_epi16(_mm_unpackhi_epi16(l, h), weights);
            first = _mm_cvttps_epi32(_mm_mul_ps(_mm_cvtepi32_ps(first), tenThousandth));
            second = _mm_cvttps_epi32(_mm_mul_ps(_mm_cvtepi32_ps(second), tenThousandth));
            quotients[half] = _mm_packs_epi32(first, second);
        }
        _mm_storeu_si128((__m128i *)(out + i), _mm_packus_epi16(quotients[0], quotients[1]));
    }
    blendLines(low + i, high + i, fy, bytes - i, out + i);
}
#endif

// The same sums factored: p00 (100 - fx)(100 - fy) + p10 fx (100 - fy) + ...
// is (p00 (100 - fx) + p10 fx)(100 - fy) + (p01 (100 - fx) + p11 fx) fy, so
// each source row is interpolated along the columns once and every target row
// that samples it only blends two such lines.
static void enlargeByLines(const uint8_t *source, int W, int H, uint8_t *target, int w, int h, int32_t *work)
{
    uint64_t sourceStride = pictureStride(W);
    uint64_t targetStride = pictureStride(w);
    int32_t *offset = work, *fraction = work + w, *next = work + 2 * w;
    int16_t *lowLine = (int16_t *)(work + 3 * w), *highLine = lowLine + 3 * w;
    SampleSteps steps = sampleSteps(W, w);
    for (int c = 0; c < w; c++) {
        int sx = nextSample(&steps, W);
        offset[c] = 3 * (sx / 100);
        fraction[c] = sx % 100;
        next[c] = sx / 100 + 1 < W ? 3 : 0;
    }
    void (*blend)(const int16_t *, const int16_t *, int, int, uint8_t *) = blendLines;
#ifdef SCALE_SSE2
    if (useSse2())
        blend = blendLinesSse2;
#endif
    int lineRow = -1;
    for (int r = 0; r < h; r++) {
        int sy = samplePosition((int64_t)r * 100 * H / h, H);
        int iy = sy / 100, fy = sy % 100;
        if (iy != lineRow) {
            const uint8_t *low = source + iy * sourceStride;
            if (iy == lineRow + 1 && lineRow >= 0) {
                int16_t *swap = lowLine;
                lowLine = highLine;
                highLine = swap;
            } else {
                interpolateRow(low, offset, fraction, next, w, lowLine);
            }
            interpolateRow(iy + 1 < H ? low + sourceStride : low, offset, fraction, next, w, highLine);
            lineRow = iy;
        }
        blend(lowLine, highLine, fy, 3 * w, target + r * targetStride);
    }
}

void enlargePixels(const uint8_t *source, int W, int H, uint8_t *target, int w, int h)
{
    // Three columns of positions, then two lines of 16-bit values.
    BlockHandle work = allocBlock((uint32_t)(6 * (uint64_t)w * sizeof(int32_t)), false);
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

PictureSides sidesToFit(int W, int H, int boundWidth, int boundHeight)
{
    PictureSides sides = {W, H};
    if (W <= boundWidth && H <= boundHeight)
        return sides;
    int64_t w, h;
    // The side whose bound is the tighter share of it takes its bound.
    if ((int64_t)boundWidth * H <= (int64_t)boundHeight * W) {
        w = boundWidth;
        h = (int64_t)H * boundWidth / W;
    } else {
        h = boundHeight;
        w = (int64_t)W * boundHeight / H;
    }
    int64_t shortestW = W < PICTURE_SIDE_MIN ? W : PICTURE_SIDE_MIN;
    int64_t shortestH = H < PICTURE_SIDE_MIN ? H : PICTURE_SIDE_MIN;
    sides.width = (int)(w < shortestW ? shortestW : w);
    sides.height = (int)(h < shortestH ? shortestH : h);
    return sides;
}
