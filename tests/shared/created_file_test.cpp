// created_file_test.cpp: every jigsaw that generation makes is saved and loads back unchanged
#include "tests/shared/new_jigsaw_fixture.h"

#include <stdio.h>

#include <string>

#include "imaging/picture.h"
#include "model/datafile.h"
#include "texts/message_table.h"

namespace {

// Copies a block out so that its contents can still be compared after the block itself has been
// freed. The lock is held just for the copy.
std::vector<uint8_t> bytesOf(BlockHandle block)
{
    std::vector<uint8_t> bytes(blockSize(block));
    if (block && !bytes.empty()) {
        memcpy(bytes.data(), lockBlock(block), bytes.size());
        unlockBlock(block);
    }
    return bytes;
}

struct CreatedFile : NewJigsawTest {
    // Names for TearDown to delete, each with its .BAK and .TMP. A name goes in before its save,
    // so that what a failed save leaves behind is removed too.
    std::vector<std::string> made;

    void TearDown() override
    {
        NewJigsawTest::TearDown();
        for (const std::string &name : made) {
            remove(name.c_str());
            remove((name + ".BAK").c_str());
            remove((name + ".TMP").c_str());
        }
    }

    // What the two create dialogs do with a captured picture of the given
    // size and the given choices, up to the save.
    static void createAsTheDialogsDo(int width, int height, int setting, int shape, bool turned, bool help, bool reset)
    {
        // Blocks and record start from nothing, so that no value of the preceding jigsaw in a loop
        // reaches this one.
        freeJigsawBlocks(true);
        memset(&jigsawStatus, 0, sizeof jigsawStatus);
        JigsawStatus &js = jigsawStatus;
        pictureHandle = createPictureBlock(width, height);
        ASSERT_NE(pictureHandle, nullptr);
        uint8_t *block = (uint8_t *)lockBlock(pictureHandle);
        // i * 13 alone repeats every 256 bytes; i / 4096 moves the pattern on by one every 4096
        // bytes, so that picture data shifted by 4096 does not compare equal. The header stays as
        // createPictureBlock left it.
        for (uint64_t i = PICTURE_HEADER_SIZE; i < pictureBlockLength(width, height); i++)
            block[i] = (uint8_t)(i * 13 + i / 4096);
        unlockBlock(pictureHandle);
        js.pictureWidth = width;
        js.pictureHeight = height;
        setNewJigsawDefaults();
        sizeGrid(-1);
        sizeGrid(setting);
        js.pieceShape = shape;
        js.randomOrientation = turned;
        js.allowHelpPicture = help;
        js.allowReset = reset;
        strcpy(js.title, "Lighthouse in a gale, with gulls");
        ASSERT_TRUE(generateJigsaw());
    }

    // Saves the jigsaw in memory, loads it back and compares.
    void saveAndLoadBack(const std::string &name)
    {
        made.push_back(name);
        // dataFileName borrows the characters of name, which may be a temporary of the caller, so
        // it is set back to null at the end.
        dataFileName = name.c_str();
        ASSERT_TRUE(saveJigsaw(dataFileName));
        // Copied after the save, because the save itself writes the block sizes into the record.
        JigsawStatus saved = jigsawStatus;
        std::vector<uint8_t> pieces = bytesOf(pieceTableHandle), trays = bytesOf(trayTableHandle),
                             picture = bytesOf(pictureHandle);
        freeJigsawBlocks(true);
        memset(&jigsawStatus, 0, sizeof jigsawStatus);
        int code = loadJigsaw(dataFileName);
        // Asked just for the failure message: what the check finds wrong with the record that was
        // refused.
        const char *fault = code == MSG_NOT_JIGSAW_FILE ? checkJigsawRecord(-1) : nullptr;
        ASSERT_EQ(code, MSG_NONE) << "the loader refuses a file that the program wrote"
                                  << (fault ? std::string(": ") + fault : std::string());
        EXPECT_EQ(memcmp(&saved, &jigsawStatus, sizeof saved), 0);
        EXPECT_TRUE(bytesOf(pieceTableHandle) == pieces);
        EXPECT_TRUE(bytesOf(trayTableHandle) == trays);
        EXPECT_TRUE(bytesOf(pictureHandle) == picture);
        dataFileName = nullptr;
        freeJigsawBlocks(true);
    }
};

// Four shapes, ten pictures and two sets of options make 80 jigsaws, seeded 1000 to 1079, so a
// failing one can be made again from its own seed.
TEST_F(CreatedFile, EveryShapeAndGridLoadsBack)
{
    struct { int width, height, setting; } pictures[] = {
        {50, 50, 40}, {100, 80, 25}, {333, 257, 31}, {640, 480, 40}, {3750, 60, 40}, {60, 1200, 75},
        {224, 224, 75}, {1024, 768, 43}, {149, 299, 75}, {116, 116, 29},
    };
    int file = 0;
    for (int shape = 0; shape < 4; shape++)
        for (auto &p : pictures)
            for (int options = 0; options < 2; options++) {
                SCOPED_TRACE(testing::Message() << "shape " << shape << ", " << p.width << " x " << p.height
                                                << " at " << p.setting << (options ? ", unturned" : ", turned"));
                seedRandom(1000 + file);
                createAsTheDialogsDo(p.width, p.height, p.setting, shape, options == 0, options == 0, options == 1);
                // An ASSERT that fails in a helper returns from that helper alone, so the loop has
                // to ask whether to go on.
                if (HasFatalFailure())
                    return;
                // Four names are used in turn: the fifth jigsaw goes to CREATED0.ZKV again, so
                // from there on each save replaces an existing file.
                saveAndLoadBack("CREATED" + std::to_string(file++ % 4) + ".ZKV");
                if (HasFatalFailure())
                    return;
            }
}

TEST_F(CreatedFile, TheLargestJigsawLoadsBack)
{
    // 3750 x 3750 at 25: 22500 pieces, a picture block of 42 MB.
    seedRandom(3750);
    createAsTheDialogsDo(3750, 3750, 25, SHAPE_TRADITIONAL2, true, true, true);
    // 150 pieces each way. Piece numbers up to 22500 stay below 0x8000, the bit that marks a tray
    // slot for redrawing.
    ASSERT_EQ(jigsawStatus.pieceCount, 22500);
    saveAndLoadBack("CREATEDBIG.ZKV");
}

TEST_F(CreatedFile, ACutOfTheSameSeedWritesTheSameFile)
{
    std::vector<uint8_t> first;
    for (int round = 0; round < 2; round++) {
        seedRandom(424242);
        createAsTheDialogsDo(640, 480, 33, SHAPE_TRADITIONAL1, true, true, true);
        std::string name = "CREATEDSAME" + std::to_string(round) + ".ZKV";
        made.push_back(name);
        ASSERT_TRUE(saveJigsaw(name.c_str()));
        FILE *f = fopen(name.c_str(), "rb");
        ASSERT_TRUE(f);
        std::vector<uint8_t> bytes;
        // An int, so that a byte of 0xFF in the file is not taken for EOF.
        int c;
        while ((c = fgetc(f)) != EOF)
            bytes.push_back((uint8_t)c);
        fclose(f);
        if (round == 0)
            first = bytes;
        else
            EXPECT_TRUE(bytes == first);
        freeJigsawBlocks(true);
    }
}

}  // namespace
