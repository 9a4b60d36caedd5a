// status.cpp: the jigsaw status record, the globals beside it and access to the tables
#include "model/status.h"

JigsawStatus jigsawStatus;

BlockHandle pieceTableHandle;
BlockHandle trayTableHandle;
BlockHandle pictureHandle;
int pieceLockCount;
uint8_t *lockedPieces;
const char *dataFileName;
char pathBuffer[PATH_LENGTH];
bool displayOnly;
bool jigsawOpen;

void lockPieceTable(bool lock)
{
    if (lock) {
        if (pieceLockCount == 0)
            lockedPieces = (uint8_t *)lockBlock(pieceTableHandle);
        pieceLockCount++;
    } else {
        pieceLockCount--;
        if (pieceLockCount == 0) {
            unlockBlock(pieceTableHandle);
            lockedPieces = nullptr;
        }
    }
}

TraySlot *traySlot(TraySlot *base, int tray, int index)
{
    if (tray == 0)
        return base + index;
    return base + jigsawStatus.firstTrayCapacity + (tray - 1) * jigsawStatus.otherTrayCapacity + index;
}

int selectedPiece()
{
    if (jigsawStatus.selectedSlot == -1)
        return -1;
    TraySlot *base = (TraySlot *)lockBlock(trayTableHandle);
    int slot = *traySlot(base, jigsawStatus.currentTray, jigsawStatus.selectedSlot) & SLOT_PIECE_MASK;
    unlockBlock(trayTableHandle);
    return slot - 1;
}

void freeJigsawBlocks(bool withPicture)
{
    if (withPicture && pictureHandle) {
        freeBlock(pictureHandle);
        pictureHandle = nullptr;
    }
    if (pieceTableHandle) {
        freeBlock(pieceTableHandle);
        pieceTableHandle = nullptr;
    }
    if (trayTableHandle) {
        freeBlock(trayTableHandle);
        trayTableHandle = nullptr;
    }
}
