// shapes.cpp: the facts of the four piece shapes in one table
#include "model/shapes.h"

#include "model/status.h"

// Keeps the facts of each shape in a table indexed by PieceShape, so the rows must stay in that
// enum's order. Lookups go through clampShape, which turns a number outside the table into the
// square's, and setCellSize stores the drawing size computed from the row in jigsawStatus.
const ShapeFacts shapeTable[SHAPE_COUNT] = {
    {"square", 4, false, {0, {0}, {0}}, {4, {{-50, -50}, {-50, 50}, {50, 50}, {50, -50}}}},
    {"zigzag", 12, true, {0, {0}, {0}},
     {8, {{-50, -50}, {-17, -55}, {17, -45}, {50, -50}, {55, -17}, {45, 17}, {50, 50}, {-50, 50}}}},
    {"traditional1", 24, true, {3, {0, 9, 13}, {20, 17, 0}},
     {14,
      {{-50, -50}, {-13, -50}, {-9, -33}, {0, -30}, {9, -33}, {13, -50}, {50, -50},
       {50, -13}, {67, -9}, {70, 0}, {67, 9}, {50, 13}, {50, 50}, {-50, 50}}}},
    {"traditional2", 32, true, {4, {0, 8, 13, 10}, {23, 20, 10, 0}},
     {18,
      {{-50, -50}, {-10, -50}, {-13, -40}, {-8, -30}, {0, -27}, {8, -30}, {13, -40}, {10, -50}, {50, -50},
       {50, -10}, {60, -13}, {70, -8}, {73, 0}, {70, 8}, {60, 13}, {50, 10}, {50, 50}, {-50, 50}}}},
};

int clampShape(int shape)
{
    return shape >= 0 && shape < SHAPE_COUNT ? shape : SHAPE_SQUARE;
}

int shapeCellSize(int shape, int pieceWidth, int pieceHeight)
{
    // The longer side decides, since a turned piece swaps its sides: 50 x 40 gives 50 + 2 * 8 + 3
    // = 69 if knobbed, else 50 + 2 * 5 = 60.
    int m = pieceWidth > pieceHeight ? pieceWidth : pieceHeight;
    if (shapeTable[clampShape(shape)].knobbed)
        return m + 2 * (m / 6) + 3;
    return m + 2 * (m > 40 ? m / 10 : 4);
}

void setCellSize()
{
    JigsawStatus &js = jigsawStatus;
    js.cellSize = shapeCellSize(js.pieceShape, js.pieceWidth, js.pieceHeight);
    js.halfCell = js.cellSize / 2;
}
