// scaling_bench_win32.cpp: the picture scaler against the floor of the same work in the Windows build, run by hand under Wine
//
//   wine scaling_bench.exe [repetitions]
// Each repetition times the reduction of a 3750 x 3750 picture to 1024 x 768
// and, beside it, one pass that only reads and sums every source byte (a
// plain loop, and with SSE2 where the processor has it); then
// the enlargement of 640 x 480 to 1920 x 1080 and, beside it, a copy of the
// nearest source pixel into every target pixel; the enlargement once more
// with its plain row blend, as a processor without SSE2 runs it. Printed
// are the medians and the ratios of the medians, as the i686 build (x87, no
// SSE2 but where the enlargement asks the processor for it) makes them.
#include <algorithm>
#include <chrono>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <vector>

#if defined(__i386__) || defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "imaging/picture.h"
#include "imaging/scaling.h"

namespace {

typedef std::chrono::steady_clock Clock;

std::vector<uint8_t> picture(int w, int h)
{
    std::vector<uint8_t> bytes((size_t)pictureStride(w) * h);
    uint32_t seed = 12345;
    for (auto &b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = (uint8_t)(seed >> 24);
    }
    return bytes;
}

volatile uint64_t sink;

// One pass that reads every byte and sums it, the least work of any
// reduction: a plain loop as the compiler makes it for the i686, and with
// SSE2 (psadbw) where the processor has it, as fast as the reading allows.
uint64_t readPlain(const std::vector<uint8_t> &bytes)
{
    uint64_t sum = 0;
    for (uint8_t b : bytes)
        sum += b;
    return sum;
}

#if defined(__i386__) || defined(__x86_64__)
__attribute__((target("sse2"))) uint64_t readSse2(const std::vector<uint8_t> &bytes)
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
void nearestFloor(const uint8_t *source, int W, int H, uint8_t *target, int w, int h)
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

template <typename Work>
double milliseconds(Work work)
{
    Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
}

void report(const char *what, const char *floorName, const std::vector<double> &work, const std::vector<double> &floor)
{
    double w = median(work), f = median(floor);
    printf("%-34s %8.1f ms   %-18s %8.1f ms   ratio %.2f\n", what, w, floorName, f, w / f);
}

} // namespace

int main(int argc, char **argv)
{
    int repetitions = argc > 1 ? atoi(argv[1]) : 15;
    std::vector<uint8_t> large = picture(3750, 3750), reduced((size_t)pictureStride(1024) * 768);
    std::vector<uint8_t> small = picture(640, 480), enlarged((size_t)pictureStride(1920) * 1080);
    std::vector<double> reduce, readPass, readPassSse2, enlarge, plain, nearest;
    bool sse2 = false;
#if defined(__i386__) || defined(__x86_64__)
    sse2 = __builtin_cpu_supports("sse2");
#endif
    for (int i = 0; i < repetitions; i++) {
        reduce.push_back(milliseconds([&] { reducePixels(large.data(), 3750, 3750, reduced.data(), 1024, 768); }));
        readPass.push_back(milliseconds([&] { sink = readPlain(large); }));
#if defined(__i386__) || defined(__x86_64__)
        if (sse2)
            readPassSse2.push_back(milliseconds([&] { sink = readSse2(large); }));
#endif
        enlarge.push_back(milliseconds([&] { enlargePixels(small.data(), 640, 480, enlarged.data(), 1920, 1080); }));
        nearest.push_back(milliseconds([&] { nearestFloor(small.data(), 640, 480, enlarged.data(), 1920, 1080); }));
        scaleWithSse2 = false;
        plain.push_back(milliseconds([&] { enlargePixels(small.data(), 640, 480, enlarged.data(), 1920, 1080); }));
        scaleWithSse2 = true;
        sink = reduced[i] + enlarged[i];
    }
    printf("medians of %d repetitions\n", repetitions);
    report("reduction 3750x3750 -> 1024x768", "read-and-sum", reduce, readPass);
    if (sse2)
        report("the same", "read-and-sum SSE2", reduce, readPassSse2);
    report("enlargement 640x480 -> 1920x1080", "nearest copy", enlarge, nearest);
    report("the same with the plain blend", "nearest copy", plain, nearest);
    return 0;
}
