// trays.h: the tray rules and the tray window's grid
#ifndef VEXTARI_TRAYS_TRAYS_H
#define VEXTARI_TRAYS_TRAYS_H

// Draws the next visible slot of the current tray marked for drawing; true
// when it drew one.
bool redrawNextTraySlot();

#endif
