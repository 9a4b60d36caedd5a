// make_seeds.cpp: writes the fuzz targets' seed corpora: small real data files of every shape, small BMP files and packed DIBs of every kind
//
// Usage: make_seeds DATAFILE-DIRECTORY BMP-DIRECTORY. Each jigsaw is cut by the game's own
// generation from a small picture and saved as the game saves it; one of
// each shape is also saved part-way through play (pieces placed, a piece in
// another tray, holes), so that the corpus holds every kind of slot.
#include <stdio.h>
#include <string.h>

#include <vector>

#include "imaging/picture.h"
#include "model/datafile.h"
#include "model/grid.h"
#include "model/random.h"
#include "model/status.h"

// Plays a little by the tray rules: the first pieces of tray 1 are placed
// (their slots become holes) and the last one moves to tray 2.
static void playALittle()
{
    JigsawStatus &js = jigsawStatus;
    TraySlot *base = (TraySlot *)lockBlock(trayTableHandle);
    lockPieceTable(true);
    for (int i = 0; i < 2; i++) {
        int piece = (base[i] & SLOT_PIECE_MASK) - 1;
        pieceRecord(piece)->placed = 1;
        pieceRecord(piece)->orientation = 0;
        base[i] = 0;
        js.piecesInTray[0]--;
        js.piecesPlaced++;
    }
    int last = js.slotsUsed[0] - 1;
    *traySlot(base, 1, 0) = (TraySlot)(base[last] | SLOT_REDRAW);
    base[last] = 0;
    js.piecesInTray[0]--;
    js.slotsUsed[1] = js.piecesInTray[1] = 1;
    js.currentTray = 1;
    js.transferTarget = 0;
    lockPieceTable(false);
    unlockBlock(trayTableHandle);
}

static bool makeSeed(const char *directory, int width, int height, int shape, bool play)
{
    freeJigsawBlocks(true);
    memset(&jigsawStatus, 0, sizeof jigsawStatus);
    JigsawStatus &js = jigsawStatus;
    js.magic = js.endMagic = STATUS_MAGIC;
    js.version = STATUS_VERSION;
    js.pictureWidth = width;
    js.pictureHeight = height;
    js.pieceSize = 25;
    js.pieceShape = shape;
    js.randomOrientation = shape != SHAPE_ZIGZAG;
    js.allowHelpPicture = js.allowReset = js.audioFeedback = 1;
    snprintf(js.title, sizeof js.title, "seed %d", shape);
    pictureHandle = createPictureBlock(width, height);
    if (!pictureHandle)
        return false;
    uint8_t *picture = (uint8_t *)lockBlock(pictureHandle);
    for (uint64_t i = PICTURE_HEADER_SIZE; i < pictureBlockLength(width, height); i++)
        picture[i] = (uint8_t)(i / 3);
    unlockBlock(pictureHandle);
    sizeGrid(-1);
    if (!generateJigsaw())
        return false;
    if (play)
        playALittle();
    const char *fault = checkJigsaw();
    if (fault) {
        fprintf(stderr, "make_seeds: generated jigsaw refused: %s\n", fault);
        return false;
    }
    char name[512];
    snprintf(name, sizeof name, "%s/shape%d-%dx%d%s.zkv", directory, shape, width, height, play ? "-played" : "");
    bool saved = saveJigsaw(name);
    freeJigsawBlocks(true);
    if (!saved)
        fprintf(stderr, "make_seeds: cannot save %s\n", name);
    return saved;
}

static void put(std::vector<uint8_t> &b, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; i++)
        b.push_back((uint8_t)(v >> 8 * i));
}

// A small BMP file of each kind that the reader takes, and its packed DIB
// (the file without its 14-byte file header), as the clipboard holds one.
static bool makeBmpSeed(const char *directory, const char *name, uint32_t headerSize, int bits, uint32_t compression,
                        int colours, bool topDown)
{
    const int width = 7, height = 5;
    std::vector<uint8_t> info;
    if (headerSize == 12) {
        put(info, 12, 4), put(info, width, 2), put(info, height, 2), put(info, 1, 2), put(info, (uint32_t)bits, 2);
    } else {
        put(info, headerSize, 4), put(info, width, 4), put(info, (uint32_t)(topDown ? -height : height), 4);
        put(info, 1, 2), put(info, (uint32_t)bits, 2), put(info, compression, 4);
        put(info, 0, 4), put(info, 2835, 4), put(info, 2835, 4), put(info, (uint32_t)colours, 4), put(info, 0, 4);
        if (compression == 3) {
            bool sixteen = bits == 16;
            put(info, sixteen ? 0xF800 : 0xFF0000, 4), put(info, sixteen ? 0x07E0 : 0xFF00, 4);
            put(info, sixteen ? 0x001F : 0xFF, 4);
        }
        while (info.size() < headerSize)
            info.push_back(0);
    }
    for (int i = 0; i < colours; i++)
        put(info, (uint32_t)(i * 0x213243), headerSize == 12 ? 3 : 4);
    size_t stride = (size_t)((bits * width + 31) / 32) * 4;
    for (size_t i = 0; i < stride * height; i++)
        info.push_back((uint8_t)(i * 37));
    std::vector<uint8_t> file = {'B', 'M'};
    put(file, (uint32_t)(14 + info.size()), 4), put(file, 0, 4);
    put(file, (uint32_t)(14 + info.size() - stride * height), 4);
    file.insert(file.end(), info.begin(), info.end());
    for (int packed = 0; packed < 2; packed++) {
        char path[512];
        snprintf(path, sizeof path, "%s/%s%s", directory, name, packed ? ".dib" : ".bmp");
        FILE *out = fopen(path, "wb");
        const std::vector<uint8_t> &bytes = packed ? info : file;
        bool written = out && fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        if (out && fclose(out) != 0)
            written = false;
        if (!written) {
            fprintf(stderr, "make_seeds: cannot write %s\n", path);
            return false;
        }
    }
    return true;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: make_seeds DATAFILE-DIRECTORY BMP-DIRECTORY\n");
        return 2;
    }
    seedRandom(2026);
    for (int shape = SHAPE_SQUARE; shape <= SHAPE_TRADITIONAL2; shape++) {
        if (!makeSeed(argv[1], 50, 50, shape, false) || !makeSeed(argv[1], 100, 80, shape, true))
            return 1;
    }
    struct { const char *name; uint32_t headerSize; int bits; uint32_t compression; int colours; bool topDown; } bmps[] = {
        {"rgb24", 40, 24, 0, 0, false},       {"rgb24-top-down", 40, 24, 0, 0, true},
        {"palette8", 40, 8, 0, 6, false},     {"palette4", 40, 4, 0, 16, false},
        {"mono-core", 12, 1, 0, 2, false},    {"fields16", 40, 16, 3, 0, false},
        {"fields32-v5", 124, 32, 3, 0, true}, {"rgb32", 40, 32, 0, 0, false},
    };
    for (auto &b : bmps)
        if (!makeBmpSeed(argv[2], b.name, b.headerSize, b.bits, b.compression, b.colours, b.topDown))
            return 1;
    return 0;
}
