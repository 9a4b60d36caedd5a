// status_test.cpp: the record's layout, table addressing and locking rules
#include <gtest/gtest.h>

#include <string.h>

#include "model/status.h"
#include "model/system_host.h"

namespace {

// Checks the saved record's byte layout against its field table, then the helpers that turn piece
// and slot numbers into addresses in the piece and tray tables. The table tests share global
// state: jigsawStatus, the block handles, the piece lock count and the host's block counters. Each
// sets only the status fields its helpers work from, since sizes and addresses are computed from
// them. The fixture frees all blocks before and after each test, so handles and counts do not
// carry over.
struct TablesFixture : ::testing::Test {
    void SetUp() override
    {
        freeJigsawBlocks(true);
        memset(&jigsawStatus, 0, sizeof jigsawStatus);
        hostResetSystem();
    }
    void TearDown() override { freeJigsawBlocks(true); }
};

TEST(StatusRecord, TheFieldTableCoversTheRecordInFileOrder)
{
    // Every byte of the record belongs to exactly one field of the table, in
    // order, so that whatever prints or reads fields by it misses none.
    int at = 0;
    // The running end of the fields so far must equal the next field's offset, so a gap or an
    // overlap shows at the first field after it.
    for (int i = 0; i < statusFieldCount; i++) {
        const StatusField &f = statusFields[i];
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.offset, at);
        EXPECT_GT(f.count, 0);
        bool bytes = f.kind == FIELD_TEXT || f.kind == FIELD_BYTES;
        // Text and byte fields take 1 byte an element, other kinds 4: title ends at 84 + 80 = 164,
        // where colourScheme starts.
        at += f.count * (bytes ? 1 : 4);
        for (int j = 0; j < i; j++)
            EXPECT_STRNE(statusFields[j].name, f.name);
    }
    EXPECT_EQ(at, (int)sizeof(JigsawStatus));
    // A few worked places of the file format.
    struct { const char *name; int offset, count; } places[] = {
        {"title", 84, 80}, {"colourScheme", 164, 1}, {"slotsUsed", 216, 4}, {"reserved", 280, 40}, {"endMagic", 320, 1},
    };
    for (auto &p : places) {
        SCOPED_TRACE(p.name);
        const StatusField *found = nullptr;
        for (int i = 0; i < statusFieldCount; i++)
            if (strcmp(statusFields[i].name, p.name) == 0)
                found = &statusFields[i];
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->offset, p.offset);
        EXPECT_EQ(found->count, p.count);
    }
}

TEST(StatusRecord, FieldsLieAtTheirFileOffsets)
{
    // A record built from known bytes reads back each field at its offset.
    uint8_t bytes[sizeof(JigsawStatus)];
    // Byte i holds i modulo 256, so a little-endian field at offset 40 reads 0x2B2A2928. Past 255
    // the values wrap: endMagic at 320 starts with 320 - 256 = 0x40.
    for (size_t i = 0; i < sizeof bytes; i++)
        bytes[i] = (uint8_t)i;
    JigsawStatus record;
    memcpy(&record, bytes, sizeof record);
    EXPECT_EQ(record.magic, 0x03020100u);
    EXPECT_EQ((uint32_t)record.pieceCount, 0x2B2A2928u);
    EXPECT_EQ(record.title[0], 84);
    EXPECT_EQ((uint32_t)record.slotsUsed[3], 0xE7E6E5E4u);
    EXPECT_EQ(record.endMagic, 0x43424140u);
    EXPECT_EQ((uint32_t)record.audioFeedback, 0x17161514u);
}

TEST_F(TablesFixture, LastPieceRecordEndsAtTheTableEnd)
{
    jigsawStatus.pieceCount = 7;
    jigsawStatus.pointsPerPiece = 24;
    uint32_t length = (uint32_t)(jigsawStatus.pieceCount * pieceRecordLength());
    pieceTableHandle = allocBlock(length, true);
    lockPieceTable(true);
    uint8_t *last = (uint8_t *)pieceRecord(jigsawStatus.pieceCount - 1);
    // With records of 56 bytes the table is 7 * 56 = 392 long; the last record starts at 336 and
    // must end exactly there.
    EXPECT_EQ(last + pieceRecordLength(), lockedPieces + length);
    EXPECT_EQ((uint8_t *)pieceRecord(1) - (uint8_t *)pieceRecord(0), 56);
    lockPieceTable(false);
}

