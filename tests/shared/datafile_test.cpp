// datafile_test.cpp: saving with a backup, loading and its failures, and the checks on a loaded jigsaw
#include "tests/shared/jigsaw_files.h"

#include <functional>

#include "texts/message_table.h"

namespace {

using DataFile = DataFileTest;

// The title tells the two saves apart: after the second, the data file must hold the new one and
// the .BAK the first, and both must load as complete jigsaws.
TEST_F(DataFile, SecondSaveKeepsTheFirstInTheBackup)
{
    std::string name = path("TWO.ZKV");
    buildSmallJigsaw(SHAPE_ZIGZAG);
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    // The first save finds no earlier file, so there is nothing to keep as a backup.
    EXPECT_FALSE(fileIsThere(name + ".BAK"));
    jigsawStatus.piecesPlaced = 0;
    strcpy(jigsawStatus.title, "second");
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    EXPECT_FALSE(fileIsThere(name + ".TMP"));

    freeJigsawBlocks(true);
    ASSERT_EQ(loadJigsaw(name.c_str()), MSG_NONE);
    EXPECT_STREQ(jigsawStatus.title, "second");
    freeJigsawBlocks(true);
    ASSERT_EQ(loadJigsaw((name + ".BAK").c_str()), MSG_NONE);
    EXPECT_STREQ(jigsawStatus.title, "Harbour at dusk");
}

// The file is the 324-byte record, the piece table, the tray table, the picture and a 4-byte
// trailer, with nothing between them. The blocks are copied before the save, so the file is
// compared with what was in memory then.
TEST_F(DataFile, FileIsRecordBlocksAndTrailerWithTheSizesSet)
{
    std::string name = path("LAYOUT.ZKV");
    buildSmallJigsaw(SHAPE_TRADITIONAL1);
    Bytes pieces = blockBytes(pieceTableHandle), trays = blockBytes(trayTableHandle), picture = blockBytes(pictureHandle);
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    // The save fills in the three sizes in the record in memory as well, which is why the record
    // in the file can be compared with jigsawStatus afterwards.
    EXPECT_EQ(jigsawStatus.pieceTableSize, pieces.size());
    EXPECT_EQ(jigsawStatus.trayTableSize, trays.size());
    EXPECT_EQ(jigsawStatus.pictureSize, picture.size());

    Bytes file = readWholeFile(name);
    // 328 is the record's 324 bytes and the trailer's 4.
    ASSERT_EQ(file.size(), 328 + pieces.size() + trays.size() + picture.size());
    EXPECT_EQ(memcmp(file.data(), &jigsawStatus, sizeof jigsawStatus), 0);
    FileParts parts = fileParts(file);
    EXPECT_TRUE(std::equal(pieces.begin(), pieces.end(), file.begin() + parts.pieces));
    EXPECT_TRUE(std::equal(trays.begin(), trays.end(), file.begin() + parts.trays));
    EXPECT_TRUE(std::equal(picture.begin(), picture.end(), file.begin() + parts.picture));
    const uint8_t trailer[4] = {0x8D, 0x5E, 0x8D, 0x01};
    EXPECT_EQ(memcmp(file.data() + parts.trailer, trailer, 4), 0);
}

TEST_F(DataFile, RecordAndBlocksComeBackByteForByte)
{
    std::string name = path("ROUND.ZKV");
    buildSmallJigsaw(SHAPE_SQUARE);
    // Spare words, reserved bytes and view fields go through unchanged.
    JigsawStatus &js = jigsawStatus;
    js.spare = 0x5A5AA5A5;
    for (size_t i = 0; i < sizeof js.reserved; i++)
        js.reserved[i] = (uint8_t)(0xC0 + i);
    // The loader takes any of these values as they are; the version does not decide whether a file
    // is accepted.
    js.version = 77;
    js.colourScheme = 9;
    js.boardScrollX = -40;
    js.boardClientHeight = 123456;
    js.trayColumns = -3;
    js.topRow[2] = 99999;
    js.selectedSlot = 4000;
    js.pictureMode = 2;
    // Fills the title field from byte 20 up to the last byte but one. The last byte is left alone,
    // since a title without an end is refused.
    memset(js.title + 20, 'x', sizeof js.title - 21);
    Bytes pieces = blockBytes(pieceTableHandle), trays = blockBytes(trayTableHandle), picture = blockBytes(pictureHandle);
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    // Taken after the save, so that it includes the block sizes that the save has set.
    JigsawStatus saved = js;

    freeJigsawBlocks(true);
    memset(&js, 0, sizeof js);
    ASSERT_EQ(loadJigsaw(name.c_str()), MSG_NONE);
    EXPECT_EQ(memcmp(&js, &saved, sizeof js), 0);
    EXPECT_EQ(blockBytes(pieceTableHandle), pieces);
    EXPECT_EQ(blockBytes(trayTableHandle), trays);
    EXPECT_EQ(blockBytes(pictureHandle), picture);
    EXPECT_EQ(checkJigsaw(), nullptr);
}

TEST_F(DataFile, SaveWithNeitherFileMakesOnlyTheDataFile)
{
    std::string name = path("FRESH.ZKV");
    buildSmallJigsaw(SHAPE_SQUARE);
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    EXPECT_TRUE(fileIsThere(name));
    EXPECT_FALSE(fileIsThere(name + ".BAK"));
    EXPECT_FALSE(fileIsThere(name + ".TMP"));
}

// A directory of the backup's name keeps the backup from taking the
// previous status: the save keeps the new one and notes the stale backup.
// One of the temporary file's name stops the save, which names it and
// changes nothing.
TEST_F(DataFile, ADirectoryInTheWayOfTheBackupOrTheTemporaryFileIsNoted)
{
    std::string name = path("BLOCKED.ZKV");
    const struct {
        const char *in;
        bool saved;
        int note;
        const char *data;
    } cases[] = {
        {".BAK", true, MSG_BACKUP_NOT_KEPT, "new"},
        {".TMP", false, MSG_TEMPORARY_BLOCKED, "previous"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        // Each case starts from a fresh jigsaw and a data file titled "previous", with an older
        // backup beside it. The jigsaw then in memory is the one titled "new".
        buildSmallJigsaw(SHAPE_SQUARE);
        ASSERT_NO_FATAL_FAILURE(saveOlderThenPrevious(name));
        std::string blocked = name + c.in;
        // In the .BAK case the older backup is a file of this very name, and it has to go before a
        // directory can take its place.
        remove(blocked.c_str());
        ASSERT_TRUE(makeDirectory(blocked));
        Bytes backup = readWholeFile(name + ".BAK");
        EXPECT_EQ(saveJigsaw(name.c_str()), c.saved);
        EXPECT_EQ(saveNote.message, c.note);
        EXPECT_EQ(saveNote.name, blocked);
        EXPECT_EQ(titleInFile(name), c.data);
        // In the .TMP case this is the older backup, which a save that stops early must not have
        // touched.
        EXPECT_TRUE(readWholeFile(name + ".BAK") == backup);
        EXPECT_FALSE(fileExists((name + ".OLD").c_str()));
        // In the .TMP case the directory of this name is still there, so this relies on fileExists
        // not counting directories.
        EXPECT_FALSE(fileExists((name + ".TMP").c_str()));
        // Removing it succeeds only if the save has left the directory in place and put nothing
        // into it.
        EXPECT_TRUE(removeDirectory(blocked));
        freeJigsawBlocks(true);
    }
}

TEST_F(DataFile, NameWhoseBackupWouldLoseItsSuffixIsRefused)
{
    // The Ns are counted so that directory, separator and name make 247 characters: a directory of
    // 20 gives 226 Ns, and 20 + 1 + 226 = 247. With .BAK added the name would have 251.
    std::string name = path(std::string(247 - directory.size() - 1, 'N').c_str());
    ASSERT_EQ(name.size(), 247u);
    buildSmallJigsaw(SHAPE_SQUARE);
    JigsawStatus before = jigsawStatus;
    EXPECT_FALSE(saveJigsaw(name.c_str()));
    EXPECT_FALSE(fileIsThere(name));
    // The refusal comes before the save changes anything, even the block sizes in the record.
    EXPECT_EQ(memcmp(&before, &jigsawStatus, sizeof before), 0);
}

TEST_F(DataFile, NameThatCannotBeOpenedLeavesTheRecordAlone)
{
    buildSmallJigsaw(SHAPE_SQUARE);
    JigsawStatus before = jigsawStatus;
    // Only the blocks are freed. The record keeps its values, so that a load which fails at
    // opening can be seen to leave them alone.
    freeJigsawBlocks(true);
    EXPECT_EQ(loadJigsaw(path("MISSING.ZKV").c_str()), MSG_CANNOT_OPEN_FILE);
    // A directory gives the same message as a missing file.
    EXPECT_EQ(loadJigsaw(directory.c_str()), MSG_CANNOT_OPEN_FILE);
    EXPECT_EQ(memcmp(&before, &jigsawStatus, sizeof before), 0);
}

// One change to a good file, and the result that loading it must give.
struct FileCase {
    const char *what;
    // Edits a copy of the good file in place, and may shorten or lengthen it.
    std::function<void(Bytes &)> change;
    // What loadJigsaw must return. MSG_NONE also demands that the loaded jigsaw passes
    // checkJigsaw; any other code demands that no block is left allocated.
    int code;
    const char *refusal = nullptr; // what the checks name, where a case says
};

void runFileCases(DataFileTest &test, const FileCase *cases, size_t count)
{
    // One good file is saved, and each case changes its own copy of those bytes, so cases neither
    // build on each other nor depend on their order.
    std::string name = test.path("CASE.ZKV");
    Bytes good = test.savedSmallJigsaw(name);
    for (size_t i = 0; i < count; i++) {
        SCOPED_TRACE(cases[i].what);
        Bytes file = good;
        cases[i].change(file);
        writeWholeFile(name, file);
        EXPECT_EQ(loadJigsaw(name.c_str()), cases[i].code);
        // Most cases name no refusal, and then only the code is compared.
        if (cases[i].refusal) {
            EXPECT_STREQ(loadRefusal, cases[i].refusal);
        }
        if (cases[i].code == MSG_NONE)
            EXPECT_EQ(checkJigsaw(), nullptr);
        else
            EXPECT_TRUE(!pieceTableHandle && !trayTableHandle && !pictureHandle);
        // Frees what an accepted case has loaded, so that it is not mistaken for blocks left by
        // the next case.
        freeJigsawBlocks(true);
    }
}

TEST_F(DataFile, DamagedFilesAreNotJigsawFiles)
{
    // Makes a change that ends the file the given number of bytes into a part. The offset is
    // worked out when the change runs, because it depends on the sizes in that file: 17 into the
    // piece table leaves 324 + 17 = 341 bytes. With 0 the file ends just before the part.
    auto cut = [](size_t FileParts::*part, int into) {
        return [=](Bytes &f) { f.resize(fileParts(f).*part + into); };
    };
    const FileCase cases[] = {
        {"empty file", [](Bytes &f) { f.clear(); }, MSG_NOT_JIGSAW_FILE},
        {"record only", [](Bytes &f) { f.resize(324); }, MSG_NOT_JIGSAW_FILE},
        {"cut inside the record", [](Bytes &f) { f.resize(200); }, MSG_NOT_JIGSAW_FILE},
        {"cut inside the piece table", cut(&FileParts::pieces, 17), MSG_NOT_JIGSAW_FILE},
        {"cut inside the tray table", cut(&FileParts::trays, 3), MSG_NOT_JIGSAW_FILE},
        {"cut inside the picture", cut(&FileParts::picture, 5000), MSG_NOT_JIGSAW_FILE},
        {"cut inside the trailer", cut(&FileParts::trailer, 3), MSG_NOT_JIGSAW_FILE},
        {"no trailer", cut(&FileParts::trailer, 0), MSG_NOT_JIGSAW_FILE},
        {"wrong first magic", [](Bytes &f) { f[0] ^= 1; }, MSG_NOT_JIGSAW_FILE},
        {"wrong second magic", [](Bytes &f) { f[323] ^= 0x40; }, MSG_NOT_JIGSAW_FILE},
        {"wrong trailer", [](Bytes &f) { f[fileParts(f).trailer + 2] = 0; }, MSG_NOT_JIGSAW_FILE},
        {"picture size beyond the file",
         [](Bytes &f) { putU32(f, offsetof(JigsawStatus, pictureSize), 0x7FFFFFF0u); }, MSG_NOT_JIGSAW_FILE},
        {"all three sizes huge",
         [](Bytes &f) {
             // Offsets 8, 12 and 16 are the three block sizes. Added up in 32 bits together with
             // the 328 bytes of record and trailer they would wrap round to 325, a length that a
             // file can easily have, so this case catches a size check that overflows.
             for (size_t at = 8; at <= 16; at += 4)
                 putU32(f, at, 0xFFFFFFFFu);
         },
         MSG_NOT_JIGSAW_FILE},
        {"version 3", [](Bytes &f) { putU32(f, offsetof(JigsawStatus, version), 3); }, MSG_NONE},
        {"bytes after the trailer", [](Bytes &f) { f.insert(f.end(), 1000, 0xEE); }, MSG_NONE},
    };
    runFileCases(*this, cases, sizeof cases / sizeof cases[0]);
}

// Sets a 32-bit field of the record in the file.
std::function<void(Bytes &)> setField(size_t offset, int32_t value)
{
    // The offset and value are captured by copy, since the change runs long after this call has
    // returned. A negative value keeps its bits: -1 is stored as 0xFFFFFFFF.
    return [=](Bytes &f) { putU32(f, offset, (uint32_t)value); };
}

// The record comes first in the file, so a field's offset in JigsawStatus is also its offset in
// the file.
#define FIELD(name) offsetof(JigsawStatus, name)

// A byte of piece k's record in the file.
std::function<void(Bytes &)> setPieceByte(int piece, size_t offset, uint8_t value)
{
    // Pieces count from 0. A piece takes 72 bytes here, 8 and then 32 places of 2 bytes, so byte 6
    // of piece 3 is at 324 + 3 * 72 + 6 = 546. This fits only a jigsaw with 32 places per piece.
    // Byte 4 is the placed flag, 6 the orientation and 7 the point count.
    return [=](Bytes &f) { f[sizeof(JigsawStatus) + (size_t)piece * (8 + 2 * 32) + offset] = value; };
}

// Slot i of tray 0 in the file.
std::function<void(Bytes &)> setSlot(int index, uint16_t value)
{
    // A slot holds a piece's number plus one, or 0 for a hole. The index runs on through the later
    // trays: tray 0 has 34 slots and the others 26, so 34 + 2 * 26 = 86 is the first slot of tray
    // 3.
    return [=](Bytes &f) { memcpy(f.data() + fileParts(f).trays + 2 * index, &value, 2); };
}

// A 32-bit field of the picture header in the file.
std::function<void(Bytes &)> setPictureHeader(size_t offset, int32_t value)
{
    // At offset 12 one write covers two 16-bit fields: 1 | 32 << 16 puts 1 in the lower half and
    // 32, the bits per pixel, in the upper.
    return [=](Bytes &f) { putU32(f, fileParts(f).picture + offset, (uint32_t)value); };
}

// Piece 3 placed at that orientation, its slot a hole, the counts in step.
std::function<void(Bytes &)> placePiece3(uint8_t orientation)
{
    // All five changes belong together: the slot emptied, the flag set, the orientation, one piece
    // placed and 11 instead of 12 left in tray 0. The used slot count stays, because a hole still
    // counts as a used slot. Orientation 0 is accepted and 1 refused, so nothing but the turn can
    // cause the refusal.
    return [=](Bytes &f) {
        setSlot(3, 0)(f); // the slot of piece 3
        setPieceByte(3, 4, 1)(f);
        setPieceByte(3, 6, orientation)(f);
        setField(FIELD(piecesPlaced), 1)(f);
        setField(FIELD(piecesInTray[0]), 11)(f);
    };
}

// Many values lie just past a limit: 27 slots used of 26, 33 points in 32 places, orientation 4
// where 0 to 3 are possible, and slot value 13 where the 12 pieces are stored as 1 to 12. The
// tables fall short by one byte of 12 * 72 = 864 and by one slot of 112.
TEST_F(DataFile, InconsistentJigsawsAreRefused)
{
    // The small jigsaw is Traditional2: 32 places per piece, trays of 34 and 26 slots.
    const FileCase cases[] = {
        {"picture too small", setField(FIELD(pictureWidth), 49), MSG_NOT_JIGSAW_FILE},
        {"columns no setting gives", setField(FIELD(columns), 5), MSG_NOT_JIGSAW_FILE},
        {"piece count", setField(FIELD(pieceCount), 13), MSG_NOT_JIGSAW_FILE},
        {"piece width", setField(FIELD(pieceWidth), 24), MSG_NOT_JIGSAW_FILE},
        {"piece shape", setField(FIELD(pieceShape), 4), MSG_NOT_JIGSAW_FILE},
        {"places per piece", setField(FIELD(pointsPerPiece), 24), MSG_NOT_JIGSAW_FILE},
        {"cell size", setField(FIELD(cellSize), 300), MSG_NOT_JIGSAW_FILE},
        {"half cell", setField(FIELD(halfCell), 0), MSG_NOT_JIGSAW_FILE},
        {"first tray capacity", setField(FIELD(firstTrayCapacity), 40000), MSG_NOT_JIGSAW_FILE},
        {"slots beyond capacity", setField(FIELD(slotsUsed[1]), 27), MSG_NOT_JIGSAW_FILE},
        {"negative slot count", setField(FIELD(slotsUsed[2]), -1), MSG_NOT_JIGSAW_FILE},
        {"more pieces than slots", setField(FIELD(piecesInTray[0]), 13), MSG_NOT_JIGSAW_FILE},
        {"placed count", setField(FIELD(piecesPlaced), 1), MSG_NOT_JIGSAW_FILE},
        {"current tray", setField(FIELD(currentTray), 4), MSG_NOT_JIGSAW_FILE},
        {"transfer target", setField(FIELD(transferTarget), -2), MSG_NOT_JIGSAW_FILE},
        {"title without its end", [](Bytes &f) { memset(f.data() + FIELD(title), 'T', TITLE_LENGTH); },
         MSG_NOT_JIGSAW_FILE},
        {"piece table shorter than its pieces", setField(FIELD(pieceTableSize), 12 * 72 - 1), MSG_NOT_JIGSAW_FILE},
        {"tray table shorter than its slots", setField(FIELD(trayTableSize), 2 * (34 + 3 * 26) - 2),
         MSG_NOT_JIGSAW_FILE},
        {"point count beyond the record", setPieceByte(5, 7, 33), MSG_NOT_JIGSAW_FILE},
        {"point count of another place", setPieceByte(0, 7, 32), MSG_NOT_JIGSAW_FILE},
        {"orientation", setPieceByte(3, 6, 4), MSG_NOT_JIGSAW_FILE, "piece 3: orientation"},
        {"placed flag", setPieceByte(3, 4, 2), MSG_NOT_JIGSAW_FILE},
        {"centre outside the picture", setPieceByte(2, 1, 0x80), MSG_NOT_JIGSAW_FILE},
        {"slot naming no piece", setSlot(4, 13), MSG_NOT_JIGSAW_FILE},
        {"piece in two slots", setSlot(4, 1), MSG_NOT_JIGSAW_FILE},
        {"hole not counted", setSlot(7, 0), MSG_NOT_JIGSAW_FILE},
        {"piece neither placed nor in a tray",
         [](Bytes &f) {
             // The hole and both counts agree with each other, but no piece has its placed flag
             // set. Totals alone would pass this; the piece has to be missed individually.
             setSlot(7, 0)(f);
             setField(FIELD(piecesPlaced), 1)(f);
             setField(FIELD(piecesInTray[0]), 11)(f);
         },
         MSG_NOT_JIGSAW_FILE},
        {"placed piece still in its slot",
         [](Bytes &f) {
             // Piece 6 is marked as placed but keeps its slot, while piece 7 loses its slot
             // without being placed. One placed and 11 in the tray are then the right totals for
             // the wrong pieces.
             setPieceByte(6, 4, 1)(f);
             setSlot(11, 0)(f); // piece 7's slot
             setField(FIELD(piecesPlaced), 1)(f);
             setField(FIELD(piecesInTray[0]), 11)(f);
         },
         MSG_NOT_JIGSAW_FILE},
        // No game places a turned piece: only one at home orientation fits.
        {"placed piece turned", placePiece3(1), MSG_NOT_JIGSAW_FILE, "piece 3: placed but turned"},
        {"picture header size", setPictureHeader(0, 40), MSG_NOT_JIGSAW_FILE},
        {"picture header width", setPictureHeader(4, 99), MSG_NOT_JIGSAW_FILE},
        {"picture header height", setPictureHeader(8, -80), MSG_NOT_JIGSAW_FILE},
        {"picture of 32 bits", setPictureHeader(12, 1 | 32 << 16), MSG_NOT_JIGSAW_FILE},
        {"compressed picture", setPictureHeader(16, 1), MSG_NOT_JIGSAW_FILE},
        {"unturned pieces turned", setField(FIELD(randomOrientation), 0), MSG_NOT_JIGSAW_FILE},
    };
    runFileCases(*this, cases, sizeof cases / sizeof cases[0]);
}

// Grows the piece table in the file by extra bytes, as an allocator's rounding would.
void growPieceTable(Bytes &f, size_t extra)
{
    // The offsets are taken before the insertion and serve for both steps. The new bytes go in
    // where the tray table began, which moves the trays and the picture back, and the recorded
    // size grows to match: 864 with 6 extra becomes 870.
    FileParts parts = fileParts(f);
    f.insert(f.begin() + parts.trays, extra, 0xAB);
    putU32(f, FIELD(pieceTableSize), (uint32_t)(parts.trays - parts.pieces + extra));
}

// Slots 0 to 11 are in use, so whatever slot 12 holds is ignored. The 0x8000 bit in a slot is a
// redraw mark and not part of the piece number, so 0x8000 | 11 still means the piece stored as 11.
TEST_F(DataFile, StatesOfPlayAndViewFieldsAreAccepted)
{
    const FileCase cases[] = {
        {"a piece placed, its slot a hole", placePiece3(0), MSG_NONE},
        {"a piece moved to tray 4",
         [](Bytes &f) {
             // Piece 0, stored as 1, leaves a hole in slot 0 and goes to the first slot of the
             // last tray. Trays count from 0 in the record, so tray 4 is index 3. Tray 0 keeps its
             // used slot count and loses only a piece.
             setSlot(0, 0)(f);
             setSlot(34 + 2 * 26, 1)(f);
             setField(FIELD(piecesInTray[0]), 11)(f);
             setField(FIELD(slotsUsed[3]), 1)(f);
             setField(FIELD(piecesInTray[3]), 1)(f);
             setField(FIELD(currentTray), 3)(f);
             setField(FIELD(transferTarget), 0)(f);
         },
         MSG_NONE},
        {"stale slots beyond the used ones", setSlot(12, 0x7FFF), MSG_NONE},
        {"redraw marks", setSlot(2, 0x8000 | 11), MSG_NONE},
        {"view fields out of any range",
         [](Bytes &f) {
             // These loops rely on the order of the fields in JigsawStatus. Each stops before the
             // field named as its end; currentTray, for one, is checked by the loader and must
             // keep a valid value. A field added inside a range is overwritten here too.
             for (size_t at = FIELD(colourScheme); at < FIELD(pictureMode); at += 4)
                 putU32(f, at, 0x80000001u);
             for (size_t at = FIELD(trayColumns); at < FIELD(currentTray); at += 4)
                 putU32(f, at, 0xFFFFFFF0u);
             for (size_t at = FIELD(topRow); at < FIELD(audioFeedback); at += 4)
                 putU32(f, at, 0x7FFFFFFFu);
         },
         MSG_NONE},
        {"extra bytes inside the piece table", [](Bytes &f) { growPieceTable(f, 6); }, MSG_NONE},
    };
    runFileCases(*this, cases, sizeof cases / sizeof cases[0]);
}

// The save writes the whole block and not just the bytes its pieces need, so bytes that came in
// with a file go out again with it.
TEST_F(DataFile, ExtraBytesInsideABlockAreSavedAgain)
{
    std::string name = path("EXTRA.ZKV");
    Bytes file = savedSmallJigsaw(name);
    growPieceTable(file, 10);
    writeWholeFile(name, file);
    ASSERT_EQ(loadJigsaw(name.c_str()), MSG_NONE);
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    // An allocator may round the block up further; what it adds is zero.
    Bytes again = readWholeFile(name);
    // What the allocator added on loading: if 874 bytes became a block of 880, this is 6. Without
    // rounding it is 0, and the saved file must equal the grown one.
    size_t added = blockSize(pieceTableHandle) - (fileParts(file).trays - fileParts(file).pieces);
    Bytes expected = file;
    // The zeros follow the extra 0xAB bytes at the end of the piece table. The position comes from
    // the unchanged file, whose size field still fits its contents.
    expected.insert(expected.begin() + fileParts(file).trays, added, 0);
    putU32(expected, FIELD(pieceTableSize), blockSize(pieceTableHandle));
    EXPECT_EQ(again, expected);
}

} // namespace
