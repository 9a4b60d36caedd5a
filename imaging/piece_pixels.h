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

// What a piece's mask holds, one 32-bit pixel each: 0 outside the piece,
// MASK_INSIDE inside it (its one-pixel border included), and inside it with
// the low byte cleared where the outline or a border line goes, which shows
// black. The outline is drawn into the mask with a pen of MASK_OUTLINE_PEN
// that keeps only the bits it has set, so outside the piece it leaves 0.
#define MASK_INSIDE 0x00FFFFFFu
#define MASK_OUTLINE_PEN 0x00FFFF00u

// One drawing of a piece: its mask and the picture under it, turned and laid
// over a background into 32-bit pixels (0x00RRGGBB).
struct PieceComposition {
    const uint32_t *mask;  // width x height, rows from the top, maskStride pixels apart
    int maskStride;
    const uint8_t *picture; // the picture block's rows (bottom-up, 24-bit), or null
    int pictureWidth, pictureHeight;
    int originX, originY;   // the picture pixel under the mask's top-left pixel
    int width, height;
    int rotation;           // clockwise quarter turns 0 to 3; not 0 only when width equals height
    uint32_t *out;          // width x height, rows from the top, outStride pixels apart
    int outStride;
    bool fill;              // true: background outside the piece; false: out keeps its pixels there
    uint32_t background;
};

// Writes every pixel of the drawing rectangle: outside the piece the
// background (or what out holds), on the outline black, inside it the
// picture pixel or black where the picture does not reach; the whole cell
// turned clockwise by rotation, in one pass.
void composePiece(const PieceComposition &c);

// A line from (fromX, fromY) up to, not including, (toX, toY).
struct BorderLine {
    int fromX, fromY, toX, toY;
};

// The extra lines, one pixel inside the picture's border, of square piece
// number piece in a columns x rows grid whose corners are points[0..3]
// (top-left, top-right, bottom-right, bottom-left). Returns how many (0 to 4).
int squareBorderLines(int piece, int columns, int rows, const OutlinePoint *points, BorderLine lines[4]);

#endif
