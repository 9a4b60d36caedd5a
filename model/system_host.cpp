// system_host.cpp: the seam on a POSIX host, with fault injection for the tests
#include "model/system.h"
#include "model/system_host.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

// Backs the seam with malloc, POSIX descriptors and std::thread, and keeps counters and fault
// settings in one global record. Tests set fields of that record, run code that goes through the
// seam, then read the counts back. File operations that can be made to fail first pass through
// injectedFault, which numbers them. Block calls keep the open and locked totals, by which a leak
// shows. Workers run in line or on a thread as the record asks, and a mutex and a condition
// variable guard their state.
HostSystemRecord hostSystem;

// Header and bytes share one allocation, so a single free releases both. The size is the rounded
// length, and locks counts nested lockBlock calls.
struct SystemBlock {
    uint32_t size;
    int locks;
    alignas(8) uint8_t data[];
};

struct SystemFile {
    int fd;
};

void hostResetSystem()
{
    // Both totals are carried over the memset because blocks from before the reset are still to be
    // unlocked and freed, and those calls would otherwise take the totals below zero.
    int openBlocks = hostSystem.openBlocks;
    int lockedBlocks = hostSystem.lockedBlocks;
    memset(&hostSystem, 0, sizeof hostSystem);
    // Blocks outlive a reset: their count stays true.
    hostSystem.openBlocks = openBlocks;
    hostSystem.lockedBlocks = lockedBlocks;
}

BlockHandle allocBlock(uint32_t size, bool zeroFill)
{
    hostSystem.allocations++;
    // The counter is raised first, so the first call is number 1 and a setting of 0 never matches.
    if (hostSystem.failAllocationAt == hostSystem.allocations)
        return nullptr;
    // The limit is compared with the size asked for, before rounding.
    if (hostSystem.allocationLimit && size > hostSystem.allocationLimit)
        return nullptr;
    // Rounding is done in 64 bits so that a size near 4 GB cannot wrap. With a rounding of 64, a
    // request for 100 bytes gives (100 + 63) / 64 * 64 = 128.
    uint64_t length = size;
    if (hostSystem.allocationRounding > 1)
        length = (length + hostSystem.allocationRounding - 1) / hostSystem.allocationRounding * hostSystem.allocationRounding;
    if (length > 0xFFFFFFF0u)
        return nullptr;
    SystemBlock *block = (SystemBlock *)malloc(sizeof(SystemBlock) + (size_t)length);
    if (!block)
        return nullptr;
    block->size = (uint32_t)length;
    block->locks = 0;
    if (zeroFill)
        memset(block->data, 0, (size_t)length);
    hostSystem.openBlocks++;
    return block;
}

void freeBlock(BlockHandle block)
{
    if (!block)
        return;
    hostSystem.openBlocks--;
    // A block freed while locked takes its outstanding locks out of the total with it.
    hostSystem.lockedBlocks -= block->locks;
    free(block);
}

uint32_t blockSize(BlockHandle block)
{
    return block ? block->size : 0;
}

// The block never moves here, so nested locks return the same address.
void *lockBlock(BlockHandle block)
{
    if (!block)
        return nullptr;
    block->locks++;
    hostSystem.lockedBlocks++;
    return block->data;
}

void unlockBlock(BlockHandle block)
{
    // An unlock without a matching lock is ignored, which keeps both counts from going negative.
    if (!block || block->locks == 0)
        return;
    block->locks--;
    hostSystem.lockedBlocks--;
}

// Counts one file operation and tells whether it is the one that must fail.
static bool injectedFault(const char *operation)
{
    hostSystem.fileOperations++;
    // The exit is tested before the failure, so it wins when both name the same operation. _exit
    // runs no exit handlers and flushes no stdio buffers, much as a crash would leave things.
    if (hostSystem.exitAtFileOperation == hostSystem.fileOperations)
        _exit(HOST_EXIT_CODE);
    if (hostSystem.failFileOperationAt != hostSystem.fileOperations)
        return false;
    snprintf(hostSystem.lastFailedOperation, sizeof hostSystem.lastFailedOperation, "%s", operation);
    return true;
}

