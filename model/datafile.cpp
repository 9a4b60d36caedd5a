// datafile.cpp: saving and loading the data file, and the checks that a loaded jigsaw must pass
#include "model/datafile.h"

#include <string.h>

#include "imaging/picture.h"
#include "model/grid.h"
#include "model/layout.h"
#include "model/limits.h"
#include "model/shapes.h"
#include "model/status.h"
#include "texts/format.h"
#include "texts/message_table.h"

// Allocates a block of size bytes and fills it with one read; what the read
// does not reach is zeroed. Null after setting *code to MSG_LOAD_NO_MEMORY or
// MSG_READ_ERROR.
static BlockHandle readBlock(FileHandle file, uint32_t size, int *code)
{
    BlockHandle block = allocBlock(size, false);
    if (!block) {
        *code = MSG_LOAD_NO_MEMORY;
        return nullptr;
    }
    uint8_t *data = (uint8_t *)lockBlock(block);
    uint32_t done = 0;
    bool read = readFile(file, data, size, &done);
    // The block ends as a zero-filled one would: what the file did not fill,
    // and an allocator's rounding beyond size, are zero. Zeroing only those
    // bytes spares a pass over the whole block.
    if (done < blockSize(block))
        memset(data + done, 0, blockSize(block) - done);
    unlockBlock(block);
    if (!read) {
        freeBlock(block);
        *code = MSG_READ_ERROR;
        return nullptr;
    }
    return block;
}

// ------------------------------------------------------------------ checks

static uint64_t pieceTableNeed()
{
    return pieceTableLength(jigsawStatus.pointsPerPiece, jigsawStatus.pieceCount);
}

static uint64_t trayTableNeed()
{
    return trayTableLength(jigsawStatus.firstTrayCapacity, jigsawStatus.otherTrayCapacity);
}

// Every field of the record, apart from the three size fields, that later
// code uses as a size, count or index: the values are those that cutting a
// captured picture gives, so that every check on the blocks below can trust
// them. View fields, which the windows recompute, are not looked at.
static const char *checkRecordFields()
{
    const JigsawStatus &js = jigsawStatus;
    if (js.magic != STATUS_MAGIC || js.endMagic != STATUS_MAGIC)
        return "magic";
    if (js.pictureWidth < PICTURE_SIDE_MIN || js.pictureWidth > PICTURE_SIDE_MAX)
        return "pictureWidth";
    if (js.pictureHeight < PICTURE_SIDE_MIN || js.pictureHeight > PICTURE_SIDE_MAX)
        return "pictureHeight";
    // The grid is that of some setting: one that fits the picture twice both ways.
    bool gridFound = false;
    for (int s = PIECE_SIZE_MIN; s <= PIECE_SIZE_MAX && !gridFound; s++)
        gridFound = 2 * s <= js.pictureWidth && 2 * s <= js.pictureHeight && js.pictureWidth / s == js.columns
                    && js.pictureHeight / s == js.rows;
    if (!gridFound)
        return "columns and rows";
    if (js.pieceCount != js.columns * js.rows)
        return "pieceCount";
    if (js.pieceWidth != js.pictureWidth / js.columns)
        return "pieceWidth";
    if (js.pieceHeight != js.pictureHeight / js.rows)
        return "pieceHeight";
    if (js.pieceShape != clampShape(js.pieceShape))
        return "pieceShape";
    if (js.pointsPerPiece != pointsByShape(js.pieceShape))
        return "pointsPerPiece";
    if (js.cellSize != shapeCellSize(js.pieceShape, js.pieceWidth, js.pieceHeight))
        return "cellSize";
    if (js.halfCell != js.cellSize / 2)
        return "halfCell";
    if (js.firstTrayCapacity != firstTrayCapacityFor(js.pieceCount))
        return "firstTrayCapacity";
    if (js.otherTrayCapacity != otherTrayCapacityFor(js.pieceCount))
        return "otherTrayCapacity";
    int64_t inTrays = 0;
    for (int t = 0; t < TRAY_COUNT; t++) {
        if (js.slotsUsed[t] < 0 || js.slotsUsed[t] > trayCapacity(t))
            return "slotsUsed";
        if (js.piecesInTray[t] < 0 || js.piecesInTray[t] > js.slotsUsed[t])
            return "piecesInTray";
        inTrays += js.piecesInTray[t];
    }
    if (js.piecesPlaced < 0 || js.piecesPlaced + inTrays != js.pieceCount)
        return "piecesPlaced";
    if (js.currentTray < 0 || js.currentTray >= TRAY_COUNT)
        return "currentTray";
    if (js.transferTarget < -1 || js.transferTarget >= TRAY_COUNT)
        return "transferTarget";
    if (!memchr(js.title, 0, sizeof js.title))
        return "title";
    return nullptr;
}

