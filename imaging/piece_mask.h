// piece_mask.h: a piece's mask drawn in memory: the outline's polygon filled, its border drawn with a one-pixel pen
//
// The pixels are those of the platform's own polygon and line drawing (into
// a 32-bit bitmap, the values apart), so that drawing a piece needs no system call for its mask:
// - the fill (alternate rule) takes, on each row y, the pixels x with
//   left <= x < right between pairs of the edges' crossings of the line
//   through the pixels' top-left corners (edges count from their upper end
//   down to, not including, their lower end; level edges not at all);
// - a line covers one pixel per step along its longer axis from its first
//   point up to, not including, its last, stepping the shorter axis by the
//   usual error term; where the line passes half-way between two pixels the
//   step comes at once on lines that go up and left or straight left, down
//   and (steeply) left or straight down, and up and (shallowly) right or
//   straight right, one pixel later on the rest;
// - the polygon's border is its closed line path drawn over the fill.
#ifndef VEXTARI_IMAGING_PIECE_MASK_H
#define VEXTARI_IMAGING_PIECE_MASK_H

#include <stdint.h>

#include "imaging/piece_pixels.h"
#include "model/outline.h"

// A width x height block of one-byte pixels, rows from the top, stride bytes
// apart; drawing is clipped to it.
struct MaskImage {
    uint8_t *pixels;
    int stride;
    int width, height;
};

// Sets every pixel inside the polygon through points[0..count - 1] (the
// alternate rule; the last point joins the first) to value.
void fillPolygonPixels(const MaskImage &image, const OutlinePoint *points, int count, uint8_t value);

// Combines every pixel of the line from `from` up to, not including, `to`
// with pixel = (pixel & keep) ^ flip.
void drawLinePixels(const MaskImage &image, OutlinePoint from, OutlinePoint to, uint8_t keep, uint8_t flip);

// A piece's mask: 0 outside the outline, inside inside it, and the outline's
// closed border set to border over both.
void drawOutlineMask(const MaskImage &image, const OutlinePoint *points, int count, uint8_t inside, uint8_t border);

// The mask through which a piece is composed (piece_pixels.h): the outline
// MASK_INSIDE with its border MASK_OUTLINE_PEN, and then the square shape's
// border lines, which keep only MASK_OUTLINE_PEN's bits where they pass.
void drawPieceMask(const MaskImage &image, const PieceOutline &outline, const BorderLine *lines, int lineCount);

#endif