// Takes over the descriptor: if the handle cannot be allocated, the descriptor is closed here,
// since the caller has no other hold on it.
static FileHandle wrapDescriptor(int fd)
{
    if (fd < 0)
        return nullptr;
    SystemFile *file = (SystemFile *)malloc(sizeof(SystemFile));
    if (!file) {
        close(fd);
        return nullptr;
    }
    file->fd = fd;
    return file;
}

FileHandle openFileForReading(const char *name)
{
    if (injectedFault("open"))
        return nullptr;
    // Opening without waiting: a named pipe would hold an ordinary open until
    // a writer comes. Only a regular file goes on, and then reads block again.
    int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || fcntl(fd, F_SETFL, 0) != 0) {
        close(fd);
        return nullptr;
    }
    return wrapDescriptor(fd);
}

FileHandle createFileForWriting(const char *name)
{
    if (injectedFault("create"))
        return nullptr;
    return wrapDescriptor(open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
}

bool readFile(FileHandle file, void *data, uint32_t size, uint32_t *done)
{
    *done = 0;
    if (injectedFault("read"))
        return false;
    uint8_t *at = (uint8_t *)data;
    // A read may return fewer bytes than asked, so it repeats until size is reached or the file
    // ends. Asking for 324 bytes of a 100-byte file moves 100, then 0, and returns true with *done
    // at 100; callers must check the count. The whole loop is one counted operation.
    while (*done < size) {
        ssize_t n = read(file->fd, at + *done, size - *done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        *done += (uint32_t)n;
    }
    return true;
}

bool writeFile(FileHandle file, const void *data, uint32_t size)
{
    if (injectedFault("write"))
        return false;
    const uint8_t *at = (const uint8_t *)data;
    uint32_t written = 0;
    // A partial write goes on from where it stopped, and a signal before any byte moved only
    // repeats the call.
    while (written < size) {
        ssize_t n = write(file->fd, at + written, size - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += (uint32_t)n;
    }
    return true;
}

int64_t fileLength(FileHandle file)
{
    struct stat info;
    if (fstat(file->fd, &info) != 0)
        return -1;
    return (int64_t)info.st_size;
}

bool flushFile(FileHandle file)
{
    if (injectedFault("flush"))
        return false;
    return fsync(file->fd) == 0;
}

bool closeFile(FileHandle file)
{
    // The fault is noted but the descriptor is still closed and the handle freed, so the handle
    // must not be used again even after a false result.
    bool failed = injectedFault("close");
    bool closed = close(file->fd) == 0;
    free(file);
    return closed && !failed;
}

bool deleteFile(const char *name)
{
    if (injectedFault("delete"))
        return false;
    return unlink(name) == 0;
}

// Makes a rename in the directory of name durable.
static void syncDirectoryOf(const char *name)
{
    char directory[4096];
    snprintf(directory, sizeof directory, "%s", name);
    char *slash = strrchr(directory, '/');
    // Cuts the name back to its directory: "saves/a" becomes "saves", "/a" keeps its slash and
    // becomes "/", and a bare "a" becomes ".".
    if (slash)
        *(slash == directory ? slash + 1 : slash) = 0;
    else
        strcpy(directory, ".");
    int fd = open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

bool replaceFile(const char *from, const char *to)
{
    if (injectedFault("replace"))
        return false;
    if (rename(from, to) != 0)
        return false;
    // The directory is synced only after the rename, as it is the directory entry that has to
    // reach the disk. A failure of this sync is not reported.
    syncDirectoryOf(to);
    return true;
}

bool linkFile(const char *from, const char *to)
{
    if (injectedFault("link") || hostSystem.noHardLinks)
        return false;
    return link(from, to) == 0;
}

// Counts as one file operation, however many reads and writes it takes.
bool copyFileFlushed(const char *from, const char *to)
{
    if (injectedFault("copy"))
        return false;
    int in = open(from, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat info;
    if (fstat(in, &info) != 0 || !S_ISREG(info.st_mode) || fcntl(in, F_SETFL, 0) != 0) {
        close(in);
        return false;
    }
    int out = open(to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const size_t length = 1 << 20;
    uint8_t *buffer = (uint8_t *)malloc(length);
    bool copied = out >= 0 && buffer;
    while (copied) {
        ssize_t n = read(in, buffer, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Zero is the end of the file and means success; a negative count is a read error.
            copied = n == 0;
            break;
        }
        for (ssize_t done = 0; copied && done < n;) {
            ssize_t w = write(out, buffer + done, (size_t)(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            copied = w > 0;
            done += w > 0 ? w : 0;
        }
    }
    free(buffer);
    close(in);
    if (out >= 0) {
        // The calls stand left of && so that both run even after an earlier failure; otherwise the
        // descriptor would stay open.
        copied = fsync(out) == 0 && copied;
        copied = close(out) == 0 && copied;
        if (!copied)
            unlink(to);
    }
    return copied;
}

bool fileExists(const char *name)
{
    struct stat info;
    // stat follows symbolic links, so a link to a regular file counts as one.
    return stat(name, &info) == 0 && S_ISREG(info.st_mode);
}

bool nameTaken(const char *name)
{
    struct stat info;
    // lstat looks at the name itself, so even a symbolic link that leads nowhere counts as taken.
    return lstat(name, &info) == 0;
}

// The workers' counts and their hold are kept under this lock.
static std::mutex workerLock;
static std::condition_variable workerReleased;
static bool workersReleased;

struct SystemWorker {
    std::thread thread; // none for a worker run in line
    bool joining;
    bool finished;
};

void hostReleaseWorkers()
{
    std::lock_guard<std::mutex> hold(workerLock);
    workersReleased = true;
    workerReleased.notify_all();
}

WorkerHandle startWorker(void (*work)(void *), void *argument)
{
    if (hostSystem.noWorkers)
        return nullptr;
    SystemWorker *worker = new SystemWorker{};
    hostSystem.workersStarted++;
    // In line, the work is over before the caller gets its handle, so workerFinished is true from
    // the start and joinWorker has no thread to wait for.
    if (!hostSystem.threadWorkers) {
        if (hostSystem.workersAtOnceMost < 1)
            hostSystem.workersAtOnceMost = 1;
        work(argument);
        worker->finished = true;
        return worker;
    }
    std::lock_guard<std::mutex> hold(workerLock);
    // Starting a threaded worker sets the hold again, so an earlier release does not let this one
    // through.
    workersReleased = false;
    worker->thread = std::thread([worker, work, argument] {
        {
            std::unique_lock<std::mutex> held(workerLock);
            // Joining also ends the hold, since joinWorker would otherwise wait for ever on a
            // thread that nobody released. Held workers are not yet counted as running.
            if (hostSystem.holdWorkers)
                workerReleased.wait(held, [worker] { return workersReleased || worker->joining; });
            if (++hostSystem.workersRunning > hostSystem.workersAtOnceMost)
                hostSystem.workersAtOnceMost = hostSystem.workersRunning;
        }
        // The work runs without the lock, so workers can overlap and workerFinished can answer
        // meanwhile.
        work(argument);
        std::lock_guard<std::mutex> held(workerLock);
        hostSystem.workersRunning--;
        worker->finished = true;
    });
    return worker;
}

bool workerFinished(WorkerHandle worker)
{
    std::lock_guard<std::mutex> hold(workerLock);
    return worker->finished;
}

void joinWorker(WorkerHandle worker)
{
    if (!worker)
        return;
    if (worker->thread.joinable()) {
        {
            // The flag is set under the lock so that a held thread cannot miss it between testing
            // its condition and going to sleep. Other held workers wake too, find their own flag
            // unset and wait on.
            std::lock_guard<std::mutex> hold(workerLock);
            worker->joining = true;
            workerReleased.notify_all();
        }
        worker->thread.join();
    }
    // The thread has been joined by now, which std::thread requires before it is destroyed. The
    // handle is invalid afterwards.
    delete worker;
}

void setBusyCursor(bool busy)
{
    if (busy)
        hostSystem.busyOn++;
    else
        hostSystem.busyOff++;
    hostSystem.busy = busy;
}

// Only records the error and returns, so on the host the caller carries on after it, where the
// game would close.
void systemInternalError(const char *text)
{
    hostSystem.internalErrors++;
    snprintf(hostSystem.lastInternalError, sizeof hostSystem.lastInternalError, "%s", text ? text : "");
}
