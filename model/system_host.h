// system_host.h: controls of the host seam, for tests and the host tools
#ifndef VEXTARI_MODEL_SYSTEM_HOST_H
#define VEXTARI_MODEL_SYSTEM_HOST_H

#include <stdint.h>

// File operations (open, create, read, write, flush, close, delete, rename,
// replace, link, copy) are counted from 1 since the last hostResetSystem.
// When failAt is above 0, the operation of that number fails as a real one
// would: nothing is changed on disk, and a failed close still closes the
// descriptor. When exitAt is above 0, the process ends at once with
// HOST_EXIT_CODE as it reaches the operation of that number, before doing it,
// as a crash or a power cut would end it. A worker's operations count with
// the others: the tests make no file operation of their own while one runs.
struct HostSystemRecord {
    int fileOperations;        // file operations so far
    int failFileOperationAt;   // 0: none fails
    int exitAtFileOperation;   // 0: never
    bool noHardLinks;          // linkFile answers as on a file system without hard links
    int failAllocationAt;      // 0: none fails; else the n-th allocBlock fails
    int allocations;           // allocBlock calls so far
    uint32_t allocationLimit;  // allocations above this many bytes fail; 0: no limit
    uint32_t allocationRounding; // blocks are rounded up to a multiple of this; 0: exact
    int busyOn;                // setBusyCursor(true) calls
    int busyOff;               // setBusyCursor(false) calls
    bool busy;                 // the state of the cursor after the last call
    int internalErrors;        // systemInternalError calls
    char lastInternalError[128];
    int openBlocks;            // blocks allocated and not yet freed
    int lockedBlocks;          // lockBlock calls not yet matched by unlockBlock
    char lastFailedOperation[16]; // name of the operation that was made to fail
    bool noWorkers;            // startWorker answers as if no thread could be had
    bool threadWorkers;        // a worker runs on a thread; otherwise its work is done in startWorker
    bool holdWorkers;          // a worker's thread waits before its work until released or joined
    int workersStarted;        // startWorker calls that started a worker
    int workersRunning;        // workers doing their work now
    int workersAtOnceMost;     // the most workers that did their work at the same time
};

#define HOST_EXIT_CODE 86

extern HostSystemRecord hostSystem;

// Clears the counters and the injected faults (never while a worker runs).
void hostResetSystem();
// Lets the workers held by holdWorkers do their work.
void hostReleaseWorkers();

#endif
