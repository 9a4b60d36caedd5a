// imaging_win32.h: the clipboard, drawing scaled pictures, drawing pieces, the colour schemes' brushes and window backgrounds
#ifndef VEXTARI_IMAGING_IMAGING_WIN32_H
#define VEXTARI_IMAGING_IMAGING_WIN32_H

#include <windows.h>

#include "imaging/picture.h"
#include "imaging/schemes.h"
#include "model/outline.h"

// Brushes of the scheme colour table, same index; null while no jigsaw is open.
extern HBRUSH schemeBrushes[SCHEME_COLOURS];
// Two cellSize square picture blocks, there only while turned pieces can
// exist; without them drawPiece shows every piece unturned.
extern BlockHandle rotationSource;
extern BlockHandle rotationTarget;

// Fills the PictureDib from the clipboard's bitmap (when there is none, from
// a DIB, a PNG or a JPEG: clipboard_win32.h) and sets pictureWidth and
// pictureHeight. Returns MSG_NONE, MSG_NO_IMAGE, MSG_IMAGE_TOO_SMALL,
// MSG_IMAGE_TOO_LARGE or MSG_CANNOT_STORE_IMAGE.
int capturePicture(int minSide, int maxSide);
// Puts the picture on the clipboard as a bitmap; true when the clipboard took it.
bool copyPictureToClipboard();

// Draws the whole picture scaled to w x h at (x, y) with the program's scaler.
void drawScaledPicture(HDC dc, int x, int y, int w, int h, BlockHandle picture);
// The picture centred in the window's client area, reduced to fit (and in
// display-only mode enlarged to fill it).
void drawPictureFitted(HWND window);
// The help picture window's paint: the picture scaled to the client area.
void paintHelpPicture(HWND window);
// The create dialog's sample piece, on white, in the pane's client area.
void drawSamplePiece(HWND pane);

// Draws a piece (or SAMPLE_PIECE) through its outline in a width x height
// rectangle at (x, y) of target, turned by its orientation, over brush or,
// without one, over what the target shows there. The target is written once.
void drawPiece(int piece, HDC target, int x, int y, int width, int height, bool centred, HBRUSH brush);
void createRotationBlocks();
void releaseRotationBlocks();
// A width x height DIB section of 32-bit pixels, rows from the top, and its
// pixels in *bits; null (and *bits null) when it cannot be made. Cheap to
// select into a memory context, unlike a bitmap compatible with a window.
HBITMAP createPixelSection(HDC dc, int width, int height, uint32_t **bits);
// drawPiece's memory contexts and DIB sections, kept at side x side for the
// life of the jigsaw's windows; a larger drawing makes its own.
void createPieceWork(int side);
void releasePieceWork();

// The drawing objects that live as long as an open jigsaw: the scheme
// brushes, the rotation blocks (with randomOrientation) and drawPiece's work
// objects at the cell size. (The ghost's bitmap is the board's.)
void createSchemeObjects();
// Safe to call when nothing exists.
void destroySchemeObjects();
// Fills area of dc, a device context of window, with the window's colour:
// the current tray's for the tray window, the board's for the picture
// window, black for any other.
void fillWindowBackground(HWND window, HDC dc, const RECT &area);
// Begins and ends the paint of the tray window or the full-screen window,
// filling the update rectangle, which it hands back, with the window's
// colour. The picture window's paint, with its frame and the ghost, is
// paintBoardBackground (app/picture_window_win32.h).
void paintWindowBackground(HWND window, RECT *out);

#endif
