// edges.h: the edge shapes, which write their offsets into the layout's edge-point store
#ifndef VEXTARI_MODEL_EDGES_H
#define VEXTARI_MODEL_EDGES_H

#include "model/edge_store.h"

// Zigzag shape: sets cellSize and halfCell and writes every point of every
// piece as an offset from its base position. PieceTable locked by the caller.
void makeZigzagEdges();
// Traditional shapes: likewise; returns the knob points per inner side (5 or 7).
int makeTraditionalEdges();

#endif
