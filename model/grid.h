// grid.h: grid sizing from the piece-size setting, and generation of a new jigsaw
#ifndef VEXTARI_MODEL_GRID_H
#define VEXTARI_MODEL_GRID_H

#include "model/limits.h"
#include "model/shapes.h"

// What sizeGrid changed, so that the create dialog refreshes no more than that.
enum GridChange {
    GRID_UNCHANGED = 0,    // pieceSize stays as it was
    GRID_SIZE_CHANGED = 1, // pieceSize changed, the grid did not
    GRID_CHANGED = 2       // the grid (columns, rows, piece size and count) changed
};

// The settings a new jigsaw starts from before the player chooses: the magics
// and version, piece size 40, Traditional2, random orientation, help picture
// and reset allowed, audio feedback on.
void setNewJigsawDefaults();
// Sets pieceSize from a requested setting (clamped to 25..75, then halved to
// fit the picture) and with it columns, rows, pieceWidth, pieceHeight and
// pieceCount. A negative request recomputes from the stored pieceSize and
// always gives GRID_CHANGED.
int sizeGrid(int requested);
// Sets the game and tray fields of a new jigsaw, allocates and fills its
// PieceTable and TrayTable, and deals every piece, shuffled, into tray 0.
// False when memory ran out (the caller shows MSG_NO_MEMORY).
bool generateJigsaw();

#endif
