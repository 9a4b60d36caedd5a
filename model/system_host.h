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
// as a crash or a power cut would end it.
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
};

#define HOST_EXIT_CODE 86

extern HostSystemRecord hostSystem;

// Clears the counters and the injected faults.
void hostResetSystem();

#endif
