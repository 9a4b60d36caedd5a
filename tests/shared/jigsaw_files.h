// jigsaw_files.h: a small hand-made jigsaw and file helpers for the data-file tests
//
// Uses only the seam and standard C, so that the same tests run natively and
// in the Windows build.
#ifndef VEXTARI_TESTS_SHARED_JIGSAW_FILES_H
#define VEXTARI_TESTS_SHARED_JIGSAW_FILES_H

#include <gtest/gtest.h>

#include <stddef.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <string>
#include <vector>
#ifdef _WIN32
#include <direct.h>
#else
#include <unistd.h>
#endif

#include "imaging/picture.h"
#include "model/datafile.h"
#include "model/status.h"
#include "tests/shared/jigsaw_builder.h"
#include "texts/message_table.h"

typedef std::vector<uint8_t> Bytes;

inline Bytes readWholeFile(const std::string &name)
{
    Bytes bytes;
    FILE *file = fopen(name.c_str(), "rb");
    if (!file)
        return bytes;
    uint8_t chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    fclose(file);
    return bytes;
}

inline void writeWholeFile(const std::string &name, const Bytes &bytes)
{
    FILE *file = fopen(name.c_str(), "wb");
    ASSERT_TRUE(file) << name;
    if (!bytes.empty()) {
        ASSERT_EQ(fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    }
    fclose(file);
}

inline bool fileIsThere(const std::string &name)
{
    FILE *file = fopen(name.c_str(), "rb");
    if (file)
        fclose(file);
    return file != nullptr;
}

inline uint32_t readU32(const Bytes &bytes, size_t at)
{
    uint32_t value;
    memcpy(&value, bytes.data() + at, 4);
    return value;
}

inline void putU32(Bytes &bytes, size_t at, uint32_t value) { memcpy(bytes.data() + at, &value, 4); }

// Offsets of the file's parts, read from its record.
struct FileParts {
    size_t pieces, trays, picture, trailer;
};

inline FileParts fileParts(const Bytes &file)
{
    FileParts parts;
    parts.pieces = sizeof(JigsawStatus);
    parts.trays = parts.pieces + readU32(file, offsetof(JigsawStatus, pieceTableSize));
    parts.picture = parts.trays + readU32(file, offsetof(JigsawStatus, trayTableSize));
    parts.trailer = parts.picture + readU32(file, offsetof(JigsawStatus, pictureSize));
    return parts;
}

// Builds in memory the jigsaw that cutting a 100 x 80 picture with pieces of
// 25 gives: a 4 x 3 grid of 25 x 26 pieces, all of them dealt into tray 1.
// The edge points themselves are a pattern: nothing checks their values.
inline void buildSmallJigsaw(int shape)
{
    JigsawSpec spec = {4, 3, 25, 26, shape};
    spec.pictureWidth = 100;
    spec.pictureHeight = 80;
    buildJigsaw(spec);
    JigsawStatus &js = jigsawStatus;
    js.randomOrientation = 1;
    js.allowHelpPicture = js.allowReset = js.audioFeedback = 1;
    strcpy(js.title, "Harbour at dusk");

    lockPieceTable(true);
    int side = js.pointsPerPiece / 4;
    for (int k = 0; k < 12; k++) {
        PieceRecord *piece = pieceRecord(k);
        int c = k % 4, r = k / 4;
        piece->centreX = (int16_t)(13 + 25 * c);
        piece->centreY = (int16_t)(13 + 27 * r);
        piece->orientation = (int8_t)(k % 4);
        piece->boardRedraw = 1;
        piece->pointCount = (int8_t)((r == 0 ? 1 : side) + (c == 3 ? 1 : side) + (r == 2 ? 1 : side) + (c == 0 ? 1 : side));
        for (int p = 0; p < js.pointsPerPiece; p++) {
            piece->points[p][0] = (int8_t)(p - 13);
            piece->points[p][1] = (int8_t)(13 - p);
        }
    }
    lockPieceTable(false);

    TraySlot *table = (TraySlot *)lockBlock(trayTableHandle);
    for (int i = 0; i < 12; i++)
        table[i] = (TraySlot)(((i * 5) % 12) + 1);
    unlockBlock(trayTableHandle);

    uint8_t *block = (uint8_t *)lockBlock(pictureHandle);
    for (uint64_t i = PICTURE_HEADER_SIZE; i < pictureBlockLength(100, 80); i++)
        block[i] = (uint8_t)(i * 7);
    unlockBlock(pictureHandle);
}

// The bytes of a block, for comparing the jigsaw in memory with another.
inline Bytes blockBytes(BlockHandle block)
{
    Bytes bytes(blockSize(block));
    if (block) {
        memcpy(bytes.data(), lockBlock(block), bytes.size());
        unlockBlock(block);
    }
    return bytes;
}

inline bool makeDirectory(const std::string &name)
{
#ifdef _WIN32
    return _mkdir(name.c_str()) == 0;
#else
    return mkdir(name.c_str(), 0755) == 0;
#endif
}

inline bool removeDirectory(const std::string &name)
{
#ifdef _WIN32
    return _rmdir(name.c_str()) == 0;
#else
    return rmdir(name.c_str()) == 0;
#endif
}

// A directory of its own below the current one, emptied and removed afterwards.
struct DataFileTest : ::testing::Test {
    std::string directory;
    std::vector<std::string> made;

    void SetUp() override
    {
        // One directory per test, so that tests may run side by side.
        const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
        directory = std::string("dft_") + test->test_suite_name() + "_" + test->name();
        if (directory.size() > 60)
            directory.resize(60);
        makeDirectory(directory);
        freeJigsawBlocks(true);
    }
    void TearDown() override
    {
        freeJigsawBlocks(true);
        for (const std::string &name : made) {
            remove(name.c_str());
            remove((name + ".BAK").c_str());
            remove((name + ".TMP").c_str());
            remove((name + ".OLD").c_str());
        }
        removeDirectory(directory);
    }
    // A file name in the directory; the file, its backup and what a save
    // makes beside it are removed afterwards.
    std::string path(const char *name)
    {
        std::string full = directory + "/" + name;
        made.push_back(full);
        return full;
    }
    // Saves the small jigsaw of the given shape and returns the file's bytes.
    Bytes savedSmallJigsaw(const std::string &name, int shape = SHAPE_TRADITIONAL2)
    {
        buildSmallJigsaw(shape);
        EXPECT_TRUE(saveJigsaw(name.c_str()));
        freeJigsawBlocks(true);
        return readWholeFile(name);
    }
};

// The title of the jigsaw that the named file holds, "none" when it does not
// load; the record and the blocks in memory stay as they were.
inline std::string titleInFile(const std::string &name)
{
    JigsawStatus kept = jigsawStatus;
    BlockHandle blocks[3] = {pieceTableHandle, trayTableHandle, pictureHandle};
    pieceTableHandle = trayTableHandle = pictureHandle = nullptr;
    std::string title = loadJigsaw(name.c_str()) == MSG_NONE ? jigsawStatus.title : "none";
    freeJigsawBlocks(true);
    jigsawStatus = kept;
    pieceTableHandle = blocks[0];
    trayTableHandle = blocks[1];
    pictureHandle = blocks[2];
    return title;
}

// Saves the jigsaw in memory titled "older" and then "previous" under name,
// so that the backup holds the one and the data file the other; the record
// is left titled "new".
inline void saveOlderThenPrevious(const std::string &name)
{
    strcpy(jigsawStatus.title, "older");
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    strcpy(jigsawStatus.title, "previous");
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    strcpy(jigsawStatus.title, "new");
}

// After a save of "new" over what saveOlderThenPrevious left, ended early or
// (finished) run to its end: the data file and its backup load and hold the
// statuses that they may, and the next save of the jigsaw in memory leaves
// nothing over.
inline void expectWholeAfterAnEndedSave(const std::string &name, bool finished)
{
    std::string data = titleInFile(name), backup = titleInFile(name + ".BAK");
    EXPECT_TRUE(data == "previous" || data == "new") << data;
    EXPECT_TRUE(backup == (data == "previous" ? "older" : "previous") || (!finished && backup == "older"))
        << data << " with the backup " << backup;
    if (finished) {
        EXPECT_EQ(data, "new");
        EXPECT_FALSE(fileIsThere(name + ".TMP"));
        EXPECT_FALSE(fileIsThere(name + ".OLD"));
    }

    strcpy(jigsawStatus.title, "next");
    ASSERT_TRUE(saveJigsaw(name.c_str()));
    EXPECT_EQ(titleInFile(name), "next");
    EXPECT_EQ(titleInFile(name + ".BAK"), data);
    EXPECT_FALSE(fileIsThere(name + ".TMP"));
    EXPECT_FALSE(fileIsThere(name + ".OLD"));
}

#endif
