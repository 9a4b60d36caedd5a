// drawing_objects_win32.h: the drawing objects that live as long as an open jigsaw's windows
#ifndef VEXTARI_IMAGING_DRAWING_OBJECTS_WIN32_H
#define VEXTARI_IMAGING_DRAWING_OBJECTS_WIN32_H

// The scheme brushes, the rotation blocks (with randomOrientation) and
// drawPiece's work objects at the cell size. (The ghost's bitmap is the
// board's.)
void createDrawingObjects();
// Safe to call when nothing exists.
void destroyDrawingObjects();

#endif
