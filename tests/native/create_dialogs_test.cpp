// create_dialogs_test.cpp: the create dialogs' portable decisions: the slider's requests, what a grid change refreshes, the capture arguments, the texts and the title
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <vector>

#include "app/create_dialogs.h"
#include "imaging/picture.h"
#include "imaging/scaling.h"
#include "model/system_host.h"
#include "model/create.h"
#include "model/grid.h"
#include "model/status.h"
#include "texts/message_table.h"

namespace {

// With the thumb reported at 55 and a current size of 30, a line step moves the request by 1 and a
// page step by 10, both counted from the current size. The two thumb codes take the reported 55
// and ignore the 30. Top and bottom go to the ends of the range, 25 and 75.
TEST(CreateDialogs, EachScrollCodeAsksForItsSizeAndTheRestAskForNothing)
{
    struct Case {
        int code;
        bool asks;
        int requested;
    } cases[] = {
        {SCROLL_LINE_UP, true, 29},         {SCROLL_LINE_DOWN, true, 31},  {SCROLL_PAGE_UP, true, 20},
        {SCROLL_PAGE_DOWN, true, 40},       {SCROLL_THUMB_POSITION, true, 55}, {SCROLL_THUMB_TRACK, true, 55},
        {SCROLL_TOP, true, 25},             {SCROLL_BOTTOM, true, 75},     {8, false, 0}, // end of scrolling
        {9, false, 0},                      {-1, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // No case expects -99, so a request that was accepted but never written shows up as a
        // mismatch. For codes that ask for nothing, only the return value is checked.
        int requested = -99;
        EXPECT_EQ(sliderRequest(c.code, 55, 30, &requested), c.asks);
        if (c.asks) {
            EXPECT_EQ(requested, c.requested);
        }
    }
    // The thumb's position is a 16-bit value.
    int requested = 0;
    // 0x10000 | 42 is 65578, and only its low 16 bits, 42, may come through as the request.
    ASSERT_TRUE(sliderRequest(SCROLL_THUMB_TRACK, 0x10000 | 42, 30, &requested));
    EXPECT_EQ(requested, 42);
}

// The thumb can move without new texts, because a new size setting may still give the same grid. A
// changed grid refreshes both.
TEST(CreateDialogs, TheThumbMovesWhenTheSizeChangedAndTheTextsOnlyWhenTheGridDid)
{
    struct Case {
        int change;
        bool thumb, texts;
    } cases[] = {
        {GRID_UNCHANGED, false, false},
        {GRID_SIZE_CHANGED, true, false},
        {GRID_CHANGED, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change);
        SizeRefresh refresh = sizeRefreshFor(c.change);
        EXPECT_EQ(refresh.moveThumb, c.thumb);
        EXPECT_EQ(refresh.writeTexts, c.texts);
    }
}

TEST(CreateDialogs, AFailedCaptureNamesTheLimitThePictureBroke)
{
    EXPECT_STREQ(captureArgument(MSG_IMAGE_TOO_SMALL), "50");
    EXPECT_STREQ(captureArgument(MSG_IMAGE_TOO_LARGE), "3750");
    EXPECT_STREQ(captureArgument(MSG_NO_IMAGE), "");
    EXPECT_STREQ(captureArgument(MSG_CANNOT_STORE_IMAGE), "");
    // The create dialog takes more, and reduces what is over 3750.
    EXPECT_STREQ(takenCaptureArgument(MSG_IMAGE_TOO_LARGE), "16384");
    EXPECT_STREQ(takenCaptureArgument(MSG_IMAGE_TOO_SMALL), "50");
}

// Columns and rows are whole divisions, and the piece is then stretched over the picture: 100 x 80
// at 25 gives 4 x 3, and 80 / 3 makes the piece 26 high. A picture 60 wide at 40 would hold a
// single column, yet the grid has 2, which brings the piece down to 30 x 30 and the rows to 3750 /
// 30 = 125.
TEST(CreateDialogs, TheSizeTextsFollowTheGridOfTheSlider)
{
    struct Case {
        int width, height, setting;
        const char *picture, *piece, *grid;
    } cases[] = {
        {640, 480, 40, "Image: 640 x 480", "Piece: 40 x 40", "16 x 12 = 192 pieces"},
        {100, 80, 25, "Image: 100 x 80", "Piece: 25 x 26", "4 x 3 = 12 pieces"},
        {60, 3750, 40, "Image: 60 x 3750", "Piece: 30 x 30", "2 x 125 = 250 pieces"},
        {3750, 3750, 25, "Image: 3750 x 3750", "Piece: 25 x 25", "150 x 150 = 22500 pieces"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picture);
        memset(&jigsawStatus, 0, sizeof jigsawStatus);
        jigsawStatus.pictureWidth = c.width;
        jigsawStatus.pictureHeight = c.height;
        jigsawStatus.pieceSize = c.setting;
        // The texts are read from the grid, so it has to be worked out from the picture and
        // pieceSize set above before any of them is written.
        sizeGrid(-1);
        char text[CREATE_TEXT_CAPACITY + 1];
        pictureSizeText(text);
        EXPECT_STREQ(text, c.picture);
        pieceSizeText(text);
        EXPECT_STREQ(text, c.piece);
        gridText(text);
        EXPECT_STREQ(text, c.grid);
    }
}

TEST(CreateDialogs, TheTitleKeepsAtMost79CharactersAndNothingOfAnOlderOne)
{
    std::string long79(79, 'T'), long100(100, 'L');
    struct Case {
        std::string edited, stored;
    } cases[] = {
        {"", ""},
        {"Harbour", "Harbour"},
        {long79, long79},
        {long100, std::string(79, 'L')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.edited);
        // Filling the title with a visible character first lets the loop below find any byte that
        // takeTitle left over after the new text.
        memset(jigsawStatus.title, '#', TITLE_LENGTH);
        takeTitle(c.edited.c_str());
        EXPECT_EQ(std::string(jigsawStatus.title), c.stored);
        for (size_t i = c.stored.size(); i < TITLE_LENGTH; i++)
            ASSERT_EQ(jigsawStatus.title[i], 0) << i;
    }
}

// A picture in memory as the capture leaves it, its bytes varied.
void takePicture(int width, int height)
{
    // The block stays in the global pictureHandle after return, and the test that calls this has
    // to release it with freeJigsawBlocks.
    memset(&jigsawStatus, 0, sizeof jigsawStatus);
    jigsawStatus.pictureWidth = width;
    jigsawStatus.pictureHeight = height;
    jigsawStatus.pieceSize = 40;
    pictureHandle = createPictureBlock(width, height);
    uint8_t *bits = pictureBits(lockBlock(pictureHandle));
    // The loop runs over whole strides, so row padding is filled too. i * 31 alone would repeat
    // every 256 bytes; i / 101 shifts the pattern, so that misplaced rows don't compare equal by
    // chance.
    for (uint64_t i = 0; i < pictureStride(width) * height; i++)
        bits[i] = (uint8_t)(i * 31 + i / 101);
    unlockBlock(pictureHandle);
}

std::vector<uint8_t> pictureBytes()
{
    // The bytes are copied while the block is locked, so the result outlives a later change of
    // picture. The sizes in jigsawStatus must belong to the block in pictureHandle, as they set
    // how much is read.
    uint8_t *bits = pictureBits(lockBlock(pictureHandle));
    std::vector<uint8_t> bytes(bits, bits + pictureStride(jigsawStatus.pictureWidth) * jigsawStatus.pictureHeight);
    unlockBlock(pictureHandle);
    return bytes;
}

// On a board of 743 x 980 a picture of exactly that size still counts as fitting, while one row
// more, 981, makes fitting the default. When the copied size isn't offered, even 300 x 225 gets
// the fitted choice.
TEST(PictureSizeChoice, FitTheBoardIsTheDefaultForAPictureLargerThanTheBoardOrOneThatWasReduced)
{
    struct Case {
        int width, height;
        bool asCopiedOffered;
        int choice;
    } cases[] = {
        {3750, 2812, true, PICTURE_FIT_BOARD}, {800, 600, true, PICTURE_FIT_BOARD}, {743, 981, true, PICTURE_FIT_BOARD},
        {743, 980, true, PICTURE_AS_COPIED},   {300, 225, true, PICTURE_AS_COPIED}, {300, 225, false, PICTURE_FIT_BOARD},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.asCopiedOffered ? "" : ", reduced"));
        EXPECT_EQ(defaultPictureChoice(c.width, c.height, 743, 980, c.asCopiedOffered), c.choice);
    }
}

