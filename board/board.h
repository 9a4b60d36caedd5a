// board.h: the picture window, placing pieces and the idle redraw of board cells
#ifndef VEXTARI_BOARD_BOARD_H
#define VEXTARI_BOARD_BOARD_H

// Draws the first visible board cell marked for drawing; true when it drew one.
bool redrawNextBoardCell();

#endif
