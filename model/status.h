// status.h: the jigsaw status record, the piece and tray tables and the globals beside them
//
// The record is at once the live state of the jigsaw in play and the 324-byte
// header of the data file, so its field order, widths and spare words are
// part of the file format.
#ifndef VEXTARI_MODEL_STATUS_H
#define VEXTARI_MODEL_STATUS_H

#include <stddef.h>
#include <stdint.h>

#include "model/limits.h"
#include "model/system.h"

#define STATUS_MAGIC 0x018D5E8Du
#define STATUS_VERSION 101
#define TRAY_COUNT 4
#define TITLE_LENGTH 80
#define PATH_LENGTH 260
#define DEFAULT_DATA_FILE "JIGSAW.ZKV"

enum PieceShape { SHAPE_SQUARE = 0, SHAPE_ZIGZAG = 1, SHAPE_TRADITIONAL1 = 2, SHAPE_TRADITIONAL2 = 3 };

struct JigsawStatus {
    uint32_t magic;
    int32_t version;
    uint32_t pieceTableSize;
    uint32_t trayTableSize;
    uint32_t pictureSize;
    int32_t pictureWidth;
    int32_t pictureHeight;
    int32_t pieceWidth;
    int32_t pieceHeight;
    int32_t pieceSize;
    int32_t pieceCount;
    int32_t columns;
    int32_t rows;
    int32_t piecesPlaced;
    int32_t pieceShape;
    int32_t randomOrientation;
    int32_t allowHelpPicture;
    int32_t allowReset;
    int32_t cellSize;
    int32_t halfCell;
    int32_t pointsPerPiece;
    char title[TITLE_LENGTH];
    int32_t colourScheme;
    int32_t boardScrollX;
    int32_t boardScrollY;
    int32_t boardClientWidth;
    int32_t boardClientHeight;
    int32_t pictureMode;
    int32_t firstTrayCapacity;
    int32_t otherTrayCapacity;
    int32_t trayColumns;
    int32_t trayRowsUsed;
    int32_t trayMargin;
    int32_t currentTray;
    int32_t spare;
    int32_t slotsUsed[TRAY_COUNT];
    int32_t piecesInTray[TRAY_COUNT];
    int32_t transferTarget;
    int32_t topRow[TRAY_COUNT];
    int32_t trayRowsVisible;
    int32_t selectedSlot;
    int32_t audioFeedback;
    uint8_t reserved[40];
    uint32_t endMagic;
};

// The data file is written and read as the record lies in memory: both
// targets are little-endian, and the record has no padding.
static_assert(sizeof(JigsawStatus) == 324, "the status record is 324 bytes");
static_assert(offsetof(JigsawStatus, pieceTableSize) == 8, "record layout");
static_assert(offsetof(JigsawStatus, pictureWidth) == 20, "record layout");
static_assert(offsetof(JigsawStatus, pieceSize) == 36, "record layout");
static_assert(offsetof(JigsawStatus, piecesPlaced) == 52, "record layout");
static_assert(offsetof(JigsawStatus, cellSize) == 72, "record layout");
static_assert(offsetof(JigsawStatus, pointsPerPiece) == 80, "record layout");
static_assert(offsetof(JigsawStatus, title) == 84, "record layout");
static_assert(offsetof(JigsawStatus, colourScheme) == 164, "record layout");
static_assert(offsetof(JigsawStatus, boardClientHeight) == 180, "record layout");
static_assert(offsetof(JigsawStatus, pictureMode) == 184, "record layout");
static_assert(offsetof(JigsawStatus, firstTrayCapacity) == 188, "record layout");
static_assert(offsetof(JigsawStatus, trayColumns) == 196, "record layout");
static_assert(offsetof(JigsawStatus, currentTray) == 208, "record layout");
static_assert(offsetof(JigsawStatus, spare) == 212, "record layout");
static_assert(offsetof(JigsawStatus, slotsUsed) == 216, "record layout");
static_assert(offsetof(JigsawStatus, piecesInTray) == 232, "record layout");
static_assert(offsetof(JigsawStatus, transferTarget) == 248, "record layout");
static_assert(offsetof(JigsawStatus, topRow) == 252, "record layout");
static_assert(offsetof(JigsawStatus, trayRowsVisible) == 268, "record layout");
static_assert(offsetof(JigsawStatus, selectedSlot) == 272, "record layout");
static_assert(offsetof(JigsawStatus, audioFeedback) == 276, "record layout");
static_assert(offsetof(JigsawStatus, reserved) == 280, "record layout");
static_assert(offsetof(JigsawStatus, endMagic) == 320, "record layout");

// The record's fields in file order, each once, for what prints or reads the
// record field by field (zkvtool info, and through it the end-to-end tests).
enum StatusFieldKind {
    FIELD_UNSIGNED, // count 32-bit unsigned values
    FIELD_SIGNED,   // count 32-bit signed values
    FIELD_TEXT,     // count bytes of NUL-terminated text
    FIELD_BYTES,    // count bytes that nothing reads
};
struct StatusField {
    const char *name;
    int offset; // bytes from the start of the record
    int count;  // values of the kind
    int kind;
};
extern const StatusField statusFields[];
extern const int statusFieldCount;

// One piece: its centre in the picture, flags, and pointsPerPiece edge points
// (dx, dy) in pixels from the centre. Every record of a table has the length
// pieceRecordLength().
struct PieceRecord {
    int16_t centreX;
    int16_t centreY;
    uint8_t placed;
    uint8_t boardRedraw;
    int8_t orientation;
    int8_t pointCount;
    int8_t points[][2];
};

static_assert(sizeof(PieceRecord) == 8, "a piece record's fixed part is 8 bytes");
static_assert(offsetof(PieceRecord, points) == 8, "piece record layout");

// A tray slot: piece number + 1 in bits 0..14 (0 is a hole), bit 15 marks
// the slot for drawing again.
typedef uint16_t TraySlot;
#define SLOT_PIECE_MASK 0x7FFF
#define SLOT_REDRAW 0x8000

extern JigsawStatus jigsawStatus;

extern BlockHandle pieceTableHandle;
extern BlockHandle trayTableHandle;
extern BlockHandle pictureHandle;
extern int pieceLockCount;
extern uint8_t *lockedPieces;
extern const char *dataFileName;
extern char pathBuffer[PATH_LENGTH];
extern bool displayOnly;
extern bool jigsawOpen;

// Slot capacity of a tray of the jigsaw in play.
inline int trayCapacity(int tray)
{
    return tray == 0 ? jigsawStatus.firstTrayCapacity : jigsawStatus.otherTrayCapacity;
}
// Length in bytes of one PieceRecord of the jigsaw in play.
inline int pieceRecordLength() { return pieceRecordLengthFor(jigsawStatus.pointsPerPiece); }

// Nested access to the PieceTable: the block is locked by the outermost true
// and unlocked by the matching false.
void lockPieceTable(bool lock);
// The record of a piece; valid only while the PieceTable is locked.
inline PieceRecord *pieceRecord(int piece)
{
    return (PieceRecord *)(lockedPieces + piece * pieceRecordLength());
}
// The TrayTable locked, for one operation; unlockTrayTable ends it.
TraySlot *lockTrayTable();
void unlockTrayTable();
// Slot index of a tray in a TrayTable locked at base.
TraySlot *traySlot(TraySlot *base, int tray, int index);
// The piece in the selected slot of the current tray, -1 for none or a hole.
int selectedPiece();
// Frees the PieceTable and the TrayTable, and the picture too when asked,
// once a background save (model/datafile.h) has finished.
void freeJigsawBlocks(bool withPicture);

#endif
