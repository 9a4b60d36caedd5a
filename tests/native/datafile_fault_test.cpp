// datafile_fault_test.cpp: saves and loads whose file operations or allocations fail, and the busy cursor
#include "tests/shared/jigsaw_files.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "messages/save_report.h"
#include "model/system_host.h"
#include "texts/message_table.h"
#include "texts/message_table.h"

namespace {

struct DataFileFaults : DataFileTest {
    void SetUp() override
    {
        DataFileTest::SetUp();
        hostResetSystem();
    }
    void TearDown() override
    {
        hostResetSystem();
        DataFileTest::TearDown();
    }
    // The title of the jigsaw that the named file holds, "none" when it does
    // not load, read with no fault injected.
    std::string titleIn(const std::string &name)
    {
        int failAt = hostSystem.failFileOperationAt;
        hostSystem.failFileOperationAt = 0;
        std::string title = titleInFile(name);
        hostSystem.failFileOperationAt = failAt;
        return title;
    }
};

// A save whose n-th file operation fails, for each n, with and without hard
// links. The save stands or falls with the data file's replacement: before
// it, a failure changes nothing; a backup that cannot be rotated keeps what
// it held, the save still keeps the new status, and the note says so. A
// failure with nothing in the way of the temporary file has no reason to give.
TEST_F(DataFileFaults, NoFailingFileOperationOfASaveLosesWhatTheDataFileHeld)
{
    std::string name = path("FAULT.ZKV");
    const int STALE = MSG_BACKUP_NOT_KEPT;
    struct Case {
        bool hardLinks;
        int failAt;
        const char *operation;
        bool saved;
        const char *data, *backup;
        int note;
    };
    const Case cases[] = {
        {true, 1, "create", false, "previous", "older", MSG_NONE},
        {true, 2, "write", false, "previous", "older", MSG_NONE},  // the record
        {true, 3, "write", false, "previous", "older", MSG_NONE},  // the piece table
        {true, 6, "write", false, "previous", "older", MSG_NONE},  // the trailer
        {true, 7, "flush", false, "previous", "older", MSG_NONE},
        {true, 8, "close", false, "previous", "older", MSG_NONE},
        {true, 9, "link", true, "new", "previous", MSG_NONE},       // copied instead
        {true, 10, "replace", false, "previous", "older", MSG_NONE}, // the data file
        {true, 11, "replace", true, "new", "older", STALE},          // the backup
        {false, 10, "copy", true, "new", "older", STALE},
        {false, 11, "replace", false, "previous", "older", MSG_NONE},
        {false, 12, "replace", true, "new", "older", STALE},
        {true, 0, "", true, "new", "previous", MSG_NONE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.hardLinks ? "hard links" : "no hard links") << ", operation " << c.failAt
                                        << " " << c.operation);
        hostResetSystem();
        buildSmallJigsaw(SHAPE_ZIGZAG);
        ASSERT_NO_FATAL_FAILURE(saveOlderThenPrevious(name));

        hostResetSystem();
        hostSystem.noHardLinks = !c.hardLinks;
        hostSystem.failFileOperationAt = c.failAt;
        EXPECT_EQ(saveJigsaw(name.c_str()), c.saved);
        if (c.failAt) {
            EXPECT_STREQ(hostSystem.lastFailedOperation, c.operation);
        } else {
            EXPECT_EQ(hostSystem.fileOperations, 11);
        }
        EXPECT_FALSE(hostSystem.busy);
        EXPECT_EQ(hostSystem.busyOn, hostSystem.busyOff);
        // A file that cannot be created ends the save before the busy cursor.
        EXPECT_EQ(hostSystem.busyOn, c.failAt == 1 ? 0 : 1);
        EXPECT_FALSE(fileIsThere(name + ".TMP"));
        EXPECT_FALSE(fileIsThere(name + ".OLD"));
        EXPECT_EQ(titleIn(name), c.data);
        EXPECT_EQ(titleIn(name + ".BAK"), c.backup);
        EXPECT_EQ(jigsawStatus.pieceTableSize, blockSize(pieceTableHandle));
        EXPECT_EQ(saveNote.message, c.note);
        EXPECT_EQ(saveNote.name, c.note ? name + ".BAK" : "");
    }
}

