// imaging_bench.cpp: the picture scaler against the floor of the same work
//
// Reduction3750To1024x768 reduces a 3750 x 3750 picture to 1024 x 768 and,
// in the same iteration, makes one pass that only reads and sums every source
// byte, as a plain loop and with SSE2; ratio is reduction time over the plain
// pass, ratio_sse2 over the SSE2 one. Enlargement640x480To1920x1080
// enlarges and, against it, copies the nearest source pixel into every target
// pixel, the least that any enlargement must read and write.
#include <benchmark/benchmark.h>

#include <chrono>
#include <stdint.h>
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

double seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// One pass that reads every byte and sums it, the least work of any
// reduction: a plain loop as the compiler makes it, and with SSE2 (psadbw),
// as fast as the reading allows.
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

void Reduction3750To1024x768(benchmark::State &state)
{
    std::vector<uint8_t> source = picture(3750, 3750), target((size_t)pictureStride(1024) * 768);
    double scale = 0, floor = 0, sse2Floor = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        reducePixels(source.data(), 3750, 3750, target.data(), 1024, 768);
        benchmark::DoNotOptimize(target.data());
        scale += seconds(start);
        start = Clock::now();
        benchmark::DoNotOptimize(readPlain(source));
        floor += seconds(start);
#if defined(__i386__) || defined(__x86_64__)
        start = Clock::now();
        benchmark::DoNotOptimize(readSse2(source));
        sse2Floor += seconds(start);
#endif
    }
    double n = (double)state.iterations();
    state.counters["reduce_ms"] = 1000 * scale / n;
    state.counters["read_floor_ms"] = 1000 * floor / n;
    state.counters["ratio"] = scale / floor;
    if (sse2Floor > 0) {
        state.counters["sse2_floor_ms"] = 1000 * sse2Floor / n;
        state.counters["ratio_sse2"] = scale / sse2Floor;
    }
}

void Enlargement640x480To1920x1080(benchmark::State &state)
{
    std::vector<uint8_t> source = picture(640, 480), target((size_t)pictureStride(1920) * 1080);
    double scale = 0, floor = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        enlargePixels(source.data(), 640, 480, target.data(), 1920, 1080);
        benchmark::DoNotOptimize(target.data());
        scale += seconds(start);
        start = Clock::now();
        nearestFloor(source.data(), 640, 480, target.data(), 1920, 1080);
        benchmark::DoNotOptimize(target.data());
        floor += seconds(start);
    }
    double n = (double)state.iterations();
    state.counters["enlarge_ms"] = 1000 * scale / n;
    state.counters["nearest_floor_ms"] = 1000 * floor / n;
    state.counters["ratio"] = scale / floor;
}

} // namespace

BENCHMARK(Reduction3750To1024x768)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Enlargement640x480To1920x1080)->Unit(benchmark::kMillisecond)->Iterations(20);
