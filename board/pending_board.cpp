// pending_board.cpp: placeholders of the board until it is built
#include "board/board.h"

void fitBoardToWindow() {}
void placeAtNextCell() {}
