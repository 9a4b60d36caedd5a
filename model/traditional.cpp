// traditional.cpp: the knobs of the two traditional shapes and their moved corners
#include "model/edges.h"
#include "model/random.h"
#include "model/shapes.h"
#include "model/status.h"

static int scale(int value, int size)
{
    return (value * size + 50) / 100;
}

int makeTraditionalEdges()
{
    JigsawStatus &js = jigsawStatus;
    int columns = js.columns, rows = js.rows;
    int cx = js.pieceWidth / 6, cy = js.pieceHeight / 6;
    setCellSize();

    // The profiles across vertical sides (A: depth in x) and across
    // horizontal sides (V: depth in y); the first half mirrors the second.
    const KnobProfile &table = shapeTable[js.pieceShape == SHAPE_TRADITIONAL1 ? SHAPE_TRADITIONAL1 : SHAPE_TRADITIONAL2].knob;
    int b = table.entries - 1;
    int k = 2 * b + 1;
    int a[7][2], v[7][2];
    for (int i = b; i < k; i++) {
        int e = i - b;
        a[i][0] = scale(table.knobDepth[e], js.pieceWidth);
        a[i][1] = scale(table.knobAlong[e], js.pieceHeight);
        v[i][0] = scale(table.knobAlong[e], js.pieceWidth);
        v[i][1] = scale(table.knobDepth[e], js.pieceHeight);
    }
    for (int i = 0; i < b; i++) {
        a[i][0] = a[k - 1 - i][0];
        a[i][1] = -a[k - 1 - i][1];
        v[i][0] = -v[k - 1 - i][0];
        v[i][1] = v[k - 1 - i][1];
    }
    int dx = a[b][0], dy = v[b][1];

    // Knobs: per side the direction, then the shift across it and the slide along it.
    for (int r = 0; r < rows; r++) {
        PieceEdges east = pieceEdges(0, r);
        for (int c = 0; c < columns; c++) {
            PieceEdges here = east;
            if (c < columns - 1) {
                east = pieceEdges(c + 1, r);
                int t = randomInRange(0, 1);
                int shift = t == 1 ? randomAround(0, cx, -(cx / 2), cx - dx) : randomAround(0, cx, dx - cx, cx / 2);
                int slide = randomInRange(-(cy / 2), cy / 2);
                for (int m = 1; m <= k; m++) {
                    int x = (t == 1 ? a[m - 1][0] : -a[m - 1][0]) + shift;
                    int y = a[m - 1][1] + slide;
                    uint16_t pair = pointPair(x, y);
                    storePair(sidePoint(east, SIDE_LEFT, m), pair);
                    storePair(sidePoint(here, SIDE_RIGHT, m), pair);
                }
            }
            if (r < rows - 1) {
                PieceEdges south = pieceEdges(c, r + 1);
                int t = randomInRange(0, 1);
                int slide = randomInRange(-(cx / 2), cx / 2);
                int shift = t == 1 ? randomAround(0, cy, -(cy / 2), cy - dy) : randomAround(0, cy, dy - cy, cy / 2);
                for (int m = 1; m <= k; m++) {
                    int x = v[m - 1][0] + slide;
                    int y = (t == 1 ? v[m - 1][1] : -v[m - 1][1]) + shift;
                    uint16_t pair = pointPair(x, y);
                    storePair(sidePoint(south, SIDE_TOP, m), pair);
                    storePair(sidePoint(here, SIDE_BOTTOM, m), pair);
                }
            }
        }
    }

    // Corners: a vertex moves up or down with the knobs of the horizontal
    // sides that meet at it, and sideways with those of the vertical sides
    // that meet one grid column to its right. The picture's border stays straight.
    PieceEdges upper[2] = {}, lower[2] = {}; // the pieces up-left, up-right, down-left and down-right of the vertex
    for (int gv = 0; gv <= rows; gv++)
        for (int gu = 0; gu <= columns; gu++) {
            bool hasLeft = gu > 0, hasRight = gu < columns, hasAbove = gv > 0, hasBelow = gv < rows;
            // The pieces right of one vertex are those left of the next.
            upper[0] = upper[1];
            lower[0] = lower[1];
            if (hasAbove && hasRight)
                upper[1] = pieceEdges(gu, gv - 1);
            if (hasBelow && hasRight)
                lower[1] = pieceEdges(gu, gv);
            int x = 0, y = 0;
            if (gu >= 1 && gu <= columns - 2) {
                int above = hasAbove ? sidePoint(upper[1], SIDE_RIGHT, k)[0] : 0;
                int below = hasBelow ? sidePoint(lower[1], SIDE_RIGHT, 1)[0] : 0;
                x = randomAround((above + below) / 2, cx / 4, -cx, cx);
            }
            if (gv >= 1 && gv <= rows - 2) {
                int left = hasLeft ? sidePoint(lower[0], SIDE_TOP, k)[1] : 0;
                int right = hasRight ? sidePoint(lower[1], SIDE_TOP, 1)[1] : 0;
                y = randomAround((left + right) / 2, cy / 4, -cy, cy);
            }
            if (hasRight && hasBelow)
                setPoint(sidePoint(lower[1], SIDE_TOP, 0), x, y);
            if (hasRight && hasAbove)
                setPoint(sidePoint(upper[1], SIDE_BOTTOM, 0), x, y);
            if (hasLeft && hasBelow)
                setPoint(sidePoint(lower[0], SIDE_TOP, -1), x, y);
            if (hasLeft && hasAbove)
                setPoint(sidePoint(upper[0], SIDE_BOTTOM, -1), x, y);
        }
    return k;
}
