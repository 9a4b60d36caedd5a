// zigzag.cpp: the zigzag shape's moved corners and jagged sides
#include "model/edges.h"
#include "model/random.h"
#include "model/shapes.h"
#include "model/status.h"

// Moves the grid corners at random and then bends every inner side by two points between its
// corners. The corner pass must finish first, since the side passes read the corners as the ends g
// and h. Points that several pieces share are drawn once and copied, so that neighbours fit
// without gaps, while corners on the picture's border move only along it.
static void copyPoint(int8_t *to, const int8_t *from)
{
    to[0] = from[0];
    to[1] = from[1];
}

void makeZigzagEdges()
{
    JigsawStatus &js = jigsawStatus;
    int columns = js.columns, rows = js.rows;
    int cx = js.pieceWidth / 6, cy = js.pieceHeight / 6;
    setCellSize();

    // Corners: each grid corner is drawn once and copied to every piece that has it.
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < columns; c++) {
            bool lastColumn = c == columns - 1, lastRow = r == rows - 1;
            // Going row by row, the pieces above and to the west already hold their corners. Each
            // piece therefore draws just its bottom-right corner, plus the top-right one in the
            // first row and the bottom-left one in the first column.
            PieceEdges here = pieceEdges(c, r);
            PieceEdges above = r > 0 ? pieceEdges(c, r - 1) : here;
            PieceEdges west = c > 0 ? pieceEdges(c - 1, r) : here;
            int8_t *topLeft = sidePoint(here, SIDE_TOP, 0);
            if (r > 0)
                copyPoint(topLeft, sidePoint(above, SIDE_BOTTOM, 0));
            else if (c > 0)
                copyPoint(topLeft, sidePoint(west, SIDE_TOP, -1));
            else
                setPoint(topLeft, 0, 0);

            int8_t *topRight = sidePoint(here, SIDE_TOP, -1);
            if (r > 0)
                copyPoint(topRight, sidePoint(above, SIDE_RIGHT, -1));
            else
                setPoint(topRight, lastColumn ? 0 : randomAround(0, cx, -cx, cx), 0);

            int x = lastColumn ? 0 : randomAround(0, cx, -cx, cx);
            int y = lastRow ? 0 : randomAround(0, cy, -cy, cy);
            setPoint(sidePoint(here, SIDE_RIGHT, -1), x, y);

            int8_t *bottomLeft = sidePoint(here, SIDE_BOTTOM, 0);
            if (c > 0)
                copyPoint(bottomLeft, sidePoint(west, SIDE_RIGHT, -1));
            else
                setPoint(bottomLeft, 0, lastRow ? 0 : randomAround(0, cy, -cy, cy));
        }

    // Vertical sides, row by row: the points follow the moved corners down
    // the side and swing across it within half an amplitude.
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < columns - 1; c++) {
            PieceEdges here = pieceEdges(c, r), east = pieceEdges(c + 1, r);
            // The top-right corner was stored through SIDE_TOP at -1; reading it as SIDE_RIGHT at
            // 0 relies on both naming one point.
            const int8_t *g = sidePoint(here, SIDE_RIGHT, 0);
            const int8_t *h = sidePoint(here, SIDE_RIGHT, -1);
            int8_t *one = sidePoint(here, SIDE_RIGHT, 1);
            // The nearer corner weighs double: g = (6, 3) and h = (0, -3) give y = (-3 + 6) / 3 =
            // 1 and an x drawn around 12 / 3 = 4.
            setPoint(one, randomAround((h[0] + 2 * g[0]) / 3, cx / 2, -cx, cx), (h[1] + 2 * g[1]) / 3);
            copyPoint(sidePoint(east, SIDE_LEFT, 1), one);
            int8_t *two = sidePoint(here, SIDE_RIGHT, 2);
            setPoint(two, randomAround((g[0] + 2 * h[0]) / 3, cx / 2, -cx, cx), (g[1] + 2 * h[1]) / 3);
            copyPoint(sidePoint(east, SIDE_LEFT, 2), two);
        }

    // Horizontal sides, column by column.
    for (int c = 0; c < columns; c++)
        for (int r = 0; r < rows - 1; r++) {
            PieceEdges here = pieceEdges(c, r), south = pieceEdges(c, r + 1);
            const int8_t *g = sidePoint(here, SIDE_BOTTOM, 0);
            const int8_t *h = sidePoint(here, SIDE_BOTTOM, -1);
            int8_t *one = sidePoint(here, SIDE_BOTTOM, 1);
            // Here the roles swap: x is interpolated and y is drawn.
            setPoint(one, (h[0] + 2 * g[0]) / 3, randomAround((h[1] + 2 * g[1]) / 3, cy / 2, -cy, cy));
            copyPoint(sidePoint(south, SIDE_TOP, 1), one);
            int8_t *two = sidePoint(here, SIDE_BOTTOM, 2);
            setPoint(two, (g[0] + 2 * h[0]) / 3, randomAround((g[1] + 2 * h[1]) / 3, cy / 2, -cy, cy));
            copyPoint(sidePoint(south, SIDE_TOP, 2), two);
        }
}
