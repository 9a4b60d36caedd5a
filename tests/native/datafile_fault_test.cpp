// datafile_fault_test.cpp: saves and loads whose file operations or allocations fail, and the busy cursor
#include "tests/shared/jigsaw_files.h"

#include "messages/message_table.h"
#include "model/system_host.h"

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
    // The title of the jigsaw that the named file holds, "none" when it does not load.
    std::string titleIn(const std::string &name)
    {
        JigsawStatus kept = jigsawStatus;
        BlockHandle blocks[3] = {pieceTableHandle, trayTableHandle, pictureHandle};
        pieceTableHandle = trayTableHandle = pictureHandle = nullptr;
        int failAt = hostSystem.failFileOperationAt;
        hostSystem.failFileOperationAt = 0;
        std::string title = loadJigsaw(name.c_str()) == MSG_NONE ? jigsawStatus.title : "none";
        freeJigsawBlocks(true);
        hostSystem.failFileOperationAt = failAt;
        jigsawStatus = kept;
        pieceTableHandle = blocks[0];
        trayTableHandle = blocks[1];
        pictureHandle = blocks[2];
        return title;
    }
};

TEST_F(DataFileFaults, NoFailingFileOperationOfASaveLosesThePreviousStatus)
{
    std::string name = path("FAULT.ZKV");
    buildSmallJigsaw(SHAPE_ZIGZAG);
    strcpy(jigsawStatus.title, "older");
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    strcpy(jigsawStatus.title, "previous");
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    strcpy(jigsawStatus.title, "new");

    // The save's file operations in order; each of them is made to fail once.
    const char *const operations[] = {"create", "write", "write", "write", "write", "write",
                                      "flush",  "close", "replace", "replace"};
    const int count = sizeof operations / sizeof operations[0];
    for (int failAt = 1; failAt <= count; failAt++) {
        SCOPED_TRACE(testing::Message() << "operation " << failAt << ", " << operations[failAt - 1]);
        hostResetSystem();
        hostSystem.failFileOperationAt = failAt;
        EXPECT_FALSE(saveJigsaw(name.c_str()));
        EXPECT_STREQ(hostSystem.lastFailedOperation, operations[failAt - 1]);
        EXPECT_FALSE(hostSystem.busy);
        EXPECT_EQ(hostSystem.busyOn, hostSystem.busyOff);
        // A file that cannot be created ends the save before the busy cursor.
        EXPECT_EQ(hostSystem.busyOn, failAt == 1 ? 0 : 1);
        EXPECT_FALSE(fileIsThere(name + ".TMP"));
        EXPECT_EQ(titleIn(name), "previous");
        // Only when the new file cannot take the data file's name has the
        // backup already made way for the previous status, which then goes back.
        EXPECT_EQ(titleIn(name + ".BAK"), failAt == count ? "none" : "older");
        EXPECT_EQ(jigsawStatus.pieceTableSize, blockSize(pieceTableHandle));
    }

    hostResetSystem();
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    EXPECT_EQ(hostSystem.fileOperations, count);
    EXPECT_EQ(titleIn(name), "new");
    EXPECT_EQ(titleIn(name + ".BAK"), "previous");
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
