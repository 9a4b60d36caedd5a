// datafile.h: the data file, which holds one jigsaw: record, piece table, tray table, picture, trailer
//
// The file is the 324-byte status record followed by the PieceTable, the
// TrayTable and the picture block, byte for byte as they lie in memory, and
// a 4-byte trailer holding STATUS_MAGIC. Every save keeps the previous data
// file under the name with ".BAK" appended.
#ifndef VEXTARI_MODEL_DATAFILE_H
#define VEXTARI_MODEL_DATAFILE_H

#include <stdint.h>

#include "model/system.h"

// Capacity of a backup name, the ".BAK" included.
#define BACKUP_NAME_LENGTH 250
// Longest data file name whose backup name still ends in ".BAK".
#define DATA_NAME_LENGTH (BACKUP_NAME_LENGTH - 4)
// How much longer than its contents a block of a data file may be: more
// than any allocator's rounding, far less than a damaged size could claim.
#define BLOCK_SIZE_ALLOWANCE 65536

// Writes the record and the three blocks under name, keeping the previous
// data file as the backup (name + ".BAK"). The new file is written whole
// under name + ".TMP" and flushed; then the data file gets a second name,
// name + ".OLD" (a hard link, or a flushed copy where the file system has no
// hard links), the new file replaces the data file in one step, and the
// second name replaces the backup. So:
// - at every instant the data file's name holds a whole file, the previous
//   status or the new one;
// - on false the data file and its backup hold what they held, and nothing
//   that the save made is left (a name longer than DATA_NAME_LENGTH is
//   refused untouched);
// - on true the data file holds the new status and the backup the previous,
//   unless the backup could not be rotated (read-only, locked, a directory,
//   or no second name to be had): then it keeps what it held, the save still
//   counts, and saveNote says so;
// - what an interrupted save leaves (.TMP, .OLD) is removed by the next save
//   and never read as the player's data.
// The three size fields are set to the blocks' lengths once the temporary
// file has been created. saveNote tells what else the save found. A
// background save still running is waited for first.
bool saveJigsaw(const char *name);

// The automatic save in play, which must not hold play up: the record and
// the two tables are copied as they are now, and a worker thread writes them
// with the picture, byte for byte and step for step as saveJigsaw would, but
// without the busy cursor. False, with nothing started, when the copies or
// the thread cannot be had, or the name would be refused: the caller then
// saves in line. A background save still running is waited for first, so
// two never overlap. Until it has been waited for, the jigsaw's blocks must
// not be freed or replaced: freeJigsawBlocks, saveJigsaw and loadJigsaw wait.
bool startBackgroundSave(const char *name);
// Whether a background save has been started and not yet waited for, and
// is still writing.
bool backgroundSaveRunning();
// Waits until a background save has finished, if one runs; its result waits
// for takeBackgroundSaveResult.
void waitForBackgroundSave();
// Once for every background save, after waiting for it: true with *saved
// its result and saveNote what it found. False when there is none to take.
bool takeBackgroundSaveResult(bool *saved);

// What the last save found besides its result, for the player
// (messages/save_report.h): message is MSG_NONE, or
// - after true, MSG_BACKUP_NOT_KEPT: there was a data file, but the backup
//   could not take it and still holds an older status (name: the backup's);
// - after false, MSG_TEMPORARY_BLOCKED: the temporary file could not be made
//   because something of its name, a directory or a file that may not be
//   replaced, is in the way (name: the temporary file's).
struct SaveNote {
    int message;
    char name[BACKUP_NAME_LENGTH + 1];
};
extern SaveNote saveNote;

// Reads the named file into the record and three new blocks (the three
// handles must be null). Returns MSG_NONE (0), MSG_CANNOT_OPEN_FILE (8),
// MSG_READ_ERROR (9), MSG_NOT_JIGSAW_FILE (10, also for any file that fails
// checkJigsaw) or MSG_LOAD_NO_MEMORY (11). On failure no block is left.
// A background save still running is waited for first.
int loadJigsaw(const char *name);
// Why the last load's checks refused the file (checkJigsawRecord or
// checkJigsaw), null when they did not; for the tools, never shown by the game.
extern const char *loadRefusal;

// Why a jigsaw is refused: a short English text naming the first value that
// is out of line, or null when the jigsaw in memory (record and the three
// blocks) is one that the program could have written. Every size, count and
// index that later code trusts is checked, nothing that the windows recompute.
const char *checkJigsaw();
// The same for the record alone, against the length of the file that holds
// it (-1: not known); run before any block is allocated.
const char *checkJigsawRecord(int64_t fileLength);

#endif
