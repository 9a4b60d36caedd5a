// layout.cpp: piece layout, the edge-point store and its addressing
#include "model/layout.h"

#include "model/random.h"
#include "model/status.h"

#define GRID_MAX 150

// The place in the piece's points named by (side, index), or -1 for none.
static int edgePlace(int column, int row, int side, int index)
{
    const JigsawStatus &js = jigsawStatus;
    int d = js.pointsPerPiece / 4;
    int n = row == 0 ? 1 : d;
    int e = column == js.columns - 1 ? 1 : d;
    int s = row == js.rows - 1 ? 1 : d;
    int w = column == 0 ? 1 : d;
    int total = n + e + s + w;
    int count;
    switch (side) {
    case SIDE_TOP: count = n; break;
    case SIDE_RIGHT: count = e; break;
    case SIDE_BOTTOM: count = s; break;
    case SIDE_LEFT: count = w; break;
    case SIDE_END: return total;
    default: return -1;
    }
    if (index < -1 || index >= count)
        return -1;
    switch (side) {
    case SIDE_TOP: return index == -1 ? n : index;
    case SIDE_RIGHT: return index == -1 ? n + e : n + index;
    case SIDE_BOTTOM: return index == -1 ? n + e : index == 0 ? n + e + s : n + e + s - index;
    default: return index == -1 ? n + e + s : index == 0 ? 0 : total - index;
    }
}