TEST_F(TablesFixture, TraySlotsFollowEachOtherTrayByTray)
{
    jigsawStatus.firstTrayCapacity = 30;
    jigsawStatus.otherTrayCapacity = 12;
    TraySlot table[30 + 3 * 12];
    EXPECT_EQ(traySlot(table, 0, 29), table + 29);
    EXPECT_EQ(traySlot(table, 1, 0), table + 30);
    // Tray 0 takes 30 slots and each later tray 12, so slot 5 of tray 2 is entry 47 of the 66.
    EXPECT_EQ(traySlot(table, 2, 5), table + 30 + 12 + 5);
    EXPECT_EQ(traySlot(table, 3, 11), table + 30 + 3 * 12 - 1);
}

TEST_F(TablesFixture, PieceTableLocksNest)
{
    jigsawStatus.pointsPerPiece = 4;
    pieceTableHandle = allocBlock(64, true);
    lockPieceTable(true);
    uint8_t *first = lockedPieces;
    lockPieceTable(true);
    // The inner unlock only lowers the count; the pointer must stay valid for the outer holder,
    // and the host sees one locked block throughout.
    lockPieceTable(false);
    EXPECT_EQ(lockedPieces, first);
    EXPECT_NE(lockedPieces, nullptr);
    EXPECT_EQ(hostSystem.lockedBlocks, 1);
    lockPieceTable(false);
    EXPECT_EQ(lockedPieces, nullptr);
    EXPECT_EQ(pieceLockCount, 0);
    EXPECT_EQ(hostSystem.lockedBlocks, 0);
}

TEST_F(TablesFixture, SelectedPieceReadsTheCurrentTray)
{
    jigsawStatus.firstTrayCapacity = 4;
    jigsawStatus.otherTrayCapacity = 3;
    // Ten slots reach just to the end of tray 2: 4 + 3 + 3.
    trayTableHandle = allocBlock(10 * sizeof(TraySlot), true);
    TraySlot *base = (TraySlot *)lockBlock(trayTableHandle);
    *traySlot(base, 2, 1) = SLOT_REDRAW | 6; // piece 5, marked for drawing
    *traySlot(base, 2, 2) = SLOT_REDRAW;     // a marked hole
    unlockBlock(trayTableHandle);

    jigsawStatus.currentTray = 2;
    // A slot stores the piece number plus 1 under its mark, so 6 reads as piece 5 and a bare mark
    // as -1.
    struct { int slot; int piece; } cases[] = {{-1, -1}, {1, 5}, {2, -1}, {0, -1}};
    for (auto c : cases) {
        jigsawStatus.selectedSlot = c.slot;
        EXPECT_EQ(selectedPiece(), c.piece) << "slot " << c.slot;
    }
    EXPECT_EQ(hostSystem.lockedBlocks, 0);
}

TEST_F(TablesFixture, FreeingBlocksKeepsThePictureWhenAsked)
{
    pictureHandle = allocBlock(16, true);
    pieceTableHandle = allocBlock(16, true);
    trayTableHandle = allocBlock(16, true);
    freeJigsawBlocks(false);
    EXPECT_NE(pictureHandle, nullptr);
    EXPECT_EQ(pieceTableHandle, nullptr);
    EXPECT_EQ(trayTableHandle, nullptr);
    freeJigsawBlocks(true);
    EXPECT_EQ(pictureHandle, nullptr);
    // Freed handles become null, which is what makes a repeated call, such as the one in TearDown,
    // harmless.
    freeJigsawBlocks(true); // nothing left: does nothing
    EXPECT_EQ(hostSystem.openBlocks, 0);
}

} // namespace
