// piece_drawing_win32.h: drawing a piece through its outline, turned, and its work objects; the create dialog's sample piece
#ifndef VEXTARI_IMAGING_PIECE_DRAWING_WIN32_H
#define VEXTARI_IMAGING_PIECE_DRAWING_WIN32_H

#include <windows.h>

#include <stdint.h>

#include "imaging/picture.h"
#include "model/outline.h"

// Two cellSize square picture blocks, there only while turned pieces can
// exist; without them drawPiece shows every piece unturned.
extern BlockHandle rotationSource;
extern BlockHandle rotationTarget;

// Draws a piece (or SAMPLE_PIECE) through its outline in a width x height
// rectangle at (x, y) of target, turned by its orientation, over brush or,
// without one, over what the target shows there. The target is written once.
void drawPiece(int piece, HDC target, int x, int y, int width, int height, bool centred, HBRUSH brush);
// The pixels of a 32-bit DIB section selected into a memory context: rows
// from the top, width pixels apart.
struct PixelPage {
    uint32_t *bits;
    int width, height;
};
// drawPiece into the memory context page, whose section's pixels pixels
// are: a piece that lies wholly on the page, over no brush or a solid one,
// is composed there in place, without a copy in or out.
void drawPieceOnPage(int piece, HDC page, const PixelPage &pixels, int x, int y, int width, int height, bool centred,
                     HBRUSH brush);
void createRotationBlocks();
void releaseRotationBlocks();
// A width x height DIB section of 32-bit pixels, rows from the top, and its
// pixels in *bits; null (and *bits null) when it cannot be made. Cheap to
// select into a memory context, unlike a bitmap compatible with a window.
HBITMAP createPixelSection(HDC dc, int width, int height, uint32_t **bits);
// A memory context with such a section selected into it.
struct PixelDc {
    HDC dc = nullptr;
    HBITMAP section = nullptr;
    HGDIOBJ oldSection = nullptr;
};
// Makes it at width x height with its pixels in *bits; false, with nothing
// kept, when any part cannot be had.
bool makePixelDc(PixelDc *memory, int width, int height, uint32_t **bits);
// Selects the section out and deletes both; an empty one is left as it is.
void releasePixelDc(PixelDc *memory);
// drawPiece's memory contexts and DIB sections, kept at side x side for the
// life of the jigsaw's windows; a larger drawing makes its own.
void createPieceWork(int side);
void releasePieceWork();
// The create dialog's sample piece, on white, in the pane's client area.
void drawSamplePiece(HWND pane);

#endif