const char *checkJigsawRecord(int64_t fileLength)
{
    const char *fault = checkRecordFields();
    if (fault)
        return fault;
    const JigsawStatus &js = jigsawStatus;
    // A block may be longer than its contents by an allocator's rounding,
    // never by more than BLOCK_SIZE_ALLOWANCE.
    uint64_t pictureNeed = pictureBlockLength(js.pictureWidth, js.pictureHeight);
    if (js.pieceTableSize < pieceTableNeed() || js.pieceTableSize > pieceTableNeed() + BLOCK_SIZE_ALLOWANCE)
        return "pieceTableSize";
    if (js.trayTableSize < trayTableNeed() || js.trayTableSize > trayTableNeed() + BLOCK_SIZE_ALLOWANCE)
        return "trayTableSize";
    if (js.pictureSize < pictureNeed || js.pictureSize > pictureNeed + BLOCK_SIZE_ALLOWANCE)
        return "pictureSize";
    uint64_t length = sizeof(JigsawStatus) + (uint64_t)js.pieceTableSize + js.trayTableSize + js.pictureSize + 4;
    if (fileLength >= 0 && length > (uint64_t)fileLength)
        return "file length";
    return nullptr;
}

static const char *checkPicture()
{
    const JigsawStatus &js = jigsawStatus;
    if (!pictureHandle || blockSize(pictureHandle) < pictureBlockLength(js.pictureWidth, js.pictureHeight))
        return "picture block length";
    const PictureHeader *header = (const PictureHeader *)lockBlock(pictureHandle);
    const char *fault = nullptr;
    if (header->headerSize != PICTURE_HEADER_SIZE)
        fault = "picture header size";
    else if (header->width != js.pictureWidth || header->height != js.pictureHeight)
        fault = "picture header width or height";
    else if (header->planes != 1 || header->bitsPerPixel != 24 || header->compression != 0)
        fault = "picture header format";
    unlockBlock(pictureHandle);
    return fault;
}

// The fault of one piece, with its number, in a static buffer.
static const char *pieceFault(int piece, const char *what)
{
    static char text[64];
    formatText("%ppiece %i: %s", text, (int)sizeof text - 1, piece, what);
    return text;
}

static const char *checkPieces()
{
    const JigsawStatus &js = jigsawStatus;
    if (!pieceTableHandle || blockSize(pieceTableHandle) < pieceTableNeed())
        return "piece table length";
    const char *fault = nullptr;
    lockPieceTable(true);
    for (int k = 0; k < js.pieceCount && !fault; k++) {
        const PieceRecord *piece = pieceRecord(k);
        if (piece->pointCount != edgePointCount(k % js.columns, k / js.columns))
            fault = pieceFault(k, "pointCount");
        else if (piece->placed > 1)
            fault = pieceFault(k, "placed");
        else if (piece->orientation < 0 || piece->orientation > 3 || (piece->orientation && !js.randomOrientation))
            fault = pieceFault(k, "orientation");
        // Only a piece at home orientation can be placed: a turned one on the
        // board would be drawn turned, with holes around it.
        else if (piece->placed && piece->orientation)
            fault = pieceFault(k, "placed but turned");
        else if (piece->centreX < 0 || piece->centreX >= js.pictureWidth || piece->centreY < 0
                 || piece->centreY >= js.pictureHeight)
            fault = pieceFault(k, "centre");
    }
    lockPieceTable(false);
    return fault;
}

