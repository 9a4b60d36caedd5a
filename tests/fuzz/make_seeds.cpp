// make_seeds.cpp: writes the fuzz target's seed corpus, small real data files of every shape
//
// Usage: make_seeds DIRECTORY. Each jigsaw is cut by the game's own
// generation from a small picture and saved as the game saves it; one of
// each shape is also saved part-way through play (pieces placed, a piece in
// another tray, holes), so that the corpus holds every kind of slot.
#include <stdio.h>
#include <string.h>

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

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: make_seeds DIRECTORY\n");
        return 2;
    }
    seedRandom(2026);
    for (int shape = SHAPE_SQUARE; shape <= SHAPE_TRADITIONAL2; shape++) {
        if (!makeSeed(argv[1], 50, 50, shape, false) || !makeSeed(argv[1], 100, 80, shape, true))
            return 1;
    }
    return 0;
}
