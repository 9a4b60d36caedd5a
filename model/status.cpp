// status.cpp: the jigsaw status record, the globals beside it and access to the tables
#include "model/status.h"

#include "model/datafile.h"

// Holds the state of the one current jigsaw: its status record, the handles of its picture, piece
// table and tray table, and the lock on the piece table. Generation fills the two table handles,
// and a null handle means that there is no such block. Piece records are reached between paired
// lock calls, while the tray helpers turn a tray and index into a slot of one flat table.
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

#define FIELD(name, kind) {#name, (int)offsetof(JigsawStatus, name), 1, kind}
#define FIELDS(name, kind, count) {#name, (int)offsetof(JigsawStatus, name), count, kind}

// Offsets come from the struct itself, but the name strings are the member names, so renaming a
// member also renames its entry here.
const StatusField statusFields[] = {
    FIELD(magic, FIELD_UNSIGNED),
    FIELD(version, FIELD_SIGNED),
    FIELD(pieceTableSize, FIELD_UNSIGNED),
    FIELD(trayTableSize, FIELD_UNSIGNED),
    FIELD(pictureSize, FIELD_UNSIGNED),
    FIELD(pictureWidth, FIELD_SIGNED),
    FIELD(pictureHeight, FIELD_SIGNED),
    FIELD(pieceWidth, FIELD_SIGNED),
    FIELD(pieceHeight, FIELD_SIGNED),
    FIELD(pieceSize, FIELD_SIGNED),
    FIELD(pieceCount, FIELD_SIGNED),
    FIELD(columns, FIELD_SIGNED),
    FIELD(rows, FIELD_SIGNED),
    FIELD(piecesPlaced, FIELD_SIGNED),
    FIELD(pieceShape, FIELD_SIGNED),
    FIELD(randomOrientation, FIELD_SIGNED),
    FIELD(allowHelpPicture, FIELD_SIGNED),
    FIELD(allowReset, FIELD_SIGNED),
    FIELD(cellSize, FIELD_SIGNED),
    FIELD(halfCell, FIELD_SIGNED),
    FIELD(pointsPerPiece, FIELD_SIGNED),
    FIELDS(title, FIELD_TEXT, TITLE_LENGTH),
    FIELD(colourScheme, FIELD_SIGNED),
    FIELD(boardScrollX, FIELD_SIGNED),
    FIELD(boardScrollY, FIELD_SIGNED),
    FIELD(boardClientWidth, FIELD_SIGNED),
    FIELD(boardClientHeight, FIELD_SIGNED),
    FIELD(pictureMode, FIELD_SIGNED),
    FIELD(firstTrayCapacity, FIELD_SIGNED),
    FIELD(otherTrayCapacity, FIELD_SIGNED),
    FIELD(trayColumns, FIELD_SIGNED),
    FIELD(trayRowsUsed, FIELD_SIGNED),
    FIELD(trayMargin, FIELD_SIGNED),
    FIELD(currentTray, FIELD_SIGNED),
    FIELD(spare, FIELD_SIGNED),
    FIELDS(slotsUsed, FIELD_SIGNED, TRAY_COUNT),
    FIELDS(piecesInTray, FIELD_SIGNED, TRAY_COUNT),
    FIELD(transferTarget, FIELD_SIGNED),
    FIELDS(topRow, FIELD_SIGNED, TRAY_COUNT),
    FIELD(trayRowsVisible, FIELD_SIGNED),
    FIELD(selectedSlot, FIELD_SIGNED),
    FIELD(audioFeedback, FIELD_SIGNED),
    FIELDS(reserved, FIELD_BYTES, 40),
    FIELD(endMagic, FIELD_UNSIGNED),
};

const int statusFieldCount = sizeof statusFields / sizeof statusFields[0];

// Calls nest: only the outermost lock and its matching release touch the block, as the count goes
// 0, 1, 2, 1, 0. Every lock needs exactly one release, on early returns too.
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

TraySlot *lockTrayTable() { return (TraySlot *)lockBlock(trayTableHandle); }

void unlockTrayTable() { unlockBlock(trayTableHandle); }

TraySlot *traySlot(TraySlot *base, int tray, int index)
{
    if (tray == 0)
        return base + index;
    // With 100 pieces the capacities are 140 and 70, so tray 2, index 3 is slot 140 + 70 + 3 =
    // 213. The index is not checked against the capacity.
    return base + jigsawStatus.firstTrayCapacity + (tray - 1) * jigsawStatus.otherTrayCapacity + index;
}

int selectedPiece()
{
    if (jigsawStatus.selectedSlot == -1)
        return -1;
    TraySlot *base = (TraySlot *)lockBlock(trayTableHandle);
    int slot = *traySlot(base, jigsawStatus.currentTray, jigsawStatus.selectedSlot) & SLOT_PIECE_MASK;
    unlockBlock(trayTableHandle);
    // Slots hold the piece number plus one: 8 means piece 7, and an empty slot's 0 gives -1, the
    // same answer as no selection.
    return slot - 1;
}

// Call this with no piece lock held, since neither the lock count nor lockedPieces is reset here.
void freeJigsawBlocks(bool withPicture)
{
    // A background save writes from the picture until it has finished.
    waitForBackgroundSave();
    if (withPicture && pictureHandle) {
        freeBlock(pictureHandle);
        pictureHandle = nullptr;
    }
    // Clearing each handle lets generation call this again after the tables have already been
    // freed.
    if (pieceTableHandle) {
        freeBlock(pieceTableHandle);
        pieceTableHandle = nullptr;
    }
    if (trayTableHandle) {
        freeBlock(trayTableHandle);
        trayTableHandle = nullptr;
    }
}