// Every used slot names an existing piece, every piece lies on the board or
// in exactly one used slot, and each tray holds as many pieces as it says.
static const char *checkTrays()
{
    const JigsawStatus &js = jigsawStatus;
    if (!trayTableHandle || blockSize(trayTableHandle) < trayTableNeed())
        return "tray table length";
    static uint8_t slotsOfPiece[PIECES_MAX];
    memset(slotsOfPiece, 0, (size_t)js.pieceCount);
    const char *fault = nullptr;
    TraySlot *base = (TraySlot *)lockBlock(trayTableHandle);
    for (int t = 0; t < TRAY_COUNT && !fault; t++) {
        int pieces = 0;
        for (int i = 0; i < js.slotsUsed[t] && !fault; i++) {
            int value = *traySlot(base, t, i) & SLOT_PIECE_MASK;
            if (value == 0)
                continue;
            if (value > js.pieceCount)
                fault = "tray slot";
            else if (slotsOfPiece[value - 1]++)
                fault = "piece in two slots";
            pieces++;
        }
        if (!fault && pieces != js.piecesInTray[t])
            fault = "piecesInTray";
    }
    unlockBlock(trayTableHandle);
    if (fault)
        return fault;
    lockPieceTable(true);
    int placed = 0;
    for (int k = 0; k < js.pieceCount && !fault; k++) {
        bool onBoard = pieceRecord(k)->placed;
        placed += onBoard;
        if (onBoard == (slotsOfPiece[k] != 0))
            fault = onBoard ? "placed piece in a tray" : "piece neither placed nor in a tray";
    }
    lockPieceTable(false);
    if (!fault && placed != js.piecesPlaced)
        fault = "piecesPlaced";
    return fault;
}

const char *checkJigsaw()
{
    const char *fault = checkRecordFields();
    if (!fault)
        fault = checkPicture();
    if (!fault)
        fault = checkPieces();
    if (!fault)
        fault = checkTrays();
    return fault;
}

// -------------------------------------------------------------------- load

// The load proper, with the file open; blocks read so far are left to the caller.
static int readJigsaw(FileHandle file)
{
    JigsawStatus &js = jigsawStatus;
    js.magic = 0;
    js.endMagic = 0;
    uint32_t done;
    if (!readFile(file, &js, sizeof js, &done))
        return MSG_READ_ERROR;
    if (js.magic != STATUS_MAGIC || js.endMagic != STATUS_MAGIC)
        return MSG_NOT_JIGSAW_FILE;
    // Sizes and counts are checked before anything is allocated by them.
    int64_t length = fileLength(file);
    if (length < 0)
        return MSG_READ_ERROR;
    loadRefusal = checkJigsawRecord(length);
    if (loadRefusal)
        return MSG_NOT_JIGSAW_FILE;
    int code = MSG_NONE;
    pieceTableHandle = readBlock(file, js.pieceTableSize, &code);
    if (!pieceTableHandle)
        return code;
    trayTableHandle = readBlock(file, js.trayTableSize, &code);
    if (!trayTableHandle)
        return code;
    pictureHandle = readBlock(file, js.pictureSize, &code);
    if (!pictureHandle)
        return code;
    uint32_t trailer = 0;
    if (!readFile(file, &trailer, sizeof trailer, &done))
        return MSG_READ_ERROR;
    if (done != sizeof trailer || trailer != STATUS_MAGIC)
        return MSG_NOT_JIGSAW_FILE;
    loadRefusal = checkJigsaw();
    if (loadRefusal)
        return MSG_NOT_JIGSAW_FILE;
    return MSG_NONE;
}

const char *loadRefusal;

int loadJigsaw(const char *name)
{
    waitForBackgroundSave();
    loadRefusal = nullptr;
    if (!name)
        return MSG_CANNOT_OPEN_FILE;
    FileHandle file = openFileForReading(name);
    if (!file)
        return MSG_CANNOT_OPEN_FILE;
    setBusyCursor(true);
    int code = readJigsaw(file);
    closeFile(file);
    // Nothing can go on with a refused jigsaw: none of its blocks is kept.
    if (code != MSG_NONE)
        freeJigsawBlocks(true);
    setBusyCursor(false);
    return code;
}

// -------------------------------------------------------------------- save

SaveNote saveNote;

static void noteSave(SaveNote *note, int message, const char *name)
{
    note->message = message;
    formatText("%p%s", note->name, BACKUP_NAME_LENGTH, name);
}

