// edge_store.h: the layout's edge-point store: how a piece's points are named by side and index
//
// While the edges are made, a point is named by (column, row, side, index).
// Along a side the index runs left to right (top, bottom) or top to bottom
// (right, left) for both pieces that share it: 0 is the side's first corner,
// -1 its last, 1..count - 1 the points between.
//
// The layout and the edge shapes write through this store; the shapes take
// a piece's PieceEdges once and reach each of its points without a further
// look at the grid.
#ifndef VEXTARI_MODEL_EDGE_STORE_H
#define VEXTARI_MODEL_EDGE_STORE_H

#include <stdint.h>
#include <string.h>

#include "model/status.h"

enum PieceSide { SIDE_TOP = 0, SIDE_RIGHT = 1, SIDE_BOTTOM = 2, SIDE_LEFT = 3, SIDE_END = 4 };

// One piece's point places and where each side's points lie among them.
struct PieceEdges {
    int8_t (*points)[2];
    int top;         // place of the top-right corner: the top side's point count
    int right;       // place of the bottom-right corner
    int bottom;      // place of the bottom-left corner
    int total;       // the piece's point count
};

// The places of piece (column, row) of the PieceTable, locked by the caller.
inline PieceEdges pieceEdges(int column, int row)
{
    const JigsawStatus &js = jigsawStatus;
    int d = js.pointsPerPiece / 4;
    PieceEdges e;
    e.points = pieceRecord(row * js.columns + column)->points;
    e.top = row == 0 ? 1 : d;
    e.right = e.top + (column == js.columns - 1 ? 1 : d);
    e.bottom = e.right + (row == js.rows - 1 ? 1 : d);
    e.total = e.bottom + (column == 0 ? 1 : d);
    return e;
}

// The point of side 0..3 at index -1..count - 1, which the caller knows to exist.
inline int8_t *sidePoint(const PieceEdges &e, int side, int index)
{
    switch (side) {
    case SIDE_TOP: return e.points[index == -1 ? e.top : index];
    case SIDE_RIGHT: return e.points[index == -1 ? e.right : e.top + index];
    case SIDE_BOTTOM: return e.points[index == -1 ? e.right : index == 0 ? e.bottom : e.bottom - index];
    default: return e.points[index == -1 ? e.bottom : index == 0 ? 0 : e.total - index];
    }
}

inline void setPoint(int8_t *point, int x, int y)
{
    point[0] = (int8_t)x;
    point[1] = (int8_t)y;
}

// A point's (dx, dy) as one 16-bit pair as it lies in a record: dx in the
// low byte, dy in the high (both targets are little-endian).
inline uint16_t pointPair(int x, int y)
{
    return (uint16_t)((x & 0xFF) | (y & 0xFF) << 8);
}
inline uint16_t loadPair(const int8_t *point)
{
    uint16_t pair;
    memcpy(&pair, point, 2);
    return pair;
}
inline void storePair(int8_t *point, uint16_t pair)
{
    memcpy(point, &pair, 2);
}

// The (dx, dy) pair named by the four values in the record of piece
// row x columns + column, or null when they name no point. SIDE_END gives the
// place after the piece's last point. The caller holds the PieceTable lock.
int8_t *edgePoint(int column, int row, int side, int index);
// Adds (dx, dy) to the point named, if there is one.
void moveEdgePoint(int column, int row, int side, int index, int dx, int dy);
// Number of edge points of the piece: 4 for a square, fewer on the border.
inline int edgePointCount(int column, int row)
{
    const JigsawStatus &js = jigsawStatus;
    int d = js.pointsPerPiece / 4;
    return (row == 0 ? 1 : d) + (column == js.columns - 1 ? 1 : d) + (row == js.rows - 1 ? 1 : d)
           + (column == 0 ? 1 : d);
}

#endif
