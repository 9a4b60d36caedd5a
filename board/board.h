// board.h: the picture window, placing pieces and the idle redraw of board cells
#ifndef VEXTARI_BOARD_BOARD_H
#define VEXTARI_BOARD_BOARD_H

// Recomputes the board's offsets for the picture window's client size,
// repaints it and sets both scroll bars.
void fitBoardToWindow();
// A double click in the tray window: tries the selected piece at the next cell.
void placeAtNextCell();

// Draws the first visible board cell marked for drawing; true when it drew one.
bool redrawNextBoardCell();

#endif
