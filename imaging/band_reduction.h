// band_reduction.h: a picture reduced line by line as it is decoded, to the same pixels as the whole-picture reduction
//
// A decoder hands its lines over a few at a time; each is added into one
// line of column sums, and a target row is averaged and written as soon as
// the last line of its boxes has come. Only the sums and the target are
// held, never the source picture. The boxes are those of reducePixels
// (imaging/scaling.h), counted bottom-up, whichever way the lines come, so
// that the target holds byte for byte what reducing the whole picture at
// once gives.
#ifndef VEXTARI_IMAGING_BAND_REDUCTION_H
#define VEXTARI_IMAGING_BAND_REDUCTION_H

#include <stdint.h>

#include "model/system.h"

struct BandReduction {
    int W, H, w, h;   // the source's sides and the target's, W >= w and H >= h
    bool topDown;     // the lines come from the top of the picture down
    int linesTaken;   // source lines added so far
    int row;          // the target row (bottom-up) whose boxes are being summed
    int rowLines;     // lines of that row's boxes added so far
    uint8_t *target;  // the target's rows, in the picture block layout
    BlockHandle work; // the column sums and the boxes' column boundaries
    uint32_t *sums;
    int32_t *columnStart;
};

// Starts a reduction of a W x H picture into the w x h rows at target
// (pictureBits of a block of that size). False when the sizes are no
// reduction or the sums' memory cannot be had.
bool startBandReduction(BandReduction *reduction, int W, int H, uint8_t *target, int w, int h, bool topDown);
// Adds the next source line: W pixels of 3 bytes (blue, green, red).
void reduceLine(BandReduction *reduction, const uint8_t *line);
// Releases the sums; every target row has been written once all H lines came.
void endBandReduction(BandReduction *reduction);

#endif
