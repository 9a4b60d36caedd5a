// system.h: the narrow seam through which the portable core reaches the machine
//
// The core (status record and tables, data file, generation, layout, shapes,
// outlines, the formatter and the pixel arithmetic) never includes a platform
// header. Movable memory blocks, files, a worker thread, the busy cursor and
// internal errors are reached through these functions alone. There are two
// implementations: app/system_win32.cpp (GlobalAlloc, CreateFileA without
// sharing, CreateThread, the cursor and message boxes of the game) and
// model/system_host.cpp (ordinary memory, POSIX files and std::thread, with
// fault injection and call records for the tests).
#ifndef VEXTARI_MODEL_SYSTEM_H
#define VEXTARI_MODEL_SYSTEM_H

#include <stdint.h>

// A movable memory block. Null means "no block".
typedef struct SystemBlock *BlockHandle;

// Allocates a block of at least size bytes; zero-filled when zeroFill is set.
// Returns null when the memory cannot be had. A block may be longer than asked
// for (an allocator's rounding); blockSize tells its real length.
BlockHandle allocBlock(uint32_t size, bool zeroFill);
void freeBlock(BlockHandle block);
uint32_t blockSize(BlockHandle block);
// Locking gives the block's address for the length of one operation.
void *lockBlock(BlockHandle block);
void unlockBlock(BlockHandle block);

// An open file. Null means "no file".
typedef struct SystemFile *FileHandle;

// Opens an existing regular file for reading, without sharing. Anything
// else (a directory, a pipe, a device) is refused before it is waited on.
FileHandle openFileForReading(const char *name);
// Creates a file for writing, replacing any file of that name, without sharing.
FileHandle createFileForWriting(const char *name);
// One read of up to size bytes; *done receives the count moved. False on error.
bool readFile(FileHandle file, void *data, uint32_t size, uint32_t *done);
// One write of size bytes; false unless all of them were written.
bool writeFile(FileHandle file, const void *data, uint32_t size);
// Length of an open file in bytes, or -1 when it cannot be told.
int64_t fileLength(FileHandle file);
// Forces what was written out to the disk.
bool flushFile(FileHandle file);
bool closeFile(FileHandle file);
bool deleteFile(const char *name);
// Renames a file over another, replacing it, and writes the change through.
bool replaceFile(const char *from, const char *to);
bool fileExists(const char *name);
// Whether anything at all has the name: a file, a directory or another kind.
bool nameTaken(const char *name);

// Gives the file from the second name to (a hard link), which must be free.
// False when no link was made, whatever the reason: a file system without
// hard links (FAT) says so in as many ways as there are systems.
bool linkFile(const char *from, const char *to);
// Copies the file from to a new file to, replacing any file of that name,
// and forces the copy out to the disk; on failure no file to is left.
bool copyFileFlushed(const char *from, const char *to);

// Work done on a thread of its own. Null means "no worker".
typedef struct SystemWorker *WorkerHandle;

// Starts work(argument) on a worker thread; null when no thread can be had
// (the caller then does the work itself). In the game the tray window is
// sent WM_WORKER_DONE (winbase/status_win32.h) once the work has returned.
WorkerHandle startWorker(void (*work)(void *), void *argument);
// Whether the worker's work has returned.
bool workerFinished(WorkerHandle worker);
// Waits until the worker's work has returned, then lets the worker go.
void joinWorker(WorkerHandle worker);

// Shows the hourglass while busy is set, the arrow otherwise. In the game it
// is the busy cursor of the message boxes (messages/feedback_win32.cpp).
void setBusyCursor(bool busy);
// An impossible state: the game shows "Fatal internal error in <text>" and
// closes without saving.
void systemInternalError(const char *text);

#endif
