// scaling_floors.h: the scaler benchmarks' test picture and the floors they measure against, for the host and the Windows build alike
#ifndef VEXTARI_BENCH_SCALING_FLOORS_H
#define VEXTARI_BENCH_SCALING_FLOORS_H

#include <stdint.h>
#include <vector>

#if defined(__i386__) || defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "imaging/picture.h"

// A w x h picture block's pixel bytes, filled from a fixed seed.
inline std::vector<uint8_t> benchPicture(int w, int h)
{
    std::vector<uint8_t> bytes((size_t)pictureStride(w) * h);
    uint32_t seed = 12345;
    for (auto &b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = (uint8_t)(seed >> 24);
    }
    return bytes;
}

// One pass that reads every byte and sums it, the least work of any
// reduction: a plain loop as the compiler makes it, and with SSE2 (psadbw)
// where the processor has it, as fast as the reading allows.
inline uint64_t readPlain(const std::vector<uint8_t> &bytes)
{
    uint64_t sum = 0;
    for (uint8_t b : bytes)
        sum += b;
    return sum;
}

#if defined(__i386__) || defined(__x86_64__)
__attribute__((target("sse2"))) inline uint64_t readSse2(const std::vector<uint8_t> &bytes)
{
    __m128i zero = _mm_setzero_si128(), sums = zero;
    size_t i = 0, n = bytes.size();
    for (; i + 16 <= n; i += 16)
        sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_loadu_si128((const __m128i *)&bytes[i]), zero));
    uint64_t lanes[2];
    _mm_storeu_si128((__m128i *)lanes, sums);
    uint64_t sum = lanes[0] + lanes[1];
    for (; i < n; i++)
        sum += bytes[i];
    return sum;
}
#endif


// The least work of any enlargement: the nearest source pixel copied into
// every target pixel, its column worked out once per call and its row once
// per target row, so that the floor has no division per pixel.
inline void nearestFloor(const uint8_t *source, int W, int H, uint8_t *target, int w, int h)
{
    uint64_t sourceStride = pictureStride(W), targetStride = pictureStride(w);
    std::vector<uint32_t> offset(w);
    for (int c = 0; c < w; c++)
        offset[c] = (uint32_t)(3 * ((uint64_t)c * W / w));
    for (int r = 0; r < h; r++) {
        const uint8_t *row = source + (uint64_t)r * H / h * sourceStride;
        uint8_t *out = target + r * targetStride;
        for (int c = 0; c < w; c++, out += 3) {
            const uint8_t *p = row + offset[c];
            out[0] = p[0];
            out[1] = p[1];
            out[2] = p[2];
        }
    }
}

#endif
