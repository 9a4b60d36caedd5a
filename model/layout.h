// layout.h: piece layout, the edge-point store and its addressing, the edge shapes
//
// While the edges are made, a point is named by (column, row, side, index).
// Along a side the index runs left to right (top, bottom) or top to bottom
// (right, left) for both pieces that share it: 0 is the side's first corner,
// -1 its last, 1..count - 1 the points between.
#ifndef VEXTARI_MODEL_LAYOUT_H
#define VEXTARI_MODEL_LAYOUT_H

#include <stdint.h>

enum PieceSide { SIDE_TOP = 0, SIDE_RIGHT = 1, SIDE_BOTTOM = 2, SIDE_LEFT = 3, SIDE_END = 4 };

// Fills every PieceRecord (centre, flags, orientation, point count, edge
// points) and sets cellSize and halfCell for the shape. Takes the PieceTable
// lock itself.
void layOutPieces();
// The (dx, dy) pair named by the four values in the record of piece
// row x columns + column, or null when they name no point. SIDE_END gives the
// place after the piece's last point. The caller holds the PieceTable lock.
int8_t *edgePoint(int column, int row, int side, int index);
// Adds (dx, dy) to the point named, if there is one.
void moveEdgePoint(int column, int row, int side, int index, int dx, int dy);
// Number of edge points of the piece: 4 for a square, fewer on the border.
int edgePointCount(int column, int row);

// The side of the square in which any piece of the shape is drawn, from the
// nominal piece width and height.
int shapeCellSize(int shape, int pieceWidth, int pieceHeight);
// Sets cellSize and halfCell for the jigsaw's shape and piece size.
void setCellSize();

// Zigzag shape: sets cellSize and halfCell and writes every point of every
// piece as an offset from its base position. PieceTable locked by the caller.
void makeZigzagEdges();
// Traditional shapes: likewise; returns the knob points per inner side (5 or 7).
int makeTraditionalEdges();

#endif
