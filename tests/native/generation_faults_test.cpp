// generation_faults_test.cpp: generation and the tools' picture reading when memory runs out
#include <gtest/gtest.h>

#include <string.h>

#include "imaging/bmp.h"
#include "imaging/picture.h"
#include "model/grid.h"
#include "model/random.h"
#include "model/status.h"
#include "model/system_host.h"
#include "texts/message_table.h"

namespace {

// Makes a chosen allocation fail during jigsaw generation or BMP reading, then checks which blocks
// remain and that locks and the busy cursor are given back. Each test starts from the same 640 x
// 480 zigzag jigsaw set up in the global jigsawStatus, with the host's counters reset. A test sets
// failAllocationAt before the call, because allocations are counted from the reset.
struct GenerationFaults : ::testing::Test {
    void SetUp() override
    {
        freeJigsawBlocks(true);
        memset(&jigsawStatus, 0, sizeof jigsawStatus);
        hostResetSystem();
        seedRandom(8);
        jigsawStatus.pictureWidth = 640;
        jigsawStatus.pictureHeight = 480;
        jigsawStatus.pieceSize = 40;
        jigsawStatus.pieceShape = SHAPE_ZIGZAG;
        jigsawStatus.randomOrientation = 1;
        // Comes last, once the picture and piece sizes are in place.
        sizeGrid(-1);
    }
    void TearDown() override
    {
        freeJigsawBlocks(true);
        hostResetSystem();
    }
};

TEST_F(GenerationFaults, NoRoomForThePieceTable)
{
    hostSystem.failAllocationAt = 1;
    EXPECT_FALSE(generateJigsaw());
    EXPECT_EQ(pieceTableHandle, nullptr);
    EXPECT_EQ(trayTableHandle, nullptr);
    // The cursor goes on before the first allocation, so this early failure has to switch it off
    // too.
    EXPECT_EQ(hostSystem.busyOn, 1);
    EXPECT_EQ(hostSystem.busyOff, 1);
    EXPECT_FALSE(hostSystem.busy);
}

TEST_F(GenerationFaults, NoRoomForTheTrayTableLeavesThePieceTable)
{
    hostSystem.failAllocationAt = 2;
    EXPECT_FALSE(generateJigsaw());
    EXPECT_NE(pieceTableHandle, nullptr);
    EXPECT_EQ(trayTableHandle, nullptr);
    // The failure path must undo its lock on the piece table, although the table itself stays
    // allocated.
    EXPECT_EQ(pieceLockCount, 0);
    EXPECT_EQ(hostSystem.lockedBlocks, 0);
    EXPECT_FALSE(hostSystem.busy);
    EXPECT_EQ(hostSystem.openBlocks, 1);
    // The next press of Create starts afresh: the leftover table goes first.
    EXPECT_TRUE(generateJigsaw());
    // Two blocks and not three: the piece table left by the failed call was freed, not merely
    // replaced.
    EXPECT_EQ(hostSystem.openBlocks, 2);
    freeJigsawBlocks(true);
    EXPECT_EQ(hostSystem.openBlocks, 0);
}

TEST_F(GenerationFaults, ASuccessfulGenerationShowsTheBusyCursorOnce)
{
    EXPECT_TRUE(generateJigsaw());
    EXPECT_EQ(hostSystem.busyOn, 1);
    EXPECT_EQ(hostSystem.busyOff, 1);
    EXPECT_EQ(hostSystem.lockedBlocks, 0);
    EXPECT_EQ(hostSystem.openBlocks, 2);
}

TEST_F(GenerationFaults, APictureThatCannotBeStored)
{
    // A 24-bit 60 x 60 BMP whose picture block cannot be allocated.
    std::vector<uint8_t> file(54 + 60 * 180, 0);
    // Header fields are little-endian and these values fit in one byte, so the zeros around them
    // complete each field.
    file[0] = 'B';
    file[1] = 'M';
    file[10] = 54;
    file[14] = 40;
    file[18] = 60;
    file[22] = 60;
    file[26] = 1;
    file[28] = 24;
    hostSystem.failAllocationAt = 1;
    EXPECT_EQ(readBmpPicture(file.data(), file.size(), 50, 3750, nullptr), MSG_CANNOT_STORE_IMAGE);
    EXPECT_EQ(pictureHandle, nullptr);
    EXPECT_EQ(hostSystem.openBlocks, 0);
    // The width is recorded even though the block failed, so a set size does not prove that a
    // picture is held.
    EXPECT_EQ(jigsawStatus.pictureWidth, 60);
    hostResetSystem();
    // The same bytes now load, which pins the earlier failure on the allocation alone.
    EXPECT_EQ(readBmpPicture(file.data(), file.size(), 50, 3750, nullptr), MSG_NONE);
    EXPECT_EQ(hostSystem.openBlocks, 1);
    EXPECT_EQ(hostSystem.lockedBlocks, 0);
}

}  // namespace