// What a save writes: the record, whose three size fields it sets, and the
// bytes of the three blocks, each written in one write. A missing block
// (null) fails its write.
struct SaveSource {
    JigsawStatus *record;
    const void *pieces;
    uint32_t pieceBytes;
    const void *trays;
    uint32_t trayBytes;
    const void *picture;
    uint32_t pictureBytes;
    bool busyCursor; // the save in line shows it, the background save does not
};

static bool writeBytes(FileHandle file, const void *data, uint32_t size) { return data && writeFile(file, data, size); }

// Writes the whole jigsaw under the temporary name and flushes it; on any
// failure the temporary file is removed again.
static bool writeJigsawFile(const char *temporary, const SaveSource &source, SaveNote *note, bool *created)
{
    FileHandle file = createFileForWriting(temporary);
    if (!file) {
        // A file that an interrupted save left would have been replaced:
        // what is still there stands in the way of every save.
        if (nameTaken(temporary))
            noteSave(note, MSG_TEMPORARY_BLOCKED, temporary);
        return false;
    }
    *created = true;
    JigsawStatus &js = *source.record;
    js.pieceTableSize = source.pieceBytes;
    js.trayTableSize = source.trayBytes;
    js.pictureSize = source.pictureBytes;
    if (source.busyCursor)
        setBusyCursor(true);
    bool written = writeFile(file, &js, sizeof js) && writeBytes(file, source.pieces, js.pieceTableSize)
                   && writeBytes(file, source.trays, js.trayTableSize)
                   && writeBytes(file, source.picture, js.pictureSize) && writeFile(file, &js.magic, sizeof js.magic)
                   && flushFile(file);
    bool closed = closeFile(file);
    if (written && closed)
        return true;
    deleteFile(temporary);
    return false;
}

// Gives the data file a second name, the backup-to-be, so that the backup
// can take it after the data file has been replaced: a hard link where the
// file system has them, a flushed copy where not (or where the link fails
// for any other reason: a copy is slower, never unsafe).
static bool keepAsBackupToBe(const char *name, const char *backupToBe)
{
    if (fileExists(backupToBe))
        deleteFile(backupToBe);
    return linkFile(name, backupToBe) || copyFileFlushed(name, backupToBe);
}

// Puts the written and flushed temporary file in the data file's place.
// Each step happens whole or not at all, and the data file's name always
// holds a whole file: first the data file gets a second name, then the new
// file takes the data file's name in one step, and only then does the second
// name become the backup. The save stands or falls with the data file's
// replacement: on false the data file and the backup hold what they held.
// A backup that cannot be rotated (a read-only or locked backup, a second
// name that cannot be made) keeps what it held and does not cost the player
// the save, but is noted. Neither the temporary file nor the second name is
// left.
static bool placeNewFile(const char *name, const char *temporary, const char *backupToBe, const char *backup,
                         SaveNote *note)
{
    bool previous = fileExists(name);
    bool rotating = previous && keepAsBackupToBe(name, backupToBe);
    if (!replaceFile(temporary, name)) {
        deleteFile(temporary);
        if (rotating)
            deleteFile(backupToBe);
        return false;
    }
    if (rotating && replaceFile(backupToBe, backup))
        return true;
    // A second name that the backup could not take, or that an interrupted
    // save left behind.
    if (fileExists(backupToBe))
        deleteFile(backupToBe);
    if (previous)
        noteSave(note, MSG_BACKUP_NOT_KEPT, backup);
    return true;
}

// A name whose backup name keeps its ".BAK".
static bool savableName(const char *name) { return name && *name && strlen(name) <= DATA_NAME_LENGTH; }

// The save proper, from source to name, with what it finds in note.
static bool saveFrom(const char *name, const SaveSource &source, SaveNote *note)
{
    noteSave(note, MSG_NONE, "");
    if (!savableName(name))
        return false;
    char backup[BACKUP_NAME_LENGTH + 1];
    char backupToBe[BACKUP_NAME_LENGTH + 1];
    char temporary[BACKUP_NAME_LENGTH + 1];
    formatText("%p%s.BAK", backup, BACKUP_NAME_LENGTH, name);
    formatText("%p%s.OLD", backupToBe, BACKUP_NAME_LENGTH, name);
    formatText("%p%s.TMP", temporary, BACKUP_NAME_LENGTH, name);
    // The busy cursor comes on once the new file exists (writeJigsawFile)
    // and goes off at the end, whatever happened in between.
    bool created = false;
    bool saved = writeJigsawFile(temporary, source, note, &created)
                 && placeNewFile(name, temporary, backupToBe, backup, note);
    if (created && source.busyCursor)
        setBusyCursor(false);
    return saved;
}

