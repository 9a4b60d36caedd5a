// pending_trays.cpp: placeholders of the tray rules until they are built
#include "trays/trays.h"

void removeSelectedPiece() {}
void compactTray(int) {}
void transferPieces(int) {}
void selectSlot(int) {}
void layoutTrayWindow(int) {}
