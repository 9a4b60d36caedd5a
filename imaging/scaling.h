// scaling.h: the program's own picture scaler (box reduction, fixed-point bilinear enlargement) and fitted sizes
//
// Pixels are 24-bit rows in the picture block layout: bottom-up, 3 bytes per
// pixel (blue, green, red), each row padded to a multiple of 4 bytes. Row 0
// is the bottom line in the source and in the target alike.
#ifndef VEXTARI_IMAGING_SCALING_H
#define VEXTARI_IMAGING_SCALING_H

#include <stdint.h>

// One side grows while the other shrinks: no scaling is defined for that.
inline bool scaleSidesConflict(int w, int h, int W, int H)
{
    return (w > W && h < H) || (h > H && w < W);
}
// Target pixel = truncated average of its source box; needs W >= w, H >= h.
void reducePixels(const uint8_t *source, int W, int H, uint8_t *target, int w, int h);
// Target pixel = interpolation between four neighbours in hundredths of a
// source pixel; a source one pixel wide or high repeats that column or row.
void enlargePixels(const uint8_t *source, int W, int H, uint8_t *target, int w, int h);
// The reduction sums its columns and the enlargement blends its rows with
// SSE2 where the processor has it; false keeps both to the plain paths,
// whose bytes are the same.
extern bool scaleWithSse2;
// Either of the two, as the sizes ask: enlargement when a side grows.
void scalePixels(const uint8_t *source, int W, int H, uint8_t *target, int w, int h);

struct FittedPicture {
    int x, y;          // top-left corner in the client area
    int width, height; // may be 0 for a hair-thin picture in a small area
};

// Place and size of a W x H picture in a client area: reduced to fit and,
// with enlarge, also enlarged to fill it; centred.
FittedPicture fitPicture(int clientWidth, int clientHeight, int W, int H, bool enlarge);

// The sides of a W x H picture reduced in its proportions to fit within
// boundWidth x boundHeight, never enlarged: one side then equals its bound
// and the other is the truncated share of its own. No side falls below
// PICTURE_SIDE_MIN (or the picture's own side, when that is shorter), which a
// picture of extreme proportions would otherwise reach.
struct PictureSides {
    int width, height;
};
PictureSides sidesToFit(int W, int H, int boundWidth, int boundHeight);

#endif
