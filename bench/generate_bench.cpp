// generate_bench.cpp: generation of new jigsaws, outlines and the random source
#include <benchmark/benchmark.h>

#include <string.h>

#include "model/grid.h"
#include "model/outline.h"
#include "model/random.h"
#include "model/status.h"

namespace {

void setPicture(int width, int height, int setting, int shape)
{
    freeJigsawBlocks(true);
    memset(&jigsawStatus, 0, sizeof jigsawStatus);
    jigsawStatus.pictureWidth = width;
    jigsawStatus.pictureHeight = height;
    jigsawStatus.pieceSize = setting;
    jigsawStatus.pieceShape = shape;
    jigsawStatus.randomOrientation = 1;
    sizeGrid(-1);
}

// A whole generation, as Create does it: tables, layout, edges and the shuffle.
void BM_GenerateJigsaw(benchmark::State &state)
{
    int shape = (int)state.range(0), side = (int)state.range(1), setting = (int)state.range(2);
    seedRandom(1);
    for (auto _ : state) {
        state.PauseTiming();
        setPicture(side, side, setting, shape);
        state.ResumeTiming();
        if (!generateJigsaw())
            state.SkipWithError("out of memory");
    }
    state.counters["pieces"] = jigsawStatus.pieceCount;
    state.counters["pieces/s"] =
        benchmark::Counter((double)jigsawStatus.pieceCount * state.iterations(), benchmark::Counter::kIsRate);
    freeJigsawBlocks(true);
}
BENCHMARK(BM_GenerateJigsaw)
    ->ArgNames({"shape", "side", "setting"})
    ->ArgsProduct({{0, 1, 2, 3}, {3750}, {25}})
    ->ArgsProduct({{0, 1, 2, 3}, {640}, {40}})
    ->Unit(benchmark::kMillisecond);

// The grid for every step of a dragged slider thumb.
void BM_SizeGridDrag(benchmark::State &state)
{
    setPicture(1024, 768, 40, SHAPE_TRADITIONAL2);
    int request = 25;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sizeGrid(request));
        request = request == 75 ? 25 : request + 1;
    }
}
BENCHMARK(BM_SizeGridDrag);

// Preparing the outline of every piece of the largest jigsaw, as a full
// redraw of the trays or the board does.
void BM_PreparePieceOutline(benchmark::State &state)
{
    bool centred = state.range(1) != 0;
    seedRandom(2);
    setPicture(3750, 3750, 25, (int)state.range(0));
    generateJigsaw();
    int cell = jigsawStatus.cellSize, n = jigsawStatus.pieceCount;
    for (auto _ : state) {
        lockPieceTable(true);
        for (int k = 0; k < n; k++)
            benchmark::DoNotOptimize(preparePieceOutline(k, cell, cell, centred)->points[0].x);
        lockPieceTable(false);
    }
    state.counters["outlines/s"] = benchmark::Counter((double)n * state.iterations(), benchmark::Counter::kIsRate);
    freeJigsawBlocks(true);
}
BENCHMARK(BM_PreparePieceOutline)->ArgNames({"shape", "centred"})->ArgsProduct({{0, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The floor of a generation: the randomInRange calls that it makes, drawn
// alone (the orientations and the shuffle, then per shape the corners, the
// sides and the knobs).
long drawsOfGeneration(int shape, int columns, int rows)
{
    long n = (long)columns * rows, draws = 2 * n;
    if (shape == SHAPE_ZIGZAG)
        draws += (columns - 1) + (long)rows * (columns - 1) + (long)(rows - 1) * columns + (rows - 1)
                 + 2L * rows * (columns - 1) + 2L * columns * (rows - 1);
    else if (shape >= SHAPE_TRADITIONAL1)
        draws += 3L * (columns - 1) * rows + 3L * columns * (rows - 1) + (long)(columns - 2) * (rows + 1)
                 + (long)(rows - 2) * (columns + 1);
    return draws;
}

void BM_GenerationDrawsAlone(benchmark::State &state)
{
    int shape = (int)state.range(0), side = (int)state.range(1), setting = (int)state.range(2);
    setPicture(side, side, setting, shape);
    long draws = drawsOfGeneration(shape, jigsawStatus.columns, jigsawStatus.rows);
    // Generation's ranges are known only at run time, so each of its draws
    // divides; so must the floor's, which a range known when compiling
    // would turn into a multiplication.
    int low = -12, high = 12;
    benchmark::DoNotOptimize(low);
    benchmark::DoNotOptimize(high);
    seedRandom(1);
    for (auto _ : state) {
        int sum = 0;
        for (long i = 0; i < draws; i++)
            sum += randomInRange(low, high);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["draws"] = (double)draws;
}
BENCHMARK(BM_GenerationDrawsAlone)
    ->ArgNames({"shape", "side", "setting"})
    ->ArgsProduct({{0, 1, 2, 3}, {3750}, {25}})
    ->Unit(benchmark::kMillisecond);

void BM_RandomInRange(benchmark::State &state)
{
    seedRandom(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(randomInRange(0, 22499));
}
BENCHMARK(BM_RandomInRange);

}  // namespace