// A background save against a save in line of the same jigsaw, with the
// n-th file operation failing, for each n, with and without hard links. The
// jigsaw changes in memory while the worker is held before its first
// operation: the files, their bytes, the result and the note are still
// those of the save in line at the snapshot, and no busy cursor is shown.
TEST_F(DataFileFaults, ABackgroundSaveWritesItsSnapshotAsASaveInLineWould)
{
    std::string name = path("BACK.ZKV");
    struct Outcome {
        bool saved;
        Bytes data, backup;
        int note;
        std::string noteName;
    };
    auto save = [&](bool background, bool hardLinks, int failAt) {
        hostResetSystem();
        buildSmallJigsaw(SHAPE_TRADITIONAL2);
        EXPECT_NO_FATAL_FAILURE(saveOlderThenPrevious(name));
        hostResetSystem();
        hostSystem.noHardLinks = !hardLinks;
        hostSystem.failFileOperationAt = failAt;
        hostSystem.threadWorkers = hostSystem.holdWorkers = true;
        strcpy(jigsawStatus.title, "new");
        Outcome outcome = {};
        if (background) {
            EXPECT_TRUE(startBackgroundSave(name.c_str()));
            strcpy(jigsawStatus.title, "changed");
            jigsawStatus.piecesPlaced++;
            lockPieceTable(true);
            pieceRecord(0)->placed = 1;
            lockPieceTable(false);
            hostReleaseWorkers();
            EXPECT_TRUE(takeBackgroundSaveResult(&outcome.saved));
            EXPECT_FALSE(takeBackgroundSaveResult(&outcome.saved)) << "a result is taken once";
            EXPECT_EQ(hostSystem.busyOn, 0);
            EXPECT_EQ(hostSystem.workersStarted, 1);
        } else {
            outcome.saved = saveJigsaw(name.c_str());
        }
        outcome.data = readWholeFile(name);
        outcome.backup = readWholeFile(name + ".BAK");
        outcome.note = saveNote.message;
        outcome.noteName = saveNote.name;
        EXPECT_EQ(hostSystem.lockedBlocks, 0);
        EXPECT_FALSE(fileIsThere(name + ".TMP"));
        EXPECT_FALSE(fileIsThere(name + ".OLD"));
        return outcome;
    };
    for (bool hardLinks : {true, false}) {
        for (int failAt = 0; failAt <= 13; failAt++) {
            SCOPED_TRACE(testing::Message() << (hardLinks ? "hard links" : "no hard links") << ", operation " << failAt);
            Outcome inLine = save(false, hardLinks, failAt);
            Outcome background = save(true, hardLinks, failAt);
            EXPECT_EQ(background.saved, inLine.saved);
            EXPECT_TRUE(background.data == inLine.data);
            EXPECT_TRUE(background.backup == inLine.backup);
            EXPECT_EQ(background.note, inLine.note);
            EXPECT_EQ(background.noteName, inLine.noteName);
        }
    }
}

// A background save that cannot have its copies or its thread starts
// nothing and leaves the files alone: the caller saves in line.
TEST_F(DataFileFaults, ABackgroundSaveWithoutItsCopiesOrThreadStartsNothing)
{
    std::string name = path("NONE.ZKV");
    buildSmallJigsaw(SHAPE_SQUARE);
    for (int fault = 0; fault < 3; fault++) {
        SCOPED_TRACE(fault);
        hostResetSystem();
        hostSystem.threadWorkers = true;
        hostSystem.noWorkers = fault == 0;
        hostSystem.failAllocationAt = fault;  // the copy of either table
        int blocks = hostSystem.openBlocks;
        EXPECT_FALSE(startBackgroundSave(name.c_str()));
        EXPECT_EQ(hostSystem.fileOperations, 0);
        EXPECT_EQ(hostSystem.openBlocks, blocks);
        EXPECT_EQ(hostSystem.lockedBlocks, 0);
        bool saved;
        EXPECT_FALSE(takeBackgroundSaveResult(&saved));
    }
    EXPECT_FALSE(fileIsThere(name));
}

