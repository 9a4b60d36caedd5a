// layout.cpp: piece layout: boxes, centres, flags, and the base positions added to the edge shapes' offsets
#include "model/layout.h"

#include <string.h>

#include "model/limits.h"
#include "model/random.h"
#include "model/status.h"

// The base position of each of a piece's points, in their stored order: its
// four corners on the box, and the points between them on the side line
// (zigzag: at a third and two thirds of it; traditional: at its middle).
static void basePositions(const PieceEdges &e, bool zigzag, int left, int right, int top, int bottom, uint16_t *base)
{
    base[0] = pointPair(left, top);
    base[e.top] = pointPair(right, top);
    base[e.right] = pointPair(right, bottom);
    base[e.bottom] = pointPair(left, bottom);
    // Index i of each side; a border side has its corner alone.
    for (int i = 1; i < e.top; i++)
        base[i] = pointPair(zigzag ? (i == 1 ? left / 3 : right / 3) : 0, top);
    for (int i = 1; i < e.right - e.top; i++)
        base[e.top + i] = pointPair(right, zigzag ? (i == 1 ? top / 3 : bottom / 3) : 0);
    for (int i = 1; i < e.bottom - e.right; i++)
        base[e.bottom - i] = pointPair(zigzag ? (i == 1 ? left / 3 : right / 3) : 0, bottom);
    for (int i = 1; i < e.total - e.bottom; i++)
        base[e.total - i] = pointPair(left, zigzag ? (i == 1 ? top / 3 : bottom / 3) : 0);
}

// Adds (dx, dy) pairs byte by byte, each wrapping as a signed byte does.
static uint16_t addPairs(uint16_t a, uint16_t b)
{
    return (uint16_t)(((a & 0x7F7F) + (b & 0x7F7F)) ^ ((a ^ b) & 0x8080));
}

// Adds the base positions to a piece's offsets, and for a reversed piece
// stores points 1..count - 1 in reverse order (point 0 stays).
static void addBasePositions(const PieceEdges &e, const uint16_t *base, bool reversed)
{
    if (!reversed) {
        for (int i = 0; i < e.total; i++)
            storePair(e.points[i], addPairs(loadPair(e.points[i]), base[i]));
        return;
    }
    uint16_t moved[32] = {0};
    for (int i = 0; i < e.total; i++)
        moved[i] = addPairs(loadPair(e.points[i]), base[i]);
    storePair(e.points[0], moved[0]);
    for (int i = 1; i < e.total; i++)
        storePair(e.points[i], moved[e.total - i]);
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

    int shape = clampShape(js.pieceShape);
    if (shape == SHAPE_SQUARE)
        setCellSize();
    else if (shape == SHAPE_ZIGZAG)
        makeZigzagEdges();
    else
        makeTraditionalEdges();

    // The edge shapes wrote offsets; the base positions on the box make them
    // outline points. Neighbours share their boundary lines, so a shared
    // point lands on the same picture position in both records. Odd pieces
    // then run the other way round, so that every shared side is listed in
    // the same direction in both of its records.
    // Neighbours along a row mostly share their box and border, and so their
    // base positions: those of the piece before are kept while they serve.
    int made[8] = {0, 0, 0, 0, 0, 0, 0, -1};
    uint16_t base[32];
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < columns; c++) {
            int left = -(w[c] / 2), right = w[c] - w[c] / 2 - 1;
            int top = -(h[r] / 2), bottom = h[r] - h[r] / 2 - 1;
            if (shape == SHAPE_SQUARE) {
                int8_t(*points)[2] = pieceRecord(r * js.columns + c)->points;
                storePair(points[0], pointPair(left, top));
                storePair(points[1], pointPair(right, top));
                storePair(points[2], pointPair(right, bottom));
                storePair(points[3], pointPair(left, bottom));
                continue;
            }
            PieceEdges e = pieceEdges(c, r);
            int box[8] = {left, right, top, bottom, e.top, e.right, e.bottom, e.total};
            if (memcmp(box, made, sizeof box) != 0) {
                basePositions(e, shape == SHAPE_ZIGZAG, left, right, top, bottom, base);
                memcpy(made, box, sizeof box);
            }
            addBasePositions(e, base, (c + r) % 2 != 0);
        }

    lockPieceTable(false);
}
