// load_fuzz.cpp: libFuzzer target that loads any bytes as a data file and then uses the jigsaw as the game would
//
// Each input is written to a file and loaded. A refused file must leave no
// block behind; an accepted one is walked the way drawing and the tray rules
// reach it (every edge point and outline of every piece, the picture under
// its cell, a turn of a cell, every used slot and the piece it names, every
// picture row), so that the sanitizers see any value that the checks let
// through and that later code would trust too far.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "imaging/picture.h"
#include "imaging/piece_pixels.h"
#include "model/datafile.h"
#include "model/outline.h"
#include "model/status.h"

static char fileName[64];

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char directory[] = "/dev/shm/vextari-fuzz-XXXXXX";
    char fallback[] = "/tmp/vextari-fuzz-XXXXXX";
    const char *made = mkdtemp(directory);
    if (!made)
        made = mkdtemp(fallback);
    if (!made)
        abort();
    snprintf(fileName, sizeof fileName, "%s/JIGSAW.ZKV", made);
    return 0;
}

static volatile unsigned sink;

static void walkJigsaw()
{
    const JigsawStatus &js = jigsawStatus;
    lockPieceTable(true);
    for (int k = 0; k < js.pieceCount; k++) {
        const PieceRecord *piece = pieceRecord(k);
        for (int p = 0; p < piece->pointCount; p++)
            sink += (uint8_t)piece->points[p][0] + (uint8_t)piece->points[p][1];
        // The square shape's border lines read the first four points.
        if (js.pieceShape == SHAPE_SQUARE)
            sink += (uint8_t)piece->points[3][1];
        sink += piece->placed + piece->orientation;
    }
    TraySlot *base = (TraySlot *)lockBlock(trayTableHandle);
    for (int t = 0; t < TRAY_COUNT; t++) {
        for (int i = 0; i < js.slotsUsed[t]; i++) {
            int piece = (*traySlot(base, t, i) & SLOT_PIECE_MASK) - 1;
            if (piece >= 0)
                sink += pieceRecord(piece)->orientation;
        }
        // A transfer appends at slotsUsed, which must still be inside the tray.
        if (js.slotsUsed[t] < (t == 0 ? js.firstTrayCapacity : js.otherTrayCapacity))
            sink += *traySlot(base, t, js.slotsUsed[t]);
    }
    sink += js.slotsUsed[js.currentTray] + (js.transferTarget >= 0 ? js.piecesInTray[js.transferTarget] : 0);
    unlockBlock(trayTableHandle);
    lockPieceTable(false);

    uint8_t *picture = (uint8_t *)lockBlock(pictureHandle);
    for (int y = 0; y < js.pictureHeight; y++)
        sink += pictureRow(picture, js.pictureWidth, js.pictureHeight, y)[3 * js.pictureWidth - 1];
    // Drawing a piece copies the picture under its cell: the corners of that
    // copy must lie inside the picture block.
    uint64_t stride = pictureStride(js.pictureWidth);
    lockPieceTable(true);
    for (int k = 0; k < js.pieceCount; k++) {
        const PieceRecord *piece = pieceRecord(k);
        PictureCopy copy;
        if (!clipPictureCopy(piece->centreX - js.halfCell, piece->centreY - js.halfCell, js.cellSize, js.cellSize,
                             js.pictureWidth, js.pictureHeight, &copy))
            continue;
        const uint8_t *bits = pictureBits(picture);
        sink += bits[copy.sourceRow * stride + 3 * copy.sourceX];
        sink += bits[(copy.sourceRow + copy.height - 1) * stride + 3 * (copy.sourceX + copy.width) - 1];
    }
    // Every drawing of a piece prepares its outline first.
    for (int k = 0; k < js.pieceCount; k++) {
        PieceOutline *outline = preparePieceOutline(k, js.cellSize, js.cellSize, k % 2 == 0);
        sink += outline->points[outline->pointCount - 1].x;
        if (js.pieceShape == SHAPE_SQUARE) {
            BorderLine lines[4];
            sink += squareBorderLines(k, js.columns, js.rows, outline->points, lines);
        }
    }
    // Turning a piece goes through two cell-sized picture blocks.
    static uint8_t source[1 << 17], target[1 << 17];
    if (pictureBlockLength(js.cellSize, js.cellSize) > sizeof source)
        abort();
    rotatePixels(source, target, js.cellSize, pieceRecord(0)->orientation);
    lockPieceTable(false);
    unlockBlock(pictureHandle);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FILE *file = fopen(fileName, "wb");
    if (!file)
        abort();
    if (size && fwrite(data, 1, size, file) != size)
        abort();
    fclose(file);

    int code = loadJigsaw(fileName);
    if (code == 0) {
        if (checkJigsaw())
            abort();
        walkJigsaw();
    } else if (pieceTableHandle || trayTableHandle || pictureHandle) {
        abort();
    }
    freeJigsawBlocks(true);
    return 0;
}