// A backup that the save may not replace, and a second name left over that
// it may not remove, cost the player no save: the data file takes the new
// status every time, and the backup keeps what it held.
TEST_F(DataFileFaults, AStuckBackupDoesNotStopTheSaves)
{
    std::string name = path("STUCK.ZKV");
    buildSmallJigsaw(SHAPE_SQUARE);
    ASSERT_NO_FATAL_FAILURE(saveOlderThenPrevious(name));
    // A directory in the way of the second name: no link or copy can take
    // its place, and a file's deletion does not remove it.
    ASSERT_EQ(mkdir((name + ".OLD").c_str(), 0755), 0);
    for (const char *title : {"new", "newer"}) {
        strcpy(jigsawStatus.title, title);
        EXPECT_TRUE(saveJigsaw(name.c_str()));
        EXPECT_EQ(saveNote.message, MSG_BACKUP_NOT_KEPT);
        EXPECT_EQ(titleIn(name), title);
        EXPECT_EQ(titleIn(name + ".BAK"), "older");
        EXPECT_FALSE(fileIsThere(name + ".TMP"));
    }
    rmdir((name + ".OLD").c_str());
}

// What the player hears after each save while directories in the way of
// the backup and the temporary file come and go: the automatic saves tell
// the stale backup once, until a save keeps the backup again; Save tells it
// every time; a failure gives the reason that the save found, or else the
// caller's message with the data file's name.
TEST_F(DataFileFaults, AStaleBackupIsToldOnceToTheAutomaticSavesAndAlwaysToSave)
{
    std::string name = path("TOLD.ZKV");
    std::string backup = name + ".BAK", temporary = name + ".TMP";
    buildSmallJigsaw(SHAPE_SQUARE);
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    staleBackupTold = false;
    struct Step {
        const char *what;
        std::string make, remove;  // a directory made or removed first
        int failAt;
        bool asked;
        int message;
        std::string argument;
    };
    const Step steps[] = {
        {"backup blocked", backup, "", 0, false, MSG_BACKUP_NOT_KEPT, backup},
        {"told", "", "", 0, false, MSG_NONE, ""},
        {"asked", "", "", 0, true, MSG_BACKUP_NOT_KEPT, backup},
        {"failed", "", "", 1, false, MSG_AUTOSAVE_FAILED, name},
        {"still told", "", "", 0, false, MSG_NONE, ""},
        {"temporary blocked", temporary, "", 0, false, MSG_TEMPORARY_BLOCKED, temporary},
        {"both free again", "", temporary, 0, false, MSG_NONE, ""},
        {"backup free", "", backup, 0, false, MSG_NONE, ""},
        {"backup blocked again", backup, "", 0, false, MSG_BACKUP_NOT_KEPT, backup},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        if (!step.make.empty()) {
            remove(step.make.c_str());
            ASSERT_TRUE(makeDirectory(step.make));
        }
        if (!step.remove.empty()) {
            ASSERT_TRUE(removeDirectory(step.remove));
        }
        hostResetSystem();
        hostSystem.failFileOperationAt = step.failAt;
        bool saved = saveJigsaw(name.c_str());
        const char *argument;
        EXPECT_EQ(saveReport(saved, MSG_AUTOSAVE_FAILED, name.c_str(), step.asked, &argument), step.message);
        EXPECT_EQ(argument ? argument : "", step.argument);
    }
    removeDirectory(backup);
}

// A save in a child process that ends, as a crash or a power cut would end
// it, as it reaches its n-th file operation, for every n, with and without
// hard links. After each end the data file and the backup load and hold the
// statuses that they may, and the next save leaves nothing over.
TEST_F(DataFileFaults, SaveEndedAtAnyFileOperationLeavesTheDataFileWhole)
{
    std::string name = path("CRASH.ZKV");
    for (bool hardLinks : {true, false}) {
        bool finished = false;
        for (int n = 1; !finished && n < 40; n++) {
            SCOPED_TRACE(testing::Message() << (hardLinks ? "hard links" : "no hard links") << ", operation " << n);
            hostResetSystem();
            hostSystem.noHardLinks = !hardLinks;
            buildSmallJigsaw(SHAPE_TRADITIONAL1);
            ASSERT_NO_FATAL_FAILURE(saveOlderThenPrevious(name));
            hostSystem.exitAtFileOperation = n;
            fflush(nullptr);
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                hostSystem.fileOperations = 0;
                _exit(saveJigsaw(name.c_str()) ? 0 : 1);
            }
            hostSystem.exitAtFileOperation = 0;
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            finished = WEXITSTATUS(status) != HOST_EXIT_CODE;
            if (finished) {
                EXPECT_EQ(WEXITSTATUS(status), 0);
            }

            expectWholeAfterAnEndedSave(name, finished);
        }
        EXPECT_TRUE(finished);
    }
}

