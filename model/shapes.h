// shapes.h: the facts of the four piece shapes in one table
//
// Every fact that depends on the shape alone lives here: its name, the
// edge-point places of each PieceRecord, the cell-size formula, the knob
// profile of the traditional shapes and the create dialog's sample outline.
#ifndef VEXTARI_MODEL_SHAPES_H
#define VEXTARI_MODEL_SHAPES_H

#define SHAPE_COUNT 4

// Half a knob's profile from its tip to its base on the side line, in
// hundredths of the piece size: knobAlong along the side from the knob's
// middle, knobDepth across it from the side line.
struct KnobProfile {
    int entries; // 0 for a shape without knobs
    int knobAlong[4];
    int knobDepth[4];
};

// The sample piece of the create dialog, in hundredths of the piece's width
// and height from its centre: the picture's bottom-left corner piece, with a
// straight left and bottom side and the shape's edge on the top and right.
struct SampleTemplate {
    int count;
    int vertices[18][2];
};

struct ShapeFacts {
    const char *name;   // zkvtool's name of the shape
    int pointsPerPiece; // edge-point places of every PieceRecord
    bool knobbed;       // the outline reaches a sixth of the piece size beyond its box
    KnobProfile knob;
    SampleTemplate sample;
};

extern const ShapeFacts shapeTable[SHAPE_COUNT];

// The shape number itself when it is one, else SHAPE_SQUARE.
int clampShape(int shape);
// The edge-point places of every PieceRecord of the shape.
inline int pointsByShape(int shape) { return shapeTable[clampShape(shape)].pointsPerPiece; }
// The side of the square in which any piece of the shape is drawn, from the
// nominal piece width and height.
int shapeCellSize(int shape, int pieceWidth, int pieceHeight);
// Sets cellSize and halfCell for the jigsaw's shape and piece size.
void setCellSize();

#endif
