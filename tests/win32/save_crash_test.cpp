// save_crash_test.cpp: saves through the Win32 file layer that end, as a crash would end them, at each of their file operations
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "app/system_win32.h"
#include "model/datafile.h"
#include "tests/shared/jigsaw_files.h"
#include "tests/win32/harness.h"

namespace {

// The child's orders: "n how name", how being 'i' for the save in line or
// 'b' for a background save, in the environment it inherits.
const char CHILD_ORDERS[] = "VEXTARI_SAVE_ENDS_AT";
const UINT ENDED_AT_OPERATION = 86;

int operationsLeft;

void endAtTheLastOperation()
{
    if (--operationsLeft == 0)
        ExitProcess(ENDED_AT_OPERATION);
}

// Runs this program as a child that saves the jigsaw titled "new" under
// name, in line or in the background, and ends as its n-th file operation
// begins; its exit code.
DWORD saveInAChildEndingAt(int n, char how, const std::string &name)
{
    std::string orders = std::to_string(n) + " " + how + " " + name;
    SetEnvironmentVariableA(CHILD_ORDERS, orders.c_str());
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, sizeof program);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child = {};
    BOOL started = CreateProcessA(program, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child);
    SetEnvironmentVariableA(CHILD_ORDERS, nullptr);
    if (!started)
        return (DWORD)-1;
    DWORD code = (DWORD)-1;
    if (WaitForSingleObject(child.hProcess, 60000) == WAIT_OBJECT_0)
        GetExitCodeProcess(child.hProcess, &code);
    else
        TerminateProcess(child.hProcess, 1);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return code;
}

} // namespace

int runAsSaveChild()
{
    char orders[MAX_PATH + 16];
    DWORD length = GetEnvironmentVariableA(CHILD_ORDERS, orders, sizeof orders);
    if (length == 0 || length >= sizeof orders)
        return -1;
    char *how = strchr(orders, ' ');
    if (!how || strlen(how) < 4)
        return 2;
    *how++ = 0;
    const char *name = how + 2;
    buildSmallJigsaw(SHAPE_TRADITIONAL1);
    strcpy(jigsawStatus.title, "new");
    operationsLeft = atoi(orders);
    fileOperationWatch = endAtTheLastOperation;
    if (*how == 'i')
        return saveJigsaw(name) ? 0 : 1;
    // The worker writes the snapshot while play changes the jigsaw; the
    // end comes on the worker's thread.
    if (!startBackgroundSave(name))
        return 3;
    strcpy(jigsawStatus.title, "changed");
    bool saved = false;
    takeBackgroundSaveResult(&saved);
    return saved ? 0 : 1;
}

// A save ended at its n-th file operation, for every n, through
// CreateHardLinkA and MoveFileExA, in line and on the background save's
// worker thread: after each end the data file and its backup load and hold
// the statuses that they may, and the next save leaves nothing over.
TEST_F(DataFileTest, ASaveEndedAtAnyFileOperationLeavesTheDataFileWhole)
{
    std::string name = path("CRASH.ZKV");
    for (char how : {'i', 'b'}) {
        bool finished = false;
        for (int n = 1; !finished && n < 40; n++) {
            SCOPED_TRACE(testing::Message() << (how == 'i' ? "in line" : "background") << ", operation " << n);
            buildSmallJigsaw(SHAPE_TRADITIONAL1);
            ASSERT_NO_FATAL_FAILURE(saveOlderThenPrevious(name));

            DWORD code = saveInAChildEndingAt(n, how, name);
            ASSERT_TRUE(code == 0 || code == ENDED_AT_OPERATION) << code;
            finished = code == 0;
            expectWholeAfterAnEndedSave(name, finished);
        }
        EXPECT_TRUE(finished);
    }
}