// The two things that the loader refuses before it allocates or waits: a
// block far longer than its contents, and a name that is not a regular file.
TEST_F(DataFileFaults, OverlongBlocksAndFilesThatAreNotFilesAreRefused)
{
    std::string name = path("LONG.ZKV");
    Bytes file = savedSmallJigsaw(name);
    FileParts parts = fileParts(file);
    struct {
        const char *what;
        size_t sizeField, blockEnd;
        uint32_t extra;
        int code;
    } cases[] = {
        {"piece table longer by the allowance", offsetof(JigsawStatus, pieceTableSize), parts.trays, 65536, MSG_NONE},
        {"piece table longer than the allowance", offsetof(JigsawStatus, pieceTableSize), parts.trays, 65537,
         MSG_NOT_JIGSAW_FILE},
        {"tray table longer than the allowance", offsetof(JigsawStatus, trayTableSize), parts.picture, 65537,
         MSG_NOT_JIGSAW_FILE},
        {"picture longer by the allowance", offsetof(JigsawStatus, pictureSize), parts.trailer, 65536, MSG_NONE},
        {"picture of 3 GiB in a sparse file", offsetof(JigsawStatus, pictureSize), parts.trailer, 0xC0000000u,
         MSG_NOT_JIGSAW_FILE},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The block grows by zero bytes, as a sparse file's hole would read.
        Bytes changed = file;
        putU32(changed, c.sizeField, readU32(file, c.sizeField) + c.extra);
        Bytes tail(changed.begin() + c.blockEnd, changed.end());
        changed.resize(c.blockEnd);
        writeWholeFile(name, changed);
        ASSERT_EQ(truncate(name.c_str(), (off_t)(c.blockEnd + (uint64_t)c.extra)), 0);
        FILE *out = fopen(name.c_str(), "ab");
        ASSERT_NE(out, nullptr);
        fwrite(tail.data(), 1, tail.size(), out);
        fclose(out);
        hostResetSystem();
        EXPECT_EQ(loadJigsaw(name.c_str()), c.code);
        EXPECT_EQ(hostSystem.allocations, c.code == MSG_NONE ? 3 : 0);
        freeJigsawBlocks(true);
    }

    std::string pipe = path("PIPE.ZKV");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_EQ(loadJigsaw(pipe.c_str()), MSG_CANNOT_OPEN_FILE);
    EXPECT_EQ(loadJigsaw(directory.c_str()), MSG_CANNOT_OPEN_FILE);
}

TEST_F(DataFileFaults, FailedFirstSaveLeavesNothingAndKeepsAnOrphanBackup)
{
    std::string name = path("FIRST.ZKV");
    buildSmallJigsaw(SHAPE_SQUARE);
    strcpy(jigsawStatus.title, "orphan");
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    remove(name.c_str());
    strcpy(jigsawStatus.title, "new");
    // Without a data file there is no rotation: create, five writes, flush,
    // close and one rename.
    for (int failAt = 1; failAt <= 9; failAt++) {
        SCOPED_TRACE(failAt);
        hostResetSystem();
        hostSystem.failFileOperationAt = failAt;
        EXPECT_FALSE(saveJigsaw(name.c_str()));
        EXPECT_FALSE(fileIsThere(name));
        EXPECT_FALSE(fileIsThere(name + ".TMP"));
        EXPECT_EQ(titleIn(name + ".BAK"), "orphan");
    }
    hostResetSystem();
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    EXPECT_EQ(titleIn(name), "new");
    EXPECT_EQ(titleIn(name + ".BAK"), "orphan");
    // No data file was there to keep: the backup is not stale news.
    EXPECT_EQ(saveNote.message, MSG_NONE);
}

