// jigsaw_builder.h: a jigsaw built in memory for the tests, sized by the code's own capacity, table-length and cell-size functions
//
// Uses only the seam and the core, so that the same fixtures serve the native
// tests and the Windows build.
#ifndef VEXTARI_TESTS_SHARED_JIGSAW_BUILDER_H
#define VEXTARI_TESTS_SHARED_JIGSAW_BUILDER_H

#include <string.h>

#include "imaging/picture.h"
#include "model/limits.h"
#include "model/shapes.h"
#include "model/status.h"

struct JigsawSpec {
    int columns, rows;
    int pieceWidth, pieceHeight;
    int shape;
    int pictureWidth = 0, pictureHeight = 0; // 0: just covered by the pieces
    int cellSize = 0;                        // 0: the shape's, as generation sets it
};

// Clears the record and the blocks and builds the jigsaw described: a valid
// record (magic, version, grid, shape, point places, cell, tray capacities)
// with every piece in tray 1, slot k holding piece k; a zeroed piece table
// and tray table of the lengths the loader expects, and a zeroed picture.
// Centres, points and the picture's pixels are the caller's to fill.
inline void buildJigsaw(const JigsawSpec &spec)
{
    freeJigsawBlocks(true);
    memset(&jigsawStatus, 0, sizeof jigsawStatus);
    JigsawStatus &js = jigsawStatus;
    js.magic = js.endMagic = STATUS_MAGIC;
    js.version = STATUS_VERSION;
    js.columns = spec.columns;
    js.rows = spec.rows;
    js.pieceCount = spec.columns * spec.rows;
    js.pieceWidth = js.pieceSize = spec.pieceWidth;
    js.pieceHeight = spec.pieceHeight;
    js.pictureWidth = spec.pictureWidth ? spec.pictureWidth : spec.columns * spec.pieceWidth;
    js.pictureHeight = spec.pictureHeight ? spec.pictureHeight : spec.rows * spec.pieceHeight;
    js.pieceShape = spec.shape;
    js.pointsPerPiece = pointsByShape(spec.shape);
    js.cellSize = spec.cellSize ? spec.cellSize : shapeCellSize(spec.shape, spec.pieceWidth, spec.pieceHeight);
    js.halfCell = js.cellSize / 2;
    js.firstTrayCapacity = firstTrayCapacityFor(js.pieceCount);
    js.otherTrayCapacity = otherTrayCapacityFor(js.pieceCount);
    js.slotsUsed[0] = js.piecesInTray[0] = js.pieceCount;
    js.transferTarget = -1;
    js.selectedSlot = -1;
    pieceTableHandle = allocBlock((uint32_t)pieceTableLength(js.pointsPerPiece, js.pieceCount), true);
    trayTableHandle = allocBlock((uint32_t)trayTableLength(js.firstTrayCapacity, js.otherTrayCapacity), true);
    TraySlot *table = (TraySlot *)lockBlock(trayTableHandle);
    for (int k = 0; k < js.pieceCount; k++)
        table[k] = (TraySlot)(k + 1);
    unlockBlock(trayTableHandle);
    pictureHandle = createPictureBlock(js.pictureWidth, js.pictureHeight);
}

#endif