TEST(PictureSizeChoice, TheFittedPictureIsTheWholeReductionAndAsCopiedBringsTheTakenOneBack)
{
    hostResetSystem();
    takePicture(3750, 2812);
    // Both the bytes and the handle are kept now, because startPictureChoice puts another block in
    // pictureHandle.
    std::vector<uint8_t> taken = pictureBytes();
    BlockHandle takenBlock = pictureHandle;
    ASSERT_EQ(startPictureChoice(743, 980, true), MSG_NONE);
    EXPECT_EQ(createView.choice, PICTURE_FIT_BOARD);
    EXPECT_EQ(jigsawStatus.pictureWidth, 743);
    // The width is the tighter limit here: 2812 * 743 / 3750 is 557.15, cut to 557.
    EXPECT_EQ(jigsawStatus.pictureHeight, 557);
    std::vector<uint8_t> expected((size_t)pictureStride(743) * 557, 0);
    reducePixels(taken.data(), 3750, 2812, expected.data(), 743, 557);
    EXPECT_TRUE(pictureBytes() == expected) << "the fitted picture, its row padding zero";
    // The picture's size has changed, so the grid is worked out anew: 743 / 40 = 18 and 557 / 40 =
    // 13. The text also names the picture's size while the fitted one is in use.
    sizeGrid(-1);
    char text[CREATE_TEXT_CAPACITY + 1];
    gridText(text);
    EXPECT_STREQ(text, "18 x 13 = 234 pieces, picture 743 x 557");

    ASSERT_EQ(choosePictureSize(PICTURE_AS_COPIED), MSG_NONE);
    // The same handle comes back, so the taken picture was held all along and not rebuilt from the
    // reduced one.
    EXPECT_EQ(pictureHandle, takenBlock);
    EXPECT_EQ(jigsawStatus.pictureWidth, 3750);
    EXPECT_EQ(jigsawStatus.pictureHeight, 2812);
    EXPECT_TRUE(pictureBytes() == taken);
    sizeGrid(-1);
    gridText(text);
    EXPECT_STREQ(text, "93 x 70 = 6510 pieces");
    // Only the taken block is open at this point; the fitted one was released on switching back.
    EXPECT_EQ(hostSystem.openBlocks, 1);

    // Without memory for the fitted picture the choice stays As copied.
    hostSystem.failAllocationAt = hostSystem.allocations + 1;
    EXPECT_EQ(choosePictureSize(PICTURE_FIT_BOARD), MSG_NO_MEMORY);
    // The failure is switched off again, since choosing the fitted picture below has to allocate.
    hostSystem.failAllocationAt = 0;
    EXPECT_EQ(createView.choice, PICTURE_AS_COPIED);
    EXPECT_EQ(pictureHandle, takenBlock);
    EXPECT_EQ(jigsawStatus.pictureWidth, 3750);

    // The dialog ends with the fitted picture chosen: the taken one goes.
    ASSERT_EQ(choosePictureSize(PICTURE_FIT_BOARD), MSG_NONE);
    endPictureChoice();
    EXPECT_EQ(hostSystem.openBlocks, 1);
    EXPECT_EQ(jigsawStatus.pictureWidth, 743);
    freeJigsawBlocks(true);
    EXPECT_EQ(hostSystem.openBlocks, 0);
}

// No reduction is needed for 300 x 225, so the fitted choice keeps the taken block itself.
// endPictureChoice therefore has no second block to drop, and the count of 0 after
// freeJigsawBlocks shows that nothing was left open.
TEST(PictureSizeChoice, APictureWithinTheBoardIsTheSameBlockEitherWay)
{
    hostResetSystem();
    takePicture(300, 225);
    BlockHandle takenBlock = pictureHandle;
    ASSERT_EQ(startPictureChoice(743, 980, false), MSG_NONE);
    EXPECT_EQ(createView.choice, PICTURE_FIT_BOARD);
    EXPECT_EQ(pictureHandle, takenBlock);
    EXPECT_EQ(jigsawStatus.pictureWidth, 300);
    EXPECT_EQ(jigsawStatus.pictureHeight, 225);
    endPictureChoice();
    freeJigsawBlocks(true);
    EXPECT_EQ(hostSystem.openBlocks, 0);
}

} // namespace
