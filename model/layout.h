// layout.h: piece layout: boxes, centres, flags and outlines of every piece
//
// The layout fills the edge-point store (model/edge_store.h) with the help
// of the edge shapes (model/edges.h), then adds the base positions.
#ifndef VEXTARI_MODEL_LAYOUT_H
#define VEXTARI_MODEL_LAYOUT_H

#include "model/edge_store.h"
#include "model/edges.h"
#include "model/shapes.h"

// Fills every PieceRecord (centre, flags, orientation, point count, edge
// points) and sets cellSize and halfCell for the shape. Takes the PieceTable
// lock itself.
void layOutPieces();

#endif
