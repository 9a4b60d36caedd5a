// grid.cpp: grid sizing from the piece-size setting, and generation of a new jigsaw
#include "model/grid.h"

#include "model/layout.h"
#include "model/limits.h"
#include "model/random.h"
#include "model/status.h"

void setNewJigsawDefaults()
{
    JigsawStatus &js = jigsawStatus;
    js.magic = STATUS_MAGIC;
    js.endMagic = STATUS_MAGIC;
    js.version = STATUS_VERSION;
    js.pieceSize = 40;
    js.allowReset = 1;
    js.allowHelpPicture = 1;
    js.randomOrientation = 1;
    js.pieceShape = SHAPE_TRADITIONAL2;
    js.audioFeedback = 1;
}

int sizeGrid(int requested)
{
    JigsawStatus &js = jigsawStatus;
    if (requested < 0) {
        requested = js.pieceSize;
        js.pieceSize = -1;
        js.pieceCount = -1;
    }
    int s = requested < PIECE_SIZE_MIN ? PIECE_SIZE_MIN : requested > PIECE_SIZE_MAX ? PIECE_SIZE_MAX : requested;
    if (2 * s > js.pictureWidth)
        s = js.pictureWidth / 2;
    if (2 * s > js.pictureHeight)
        s = js.pictureHeight / 2;
    // A captured picture has sides of 50 or more; this only keeps a picture
    // that never passed the capture's checks from dividing by zero.
    if (s < 1)
        s = 1;
    if (s == js.pieceSize)
        return GRID_UNCHANGED;
    int oldCount = js.pieceCount;
    js.pieceSize = s;
    js.columns = js.pictureWidth / s;
    js.rows = js.pictureHeight / s;
    if (js.columns < 1)
        js.columns = 1;
    if (js.rows < 1)
        js.rows = 1;
    js.pieceWidth = js.pictureWidth / js.columns;
    js.pieceHeight = js.pictureHeight / js.rows;
    js.pieceCount = js.columns * js.rows;
    // Columns and rows both fall as s grows: the same count is the same grid.
    return js.pieceCount == oldCount ? GRID_SIZE_CHANGED : GRID_CHANGED;
}

bool generateJigsaw()
{
    JigsawStatus &js = jigsawStatus;
    setBusyCursor(true);
    int n = js.pieceCount;
    js.piecesPlaced = 0;
    js.pictureMode = 0;
    js.currentTray = 0;
    js.piecesInTray[0] = n;
    js.slotsUsed[0] = n;
    js.firstTrayCapacity = firstTrayCapacityFor(n);
    js.otherTrayCapacity = otherTrayCapacityFor(n);
    for (int t = 1; t < TRAY_COUNT; t++) {
        js.slotsUsed[t] = 0;
        js.piecesInTray[t] = 0;
    }
    js.transferTarget = -1;
    js.pointsPerPiece = pointsByShape(js.pieceShape);

    // Tables left by an earlier press of Create whose generation failed go
    // first; after a successful one the caller has already freed them.
    freeJigsawBlocks(false);
    // The places after a piece's pointCount points are never read, but they
    // are saved: zero them, so that one seed always writes the same file.
    pieceTableHandle = allocBlock((uint32_t)pieceTableLength(js.pointsPerPiece, n), true);
    if (!pieceTableHandle) {
        setBusyCursor(false);
        return false;
    }
    layOutPieces();

    trayTableHandle = allocBlock((uint32_t)trayTableLength(js.firstTrayCapacity, js.otherTrayCapacity), true);
    if (!trayTableHandle) {
        setBusyCursor(false);
        return false;
    }
    TraySlot *table = (TraySlot *)lockBlock(trayTableHandle);
    for (int i = 0; i < n; i++)
        table[i] = (TraySlot)(i + 1);
    // The shuffle exchanges each slot with one drawn from the whole run.
    for (int i = 0; i < n; i++) {
        int r = randomInRange(0, n - 1);
        TraySlot held = table[i];
        table[i] = table[r];
        table[r] = held;
    }
    unlockBlock(trayTableHandle);
    setBusyCursor(false);
    return true;
}