TEST_F(DataFileFaults, EveryLoadFailureGivesItsCodeAndLeavesNoBlock)
{
    std::string name = path("LOAD.ZKV");
    savedSmallJigsaw(name);
    int baseBlocks = hostSystem.openBlocks;
    struct Case {
        const char *what;
        int failFileAt, failAllocationAt;
        uint32_t allocationLimit;
        int code;
    } cases[] = {
        {"open", 1, 0, 0, MSG_CANNOT_OPEN_FILE},
        {"reading the record", 2, 0, 0, MSG_READ_ERROR},
        {"reading the piece table", 3, 0, 0, MSG_READ_ERROR},
        {"reading the tray table", 4, 0, 0, MSG_READ_ERROR},
        {"reading the picture", 5, 0, 0, MSG_READ_ERROR},
        {"reading the trailer", 6, 0, 0, MSG_READ_ERROR},
        {"no memory for the piece table", 0, 1, 0, MSG_LOAD_NO_MEMORY},
        {"no memory for the tray table", 0, 2, 0, MSG_LOAD_NO_MEMORY},
        {"no memory for the picture", 0, 3, 0, MSG_LOAD_NO_MEMORY},
        {"picture larger than memory allows", 0, 0, 20000, MSG_LOAD_NO_MEMORY},
        {"nothing fails", 0, 0, 0, MSG_NONE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        hostResetSystem();
        hostSystem.failFileOperationAt = c.failFileAt;
        hostSystem.failAllocationAt = c.failAllocationAt;
        hostSystem.allocationLimit = c.allocationLimit;
        EXPECT_EQ(loadJigsaw(name.c_str()), c.code);
        EXPECT_FALSE(hostSystem.busy);
        EXPECT_EQ(hostSystem.busyOn, hostSystem.busyOff);
        EXPECT_EQ(hostSystem.busyOn, c.code == MSG_CANNOT_OPEN_FILE ? 0 : 1);
        EXPECT_EQ(hostSystem.lockedBlocks, 0);
        EXPECT_EQ(hostSystem.openBlocks, baseBlocks + (c.code == MSG_NONE ? 3 : 0));
        freeJigsawBlocks(true);
    }
}

TEST_F(DataFileFaults, ForeignFileAllocatesNothing)
{
    std::string name = path("FOREIGN.ZKV");
    Bytes file = savedSmallJigsaw(name);
    const struct {
        const char *what;
        size_t at;
        uint32_t value;
    } cases[] = {
        {"first magic", 0, 0x018D5E8Cu},
        {"huge picture size in a short file", offsetof(JigsawStatus, pictureSize), 0xFFFFFF00u},
        {"piece count of a larger jigsaw", offsetof(JigsawStatus, pieceCount), 22500},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Bytes changed = file;
        putU32(changed, c.at, c.value);
        writeWholeFile(name, changed);
        hostResetSystem();
        EXPECT_EQ(loadJigsaw(name.c_str()), MSG_NOT_JIGSAW_FILE);
        EXPECT_EQ(hostSystem.allocations, 0);
        EXPECT_FALSE(hostSystem.busy);
    }
}

TEST_F(DataFileFaults, RoundedBlocksAreSavedWithTheirExtraBytes)
{
    std::string name = path("ROUNDED.ZKV");
    Bytes first = savedSmallJigsaw(name);
    hostSystem.allocationRounding = 256;
    ASSERT_EQ(loadJigsaw(name.c_str()), MSG_NONE);
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    hostSystem.allocationRounding = 0;
    EXPECT_EQ(jigsawStatus.pieceTableSize % 256, 0u);
    EXPECT_EQ(jigsawStatus.pictureSize % 256, 0u);
    Bytes pieces = blockBytes(pieceTableHandle);
    freeJigsawBlocks(true);

    ASSERT_EQ(loadJigsaw(name.c_str()), MSG_NONE);
    EXPECT_EQ(blockBytes(pieceTableHandle), pieces);
    EXPECT_EQ(checkJigsaw(), nullptr);
    EXPECT_GT(readWholeFile(name).size(), first.size());
}

TEST_F(DataFileFaults, LongestNameKeepsItsBackupSuffixAndSavesUnderBusyCursor)
{
    // 246 characters in all, so that the backup name is 250 long.
    std::string name = path(std::string(246 - directory.size() - 1, 'L').c_str());
    buildSmallJigsaw(SHAPE_SQUARE);
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    EXPECT_TRUE(fileIsThere(name + ".BAK"));
    EXPECT_EQ(hostSystem.busyOn, 2);
    EXPECT_EQ(hostSystem.busyOff, 2);
    EXPECT_FALSE(hostSystem.busy);

    hostResetSystem();
    std::string longer = path(std::string(247 - directory.size() - 1, 'L').c_str());
    EXPECT_FALSE(saveJigsaw(longer.c_str()));
    EXPECT_EQ(hostSystem.fileOperations, 0);
    EXPECT_FALSE(hostSystem.busy);
}

} // namespace