bool saveJigsaw(const char *name)
{
    waitForBackgroundSave();
    SaveSource source = {&jigsawStatus,
                         lockBlock(pieceTableHandle),
                         blockSize(pieceTableHandle),
                         lockBlock(trayTableHandle),
                         blockSize(trayTableHandle),
                         lockBlock(pictureHandle),
                         blockSize(pictureHandle),
                         true};
    bool saved = saveFrom(name, source, &saveNote);
    unlockBlock(pieceTableHandle);
    unlockBlock(trayTableHandle);
    unlockBlock(pictureHandle);
    return saved;
}

// ------------------------------------------------------- background save

// The snapshot that a background save writes, and what came of it. Only the
// worker touches it between its start and waitForBackgroundSave.
static struct {
    WorkerHandle worker;
    JigsawStatus record;
    BlockHandle pieces; // copies of the two tables
    BlockHandle trays;
    char name[DATA_NAME_LENGTH + 1];
    SaveSource source;
    bool saved;
    SaveNote note;
    bool finished; // a result not yet taken
} background;

static void writeInBackground(void *)
{
    background.saved = saveFrom(background.name, background.source, &background.note);
}

// A copy of the block's first length bytes, or null.
static BlockHandle copyOfBlock(BlockHandle block, uint32_t length)
{
    BlockHandle copy = allocBlock(length, false);
    if (copy) {
        memcpy(lockBlock(copy), lockBlock(block), length);
        unlockBlock(block);
        unlockBlock(copy);
    }
    return copy;
}

// Lets go of the snapshot: the copies are freed, the picture unlocked.
static void dropSnapshot()
{
    unlockBlock(background.pieces);
    unlockBlock(background.trays);
    freeBlock(background.pieces);
    freeBlock(background.trays);
    background.pieces = background.trays = nullptr;
    unlockBlock(pictureHandle);
}

bool startBackgroundSave(const char *name)
{
    waitForBackgroundSave();
    background.finished = false;
    if (!savableName(name) || !pieceTableHandle || !trayTableHandle || !pictureHandle)
        return false;
    strcpy(background.name, name);
    background.record = jigsawStatus;
    uint32_t pieceBytes = blockSize(pieceTableHandle);
    uint32_t trayBytes = blockSize(trayTableHandle);
    background.pieces = copyOfBlock(pieceTableHandle, pieceBytes);
    background.trays = copyOfBlock(trayTableHandle, trayBytes);
    // The picture does not change in play, and nothing frees it before
    // waiting for this save: it is written from where it lies.
    background.source = {&background.record,
                         lockBlock(background.pieces),
                         pieceBytes,
                         lockBlock(background.trays),
                         trayBytes,
                         lockBlock(pictureHandle),
                         blockSize(pictureHandle),
                         false};
    if (background.pieces && background.trays)
        background.worker = startWorker(writeInBackground, nullptr);
    if (!background.worker) {
        dropSnapshot();
        return false;
    }
    // The size fields in memory are what the save sets them to.
    jigsawStatus.pieceTableSize = pieceBytes;
    jigsawStatus.trayTableSize = trayBytes;
    jigsawStatus.pictureSize = background.source.pictureBytes;
    return true;
}

bool backgroundSaveRunning() { return background.worker && !workerFinished(background.worker); }

void waitForBackgroundSave()
{
    if (!background.worker)
        return;
    joinWorker(background.worker);
    background.worker = nullptr;
    dropSnapshot();
    background.finished = true;
}

bool takeBackgroundSaveResult(bool *saved)
{
    waitForBackgroundSave();
    if (!background.finished)
        return false;
    background.finished = false;
    saveNote = background.note;
    *saved = background.saved;
    return true;
}
