// limits.h: the limits of a jigsaw and the lengths of its tables, for generation, the loader and zkvtool alike
//
// A captured picture has sides of PICTURE_SIDE_MIN to PICTURE_SIDE_MAX
// pixels and the piece-size setting runs from PIECE_SIZE_MIN to
// PIECE_SIZE_MAX, so no grid has more than GRID_MAX columns or rows.
// Display-only mode's pictures have a limit of their own.
#ifndef VEXTARI_MODEL_LIMITS_H
#define VEXTARI_MODEL_LIMITS_H

#include <stdint.h>

#define PICTURE_SIDE_MIN 50
#define PICTURE_SIDE_MAX 3750
// The create dialog takes pictures of sides up to PICTURE_TAKEN_MAX and
// reduces one with a side over PICTURE_SIDE_MAX as it is read.
#define PICTURE_TAKEN_MAX 16384
#define PIECE_SIZE_MIN 25
#define PIECE_SIZE_MAX 75
#define GRID_MAX (PICTURE_SIDE_MAX / PIECE_SIZE_MIN)
#define PIECES_MAX (GRID_MAX * GRID_MAX)

// Display-only mode shows a clipboard picture of sides up to
// DISPLAY_SIDE_MAX pixels. Reduced to one pixel, such a picture makes a box
// that the scaler sums in 64 bits; a column of any box it sums in 32 bits.
#define DISPLAY_SIDE_MAX 30000
static_assert((uint64_t)(DISPLAY_SIDE_MAX + 1) * 255 <= UINT32_MAX, "a column of the tallest box fits 32 bits");
static_assert((uint64_t)(DISPLAY_SIDE_MAX + 1) * (DISPLAY_SIDE_MAX + 1) * 255 > UINT32_MAX,
              "the largest box needs the scaler's 64-bit sums");

// Slots of tray 0 and of each of trays 1..3 for a jigsaw of pieces pieces.
inline int firstTrayCapacityFor(int pieces) { return pieces * 6 / 5 + 20; }
inline int otherTrayCapacityFor(int pieces) { return pieces / 2 + 20; }

// Bytes of one PieceRecord with pointsPerPiece edge-point places.
inline int pieceRecordLengthFor(int pointsPerPiece) { return 8 + 2 * pointsPerPiece; }
// Bytes of a PieceTable of pieces records.
inline uint64_t pieceTableLength(int pointsPerPiece, int pieces)
{
    return (uint64_t)pieces * (uint64_t)pieceRecordLengthFor(pointsPerPiece);
}
// Bytes of a TrayTable: tray 0's slots, then three trays of the other capacity.
inline uint64_t trayTableLength(int firstTrayCapacity, int otherTrayCapacity)
{
    return 2 * ((uint64_t)firstTrayCapacity + 3 * (uint64_t)otherTrayCapacity);
}

#endif
