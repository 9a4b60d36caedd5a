// traditional.cpp: the knobs of the two traditional shapes and their moved corners
#include "model/layout.h"
#include "model/random.h"
#include "model/status.h"

// Half a knob's profile from its tip to its base on the side line, in
// hundredths of the piece size.
struct KnobTable {
    int entries;
    int along[4];
    int depth[4];
};

static const KnobTable knobTraditional1 = {3, {0, 9, 13}, {20, 17, 0}};
static const KnobTable knobTraditional2 = {4, {0, 8, 13, 10}, {23, 20, 10, 0}};

static int scale(int value, int size)
{
    return (value * size + 50) / 100;
}

static void setPoint(int8_t *point, int x, int y)
{
    point[0] = (int8_t)x;
    point[1] = (int8_t)y;
}

int makeTraditionalEdges()
{
    JigsawStatus &js = jigsawStatus;
    int columns = js.columns, rows = js.rows;
    int cx = js.pieceWidth / 6, cy = js.pieceHeight / 6;
    setCellSize();

    // The profiles across vertical sides (A: depth in x) and across
    // horizontal sides (V: depth in y); the first half mirrors the second.
    const KnobTable &table = js.pieceShape == SHAPE_TRADITIONAL1 ? knobTraditional1 : knobTraditional2;
    int b = table.entries - 1;
    int k = 2 * b + 1;
    int a[7][2], v[7][2];
    for (int i = b; i < k; i++) {
        int e = i - b;
        a[i][0] = scale(table.depth[e], js.pieceWidth);
        a[i][1] = scale(table.along[e], js.pieceHeight);
        v[i][0] = scale(table.along[e], js.pieceWidth);
        v[i][1] = scale(table.depth[e], js.pieceHeight);
    }
    for (int i = 0; i < b; i++) {
        a[i][0] = a[k - 1 - i][0];
        a[i][1] = -a[k - 1 - i][1];
        v[i][0] = -v[k - 1 - i][0];
        v[i][1] = v[k - 1 - i][1];
    }
    int dx = a[b][0], dy = v[b][1];

    // Knobs: per side the direction, then the shift across it and the slide along it.
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < columns; c++) {
            if (c < columns - 1) {
                int t = randomInRange(0, 1);
                int shift = t == 1 ? randomAround(0, cx, -(cx / 2), cx - dx) : randomAround(0, cx, dx - cx, cx / 2);
                int slide = randomInRange(-(cy / 2), cy / 2);
                for (int m = 1; m <= k; m++) {
                    int x = (t == 1 ? a[m - 1][0] : -a[m - 1][0]) + shift;
                    int y = a[m - 1][1] + slide;
                    setPoint(edgePoint(c + 1, r, SIDE_LEFT, m), x, y);
                    setPoint(edgePoint(c, r, SIDE_RIGHT, m), x, y);
                }
            }
            if (r < rows - 1) {
                int t = randomInRange(0, 1);
                int slide = randomInRange(-(cx / 2), cx / 2);
                int shift = t == 1 ? randomAround(0, cy, -(cy / 2), cy - dy) : randomAround(0, cy, dy - cy, cy / 2);
                for (int m = 1; m <= k; m++) {
                    int x = v[m - 1][0] + slide;
                    int y = (t == 1 ? v[m - 1][1] : -v[m - 1][1]) + shift;
                    setPoint(edgePoint(c, r + 1, SIDE_TOP, m), x, y);
                    setPoint(edgePoint(c, r, SIDE_BOTTOM, m), x, y);
                }
            }
        }

    // Corners: a vertex moves up or down with the knobs of the horizontal
    // sides that meet at it, and sideways with those of the vertical sides
    // that meet one grid column to its right. The picture's border stays straight.
    for (int gv = 0; gv <= rows; gv++)
        for (int gu = 0; gu <= columns; gu++) {
            int x = 0, y = 0;
            if (gu >= 1 && gu <= columns - 2) {
                int above = gv == 0 ? 0 : edgePoint(gu, gv - 1, SIDE_RIGHT, k)[0];
                int below = gv == rows ? 0 : edgePoint(gu, gv, SIDE_RIGHT, 1)[0];
                x = randomAround((above + below) / 2, cx / 4, -cx, cx);
            }
            if (gv >= 1 && gv <= rows - 2) {
                int left = gu == 0 ? 0 : edgePoint(gu - 1, gv, SIDE_TOP, k)[1];
                int right = gu == columns ? 0 : edgePoint(gu, gv, SIDE_TOP, 1)[1];
                y = randomAround((left + right) / 2, cy / 4, -cy, cy);
            }
            if (gu < columns && gv < rows)
                setPoint(edgePoint(gu, gv, SIDE_TOP, 0), x, y);
            if (gu < columns && gv > 0)
                setPoint(edgePoint(gu, gv - 1, SIDE_BOTTOM, 0), x, y);
            if (gu > 0 && gv < rows)
                setPoint(edgePoint(gu - 1, gv, SIDE_TOP, -1), x, y);
            if (gu > 0 && gv > 0)
                setPoint(edgePoint(gu - 1, gv - 1, SIDE_BOTTOM, -1), x, y);
        }
    return k;
}
