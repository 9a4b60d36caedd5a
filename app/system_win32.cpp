// system_win32.cpp: the core's seam on Windows: movable global memory, unshared files, a worker thread, the game's cursor and error boxes
#include <windows.h>

#include "app/system_win32.h"
#include "messages/feedback_win32.h"
#include "model/system.h"
#include "winbase/status_win32.h"

// Carries the core's memory, file and worker calls to Win32 behind opaque handles, where null
// stands for a failed open, allocation or start. A block has to be locked before its bytes are
// reached. File operations report to fileOperationWatch before they act. A worker runs on its own
// thread, posts WM_WORKER_DONE to the tray window and is freed by joinWorker.
BlockHandle allocBlock(uint32_t size, bool zeroFill)
{
    UINT flags = GMEM_MOVEABLE | (zeroFill ? GMEM_ZEROINIT : 0);
    // A movable block of size 0 would come back discarded, with nothing to lock, so at least one
    // byte is requested.
    return (BlockHandle)GlobalAlloc(flags, size ? size : 1);
}

void freeBlock(BlockHandle block)
{
    if (block)
        GlobalFree((HGLOBAL)block);
}

// May exceed the size asked for, since GlobalAlloc can round up.
uint32_t blockSize(BlockHandle block)
{
    return block ? (uint32_t)GlobalSize((HGLOBAL)block) : 0;
}

void *lockBlock(BlockHandle block)
{
    return block ? GlobalLock((HGLOBAL)block) : nullptr;
}

void unlockBlock(BlockHandle block)
{
    if (block)
        GlobalUnlock((HGLOBAL)block);
}

// CreateFileA reports failure as INVALID_HANDLE_VALUE, which is not null; callers get null
// instead.
static FileHandle wrapFile(HANDLE file)
{
    return file == INVALID_HANDLE_VALUE ? nullptr : (FileHandle)file;
}

void (*fileOperationWatch)();

// Every operation on a file or a name below starts here.
static void watchFileOperation()
{
    if (fileOperationWatch)
        fileOperationWatch();
}

// A name that is not a file on a disk (a pipe, a console, a serial port)
// is closed again before anything reads from it.
static HANDLE openDiskFileForReading(const char *name)
{
    HANDLE file = CreateFileA(name, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE && GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

FileHandle openFileForReading(const char *name)
{
    watchFileOperation();
    return wrapFile(openDiskFileForReading(name));
}

FileHandle createFileForWriting(const char *name)
{
    watchFileOperation();
    return wrapFile(CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool readFile(FileHandle file, void *data, uint32_t size, uint32_t *done)
{
    watchFileOperation();
    DWORD moved = 0;
    // At the end of the file this succeeds with *done at 0, so a short read shows only in *done.
    BOOL ok = ReadFile((HANDLE)file, data, size, &moved, nullptr);
    *done = moved;
    return ok != 0;
}

bool writeFile(FileHandle file, const void *data, uint32_t size)
{
    watchFileOperation();
    DWORD moved = 0;
    // A partial write counts as failure.
    return WriteFile((HANDLE)file, data, size, &moved, nullptr) && moved == size;
}

int64_t fileLength(FileHandle file)
{
    LARGE_INTEGER length;
    if (!GetFileSizeEx((HANDLE)file, &length))
        return -1;
    return length.QuadPart;
}

bool flushFile(FileHandle file)
{
    watchFileOperation();
    return FlushFileBuffers((HANDLE)file) != 0;
}

bool closeFile(FileHandle file)
{
    watchFileOperation();
    return CloseHandle((HANDLE)file) != 0;
}

bool deleteFile(const char *name)
{
    watchFileOperation();
    return DeleteFileA(name) != 0;
}

bool replaceFile(const char *from, const char *to)
{
    watchFileOperation();
    // Without MOVEFILE_COPY_ALLOWED, a move to another volume fails rather than turning into a
    // copy.
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool linkFile(const char *from, const char *to)
{
    watchFileOperation();
    // CreateHardLinkA takes the new name first and fails if it already exists.
    return CreateHardLinkA(to, from, nullptr) != 0;
}

bool copyFileFlushed(const char *from, const char *to)
{
    watchFileOperation();
    HANDLE in = openDiskFileForReading(from);
    if (in == INVALID_HANDLE_VALUE)
        return false;
    HANDLE out = CreateFileA(to, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
        CloseHandle(in);
        return false;
    }
    // Copies 1 MiB at a time: a file of 2.5 MiB takes two full reads and a half one, then a read
    // of 0 bytes ends the loop with copied still true.
    const DWORD length = 1 << 20;
    void *buffer = VirtualAlloc(nullptr, length, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    bool copied = buffer != nullptr;
    while (copied) {
        DWORD read = 0, written = 0;
        copied = ReadFile(in, buffer, length, &read, nullptr) != 0;
        if (!copied || read == 0)
            break;
        copied = WriteFile(out, buffer, read, &written, nullptr) && written == read;
    }
    if (buffer)
        VirtualFree(buffer, 0, MEM_RELEASE);
    CloseHandle(in);
    // Flush and close stand before "&& copied" so that they run after a failure too; the unshared
    // handle must be closed before DeleteFileA can remove the partial copy.
    copied = FlushFileBuffers(out) && copied;
    copied = CloseHandle(out) && copied;
    if (!copied)
        DeleteFileA(to);
    return copied;
}

bool fileExists(const char *name)
{
    DWORD attributes = GetFileAttributesA(name);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Unlike fileExists, true for a directory as well.
bool nameTaken(const char *name) { return GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES; }

struct SystemWorker {
    void (*work)(void *);
    void *argument;
    HANDLE thread;
};

static DWORD WINAPI runWorker(void *parameter)
{
    SystemWorker *worker = (SystemWorker *)parameter;
    worker->work(worker->argument);
    // Posted while the thread is still running, so workerFinished can be false for a moment after
    // the message arrives.
    PostMessageA(mainWindow, WM_WORKER_DONE, 0, 0);
    return 0;
}

WorkerHandle startWorker(void (*work)(void *), void *argument)
{
    SystemWorker *worker = new SystemWorker{work, argument, nullptr};
    // From here the thread uses worker, which must live until joinWorker has waited for the
    // thread's end.
    worker->thread = CreateThread(nullptr, 0, runWorker, worker, 0, nullptr);
    if (!worker->thread) {
        delete worker;
        return nullptr;
    }
    return worker;
}

bool workerFinished(WorkerHandle worker) { return WaitForSingleObject(worker->thread, 0) == WAIT_OBJECT_0; }

void joinWorker(WorkerHandle worker)
{
    if (!worker)
        return;
    WaitForSingleObject(worker->thread, INFINITE);
    CloseHandle(worker->thread);
    delete worker;
}

unsigned long (*checkedCallFailure)(int call);

bool checkedCallFails(int call)
{
    DWORD error = checkedCallFailure ? checkedCallFailure(call) : 0;
    // Lets the caller's GetLastError see the error as if the real call had failed:
    // ERROR_ACCESS_DENIED for CALL_MUTEX sends runVextari to bringRunningCopyForward.
    if (error)
        SetLastError(error);
    return error != 0;
}

void systemInternalError(const char *text)
{
    reportInternalError(mainWindow, text);
}
