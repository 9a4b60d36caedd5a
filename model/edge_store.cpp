// edge_store.cpp: the layout's edge-point store, addressed by (column, row, side, index)
#include "model/edge_store.h"

// The count of points that a side owns: its first corner and those between.
static int sideCount(const PieceEdges &e, int side)
{
    switch (side) {
    case SIDE_TOP: return e.top;
    case SIDE_RIGHT: return e.right - e.top;
    case SIDE_BOTTOM: return e.bottom - e.right;
    default: return e.total - e.bottom;
    }
}

int8_t *edgePoint(int column, int row, int side, int index)
{
    PieceEdges e = pieceEdges(column, row);
    if (side == SIDE_END)
        return e.points[e.total];
    if (side < SIDE_TOP || side > SIDE_LEFT || index < -1 || index >= sideCount(e, side))
        return nullptr;
    return sidePoint(e, side, index);
}

void moveEdgePoint(int column, int row, int side, int index, int dx, int dy)
{
    if (side == SIDE_END)
        return;
    int8_t *point = edgePoint(column, row, side, index);
    if (!point)
        return;
    point[0] = (int8_t)(point[0] + dx);
    point[1] = (int8_t)(point[1] + dy);
}
