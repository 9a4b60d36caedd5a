// piece_pixels.h: the pixel arithmetic of drawing a piece: the clipped picture copy, quarter turns of a cell, the square shape's border lines
#ifndef VEXTARI_IMAGING_PIECE_PIXELS_H
#define VEXTARI_IMAGING_PIECE_PIXELS_H

#include <stdint.h>

#include "model/outline.h"

// The part of the picture that lies under a drawing rectangle, as a transfer
// from a bottom-up picture block: destination offset in the rectangle, size,
// source column and source row counted from the bottom.
struct PictureCopy {
    int destX, destY;
    int width, height;
    int sourceX, sourceRow;
};

// The copy for a width x height rectangle whose top-left pixel shows picture
// pixel (originX, originY) of a W x H picture. False when no pixel of the
// picture lies under the rectangle.
bool clipPictureCopy(int originX, int originY, int width, int height, int W, int H, PictureCopy *copy);

// Turns an n x n cell of 24-bit bottom-up rows clockwise by orientation
// quarter turns (1 to 3) from source into target; 0 copies it.
void rotatePixels(const uint8_t *source, uint8_t *target, int n, int orientation);

// A line from (fromX, fromY) up to, not including, (toX, toY).
struct BorderLine {
    int fromX, fromY, toX, toY;
};

// The extra lines, one pixel inside the picture's border, of square piece
// number piece in a columns x rows grid whose corners are points[0..3]
// (top-left, top-right, bottom-right, bottom-left). Returns how many (0 to 4).
int squareBorderLines(int piece, int columns, int rows, const OutlinePoint *points, BorderLine lines[4]);

#endif
