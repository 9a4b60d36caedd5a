// outline.h: the piece outline through which every piece is drawn, and turning a piece
//
// preparePieceOutline fills the one shared PieceOutline from a piece's record
// (or, for the create dialog's sample piece, from a template of the current
// shape) in the coordinates of the rectangle in which it is to be drawn.
// The outline stays valid until the next call; its readers use it at once.
#ifndef VEXTARI_MODEL_OUTLINE_H
#define VEXTARI_MODEL_OUTLINE_H

#include <stdint.h>

// 32 edge points at most, plus the closing copy of the first.
#define OUTLINE_MAX_POINTS 33
// preparePieceOutline's piece number for the create dialog's sample piece.
#define SAMPLE_PIECE (-1)

// One vertex in rectangle coordinates, x to the right and y downwards. Laid
// out as a Win32 POINT, so a point list can be handed to Polygon as it is.
struct OutlinePoint {
    int32_t x;
    int32_t y;
};

struct PieceOutline {
    int32_t originX;    // picture x of the rectangle's column 0; may lie outside the picture
    int32_t originY;    // picture y (from the top) of the rectangle's row 0
    int32_t rotation;   // quarter turns 0..3 to apply when drawing
    int32_t pointCount; // points in use, the closing point included
    OutlinePoint points[OUTLINE_MAX_POINTS]; // the last one in use repeats the first
};

extern PieceOutline sharedOutline;

// Fills sharedOutline for piece 0..pieceCount - 1, placed in its cellSize
// square (width and height unused), or for SAMPLE_PIECE in a width x height
// rectangle. centred moves the middle of the piece's extent, rather than its
// centre, to the middle of the square. Returns &sharedOutline.
PieceOutline *preparePieceOutline(int piece, int width, int height, bool centred);
// Moves sharedOutline's pointCount points so that the piece lands at (x, y):
// its centre (0, 0), or with centred the middle of its extent (0, 0
// included). Returns the shift added to every point.
OutlinePoint placeOutline(int x, int y, bool centred);
// Fills sharedOutline with the sample template of the current pieceShape at
// the current pieceWidth x pieceHeight, centred in a width x height rectangle
// and aligned with the picture's bottom-left corner. Returns &sharedOutline.
PieceOutline *prepareSampleOutline(int width, int height);
// Adds turns quarter turns (1..3) to the piece's orientation, modulo 4.
void turnPiece(int piece, int turns);

#endif
