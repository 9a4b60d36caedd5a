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

#include "bench/scaling_floors.h"
#include "imaging/picture.h"
#include "imaging/scaling.h"

namespace {

typedef std::chrono::steady_clock Clock;

double seconds(Clock::time_point from)
{
    return std::chrono::duration<double>(Clock::now() - from).count();
}

void Reduction3750To1024x768(benchmark::State &state)
{
    std::vector<uint8_t> source = benchPicture(3750, 3750), target((size_t)pictureStride(1024) * 768);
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
    std::vector<uint8_t> source = benchPicture(640, 480), target((size_t)pictureStride(1920) * 1080);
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
