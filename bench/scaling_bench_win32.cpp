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

#include "bench/scaling_floors.h"
#include "imaging/picture.h"
#include "imaging/scaling.h"

namespace {

typedef std::chrono::steady_clock Clock;

volatile uint64_t sink;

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
    std::vector<uint8_t> large = benchPicture(3750, 3750), reduced((size_t)pictureStride(1024) * 768);
    std::vector<uint8_t> small = benchPicture(640, 480), enlarged((size_t)pictureStride(1920) * 1080);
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
