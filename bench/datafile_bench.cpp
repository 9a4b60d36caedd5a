// datafile_bench.cpp: saving and loading the largest jigsaw against copying a file of the same size
//
// The largest jigsaw: a 3750 x 3750 picture cut into 150 x 150 Traditional2
// pieces by the game's own generation, 43.9 million bytes on disk. Each
// iteration of DataFileAgainstCopy saves the jigsaw (temporary file, flush,
// hard link, two renames), frees it and loads it back with all its checks, then copies
// the data file to another file with a 1 MB buffer and flushes the copy; the
// ratio counter is save and load time over copy time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include "imaging/picture.h"
#include "model/datafile.h"
#include "model/grid.h"
#include "model/random.h"
#include "model/status.h"

namespace {

const char *const directory = "datafile_bench_dir";
const char *const dataName = "datafile_bench_dir/LARGEST.ZKV";
const char *const copyName = "datafile_bench_dir/COPY.ZKV";

bool buildLargestJigsaw()
{
    freeJigsawBlocks(true);
    memset(&jigsawStatus, 0, sizeof jigsawStatus);
    JigsawStatus &js = jigsawStatus;
    js.magic = js.endMagic = STATUS_MAGIC;
    js.version = STATUS_VERSION;
    js.pictureWidth = js.pictureHeight = 3750;
    js.pieceSize = 25;
    js.pieceShape = SHAPE_TRADITIONAL2;
    js.randomOrientation = 1;
    pictureHandle = createPictureBlock(3750, 3750);
    if (!pictureHandle)
        return false;
    uint8_t *picture = (uint8_t *)lockBlock(pictureHandle);
    for (uint64_t i = PICTURE_HEADER_SIZE; i < pictureBlockLength(3750, 3750); i++)
        picture[i] = (uint8_t)(i * 31 >> 3);
    unlockBlock(pictureHandle);
    seedRandom(3750);
    sizeGrid(-1);
    return js.pieceCount == 22500 && generateJigsaw();
}

bool copyFile(const char *from, const char *to)
{
    static char buffer[1 << 20];
    int in = open(from, O_RDONLY);
    int out = open(to, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = in >= 0 && out >= 0;
    ssize_t n;
    while (ok && (n = read(in, buffer, sizeof buffer)) > 0)
        ok = write(out, buffer, (size_t)n) == n;
    ok = ok && fsync(out) == 0;
    if (in >= 0)
        close(in);
    if (out >= 0)
        close(out);
    return ok;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void DataFileAgainstCopy(benchmark::State &state)
{
    mkdir(directory, 0755);
    if (!buildLargestJigsaw() || !saveJigsaw(dataName)) {
        state.SkipWithError("cannot save the largest jigsaw");
        return;
    }
    double saveLoad = 0, copy = 0, save = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        bool saved = saveJigsaw(dataName);
        save += secondsSince(start);
        freeJigsawBlocks(true);
        int code = loadJigsaw(dataName);
        saveLoad += secondsSince(start);
        start = std::chrono::steady_clock::now();
        bool copied = copyFile(dataName, copyName);
        copy += secondsSince(start);
        if (!saved || code != 0 || !copied) {
            state.SkipWithError("save, load or copy failed");
            break;
        }
    }
    double n = (double)state.iterations();
    state.counters["save_load_ms"] = 1000 * saveLoad / n;
    state.counters["save_ms"] = 1000 * save / n;
    state.counters["load_ms"] = 1000 * (saveLoad - save) / n;
    state.counters["copy_ms"] = 1000 * copy / n;
    state.counters["ratio"] = saveLoad / copy;
    state.SetBytesProcessed((int64_t)state.iterations() * 2 * (int64_t)(328 + jigsawStatus.pieceTableSize
                                                                        + jigsawStatus.trayTableSize
                                                                        + jigsawStatus.pictureSize));
    freeJigsawBlocks(true);
    remove(dataName);
    remove(copyName);
    remove("datafile_bench_dir/LARGEST.ZKV.BAK");
    rmdir(directory);
}

BENCHMARK(DataFileAgainstCopy)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
