// layout.cpp: piece layout: boxes, centres, flags, and the base positions added to the edge shapes' offsets
#include "model/layout.h"

#include "model/limits.h"
#include "model/random.h"
#include "model/status.h"

static void movePoint(int8_t *point, int dx, int dy)
{
    point[0] = (int8_t)(point[0] + dx);
    point[1] = (int8_t)(point[1] + dy);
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
    if (shape == SHAPE_SQUARE) {
        setCellSize();
    } else if (shape == SHAPE_ZIGZAG) {
        makeZigzagEdges();
    }
    int knobPoints = shape >= SHAPE_TRADITIONAL1 ? makeTraditionalEdges() : 0;

    // The edge shapes wrote offsets; the base positions on the box make them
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
            PieceEdges e = pieceEdges(c, r);
            movePoint(sidePoint(e, SIDE_TOP, 0), left, top);
            movePoint(sidePoint(e, SIDE_TOP, -1), right, top);
            movePoint(sidePoint(e, SIDE_RIGHT, -1), right, bottom);
            movePoint(sidePoint(e, SIDE_BOTTOM, 0), left, bottom);
            // A border side has its corner alone: nothing lies between.
            bool inner[4] = {r > 0, c < columns - 1, r < rows - 1, c > 0};
            if (shape == SHAPE_ZIGZAG) {
                if (inner[SIDE_TOP]) {
                    movePoint(sidePoint(e, SIDE_TOP, 1), left / 3, top);
                    movePoint(sidePoint(e, SIDE_TOP, 2), right / 3, top);
                }
                if (inner[SIDE_RIGHT]) {
                    movePoint(sidePoint(e, SIDE_RIGHT, 1), right, top / 3);
                    movePoint(sidePoint(e, SIDE_RIGHT, 2), right, bottom / 3);
                }
                if (inner[SIDE_BOTTOM]) {
                    movePoint(sidePoint(e, SIDE_BOTTOM, 1), left / 3, bottom);
                    movePoint(sidePoint(e, SIDE_BOTTOM, 2), right / 3, bottom);
                }
                if (inner[SIDE_LEFT]) {
                    movePoint(sidePoint(e, SIDE_LEFT, 1), left, top / 3);
                    movePoint(sidePoint(e, SIDE_LEFT, 2), left, bottom / 3);
                }
            } else {
                for (int m = 1; m <= knobPoints; m++) {
                    if (inner[SIDE_TOP])
                        movePoint(sidePoint(e, SIDE_TOP, m), 0, top);
                    if (inner[SIDE_RIGHT])
                        movePoint(sidePoint(e, SIDE_RIGHT, m), right, 0);
                    if (inner[SIDE_BOTTOM])
                        movePoint(sidePoint(e, SIDE_BOTTOM, m), 0, bottom);
                    if (inner[SIDE_LEFT])
                        movePoint(sidePoint(e, SIDE_LEFT, m), left, 0);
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