int8_t *edgePoint(int column, int row, int side, int index)
{
    int place = edgePlace(column, row, side, index);
    if (place < 0)
        return nullptr;
    return pieceRecord(row * jigsawStatus.columns + column)->points[place];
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

int edgePointCount(int column, int row)
{
    return edgePlace(column, row, SIDE_END, 0);
}

// Shares length pixels out among count boxes: the last (length mod count)
// one pixel longer, then every box but the last widened by the boundary line
// that it shares with the next.
static void shareOut(int length, int count, int *size, int *start)
{
    int rest = length;
    for (int i = 0; i < count; i++) {
        size[i] = rest / (count - i);
        rest -= size[i];
        start[i] = i == 0 ? 0 : start[i - 1] + size[i - 1];
    }
    for (int i = 0; i < count - 1; i++)
        size[i]++;
}

int shapeCellSize(int shape, int pieceWidth, int pieceHeight)
{
    if (shape == SHAPE_SQUARE) {
        int m = pieceWidth > pieceHeight ? pieceWidth : pieceHeight;
        return m + 2 * (m > 40 ? m / 10 : 4);
    }
    // Zigzag and traditional pieces reach a sixth of their size beyond the box.
    if (pieceWidth > pieceHeight)
        return pieceWidth + 2 * (pieceWidth / 6) + 3;
    return pieceHeight + 2 * (pieceHeight / 6) + 3;
}

void setCellSize()
{
    JigsawStatus &js = jigsawStatus;
    js.cellSize = shapeCellSize(js.pieceShape, js.pieceWidth, js.pieceHeight);
    js.halfCell = js.cellSize / 2;
}

void layOutPieces()
{
    JigsawStatus &js = jigsawStatus;
    int w[GRID_MAX], x0[GRID_MAX], h[GRID_MAX], y0[GRID_MAX];
    int columns = js.columns < GRID_MAX ? js.columns : GRID_MAX;
    int rows = js.rows < GRID_MAX ? js.rows : GRID_MAX;
    shareOut(js.pictureWidth, columns, w, x0);
    shareOut(js.pictureHeight, rows, h, y0);

    lockPieceTable(true);
    for (int k = 0; k < js.pieceCount; k++) {
        PieceRecord *piece = pieceRecord(k);
        piece->placed = 0;
        piece->boardRedraw = 1;
        piece->orientation = (int8_t)(js.randomOrientation ? randomInRange(0, 3) : 0);
    }
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < columns; c++) {
            PieceRecord *piece = pieceRecord(r * js.columns + c);
            piece->centreX = (int16_t)(x0[c] + w[c] / 2);
            piece->centreY = (int16_t)(y0[r] + h[r] / 2);
            piece->pointCount = (int8_t)edgePointCount(c, r);
        }

    int shape = js.pieceShape >= SHAPE_ZIGZAG && js.pieceShape <= SHAPE_TRADITIONAL2 ? js.pieceShape : SHAPE_SQUARE;
    if (shape == SHAPE_SQUARE) {
        js.cellSize = shapeCellSize(SHAPE_SQUARE, js.pieceWidth, js.pieceHeight);
        js.halfCell = js.cellSize / 2;
    } else if (shape == SHAPE_ZIGZAG) {
        makeZigzagEdges();
    }
    int knobPoints = shape >= SHAPE_TRADITIONAL1 ? makeTraditionalEdges() : 0;

    // The shape Parts wrote offsets; the base positions on the box make them
    // outline points. Neighbours share their boundary lines, so a shared
    // point lands on the same picture position in both records.
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < columns; c++) {
            int left = -(w[c] / 2), right = w[c] - w[c] / 2 - 1;
            int top = -(h[r] / 2), bottom = h[r] - h[r] / 2 - 1;
            if (shape == SHAPE_SQUARE) {
                int8_t(*points)[2] = pieceRecord(r * js.columns + c)->points;
                int corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
                for (int i = 0; i < 4; i++) {
                    points[i][0] = (int8_t)corners[i][0];
                    points[i][1] = (int8_t)corners[i][1];
                }
                continue;
            }
            moveEdgePoint(c, r, SIDE_TOP, 0, left, top);
            moveEdgePoint(c, r, SIDE_TOP, -1, right, top);
            moveEdgePoint(c, r, SIDE_RIGHT, -1, right, bottom);
            moveEdgePoint(c, r, SIDE_BOTTOM, 0, left, bottom);
            if (shape == SHAPE_ZIGZAG) {
                moveEdgePoint(c, r, SIDE_TOP, 1, left / 3, top);
                moveEdgePoint(c, r, SIDE_TOP, 2, right / 3, top);
                moveEdgePoint(c, r, SIDE_RIGHT, 1, right, top / 3);
                moveEdgePoint(c, r, SIDE_RIGHT, 2, right, bottom / 3);
                moveEdgePoint(c, r, SIDE_BOTTOM, 1, left / 3, bottom);
                moveEdgePoint(c, r, SIDE_BOTTOM, 2, right / 3, bottom);
                moveEdgePoint(c, r, SIDE_LEFT, 1, left, top / 3);
                moveEdgePoint(c, r, SIDE_LEFT, 2, left, bottom / 3);
            } else {
                for (int m = 1; m <= knobPoints; m++) {
                    moveEdgePoint(c, r, SIDE_TOP, m, 0, top);
                    moveEdgePoint(c, r, SIDE_RIGHT, m, right, 0);
                    moveEdgePoint(c, r, SIDE_BOTTOM, m, 0, bottom);
                    moveEdgePoint(c, r, SIDE_LEFT, m, left, 0);
                }
            }
        }

    // Odd pieces run the other way round, so that every shared side is
    // listed in the same direction in both of its records.
    if (shape != SHAPE_SQUARE)
        for (int r = 0; r < rows; r++)
            for (int c = 0; c < columns; c++) {
                if ((c + r) % 2 == 0)
                    continue;
                PieceRecord *piece = pieceRecord(r * js.columns + c);
                int count = piece->pointCount;
                for (int m = 1; m <= (count - 1) / 2; m++) {
                    int8_t held[2] = {piece->points[m][0], piece->points[m][1]};
                    piece->points[m][0] = piece->points[count - m][0];
                    piece->points[m][1] = piece->points[count - m][1];
                    piece->points[count - m][0] = held[0];
                    piece->points[count - m][1] = held[1];
                }
            }
    lockPieceTable(false);
}
