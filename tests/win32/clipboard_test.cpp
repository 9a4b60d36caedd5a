// clipboard_test.cpp: capturing the clipboard's bitmap within the side limits, and copying the picture back
#include "tests/win32/imaging_fixture.h"

#include "imaging/clipboard_win32.h"
#include "texts/message_table.h"

namespace {

// A colour for (x, y) that an 8-bit palette of 256 entries can hold too.
uint32_t patternPixel(int x, int y)
{
    // The index alone decides the colour, which is what lets a palette hold the pattern. At (1, 1)
    // it is 20, giving red 20, green 235 and blue 100.
    int i = (x * 7 + y * 13) & 255;
    return rgb(i, 255 - i, (i * 5) & 255);
}

void putOnClipboard(UINT format, HANDLE data)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(format, data);
    CloseClipboard();
}

// A packed device-independent bitmap of w x h pixels of patternPixel at the given depth.
HGLOBAL packedDib(int w, int h, int bits)
{
    int colours = bits == 8 ? 256 : 0;
    // For 61 pixels this gives 64 bytes at 8 bits, 184 at 24 and 244 at 32.
    int stride = ((w * bits + 31) / 32) * 4;
    // The block holds header, palette and rows without gaps. Zeroed memory leaves the compression
    // at BI_RGB and the row padding at 0.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(BITMAPINFOHEADER) + 4 * colours + stride * h);
    uint8_t *p = (uint8_t *)GlobalLock(memory);
    BITMAPINFOHEADER *header = (BITMAPINFOHEADER *)p;
    header->biSize = sizeof *header;
    header->biWidth = w;
    header->biHeight = h;
    header->biPlanes = 1;
    header->biBitCount = (WORD)bits;
    header->biClrUsed = colours;
    RGBQUAD *palette = (RGBQUAD *)(p + sizeof *header);
    for (int i = 0; i < colours; i++) {
        // Entry i holds the colour of pattern index i.
        palette[i].rgbRed = (BYTE)i;
        palette[i].rgbGreen = (BYTE)(255 - i);
        palette[i].rgbBlue = (BYTE)((i * 5) & 255);
    }
    uint8_t *rows = p + sizeof *header + 4 * colours;
    for (int y = 0; y < h; y++) {
        // The positive height in the header means bottom-up rows, so picture row 0 is written last
        // in memory.
        uint8_t *row = rows + (size_t)(h - 1 - y) * stride;
        for (int x = 0; x < w; x++) {
            uint32_t c = patternPixel(x, y);
            if (bits == 8) {
                // Stores the index that patternPixel computes for the same place; the palette
                // entry of that number holds its colour. The two formulas must stay alike.
                row[x] = (uint8_t)((x * 7 + y * 13) & 255);
            } else {
                uint8_t *q = row + x * (bits / 8);
                q[0] = c & 255;
                q[1] = (c >> 8) & 255;
                q[2] = (c >> 16) & 255;
            }
        }
    }
    GlobalUnlock(memory);
    return memory;
}

// Counts the PictureDib's pixels that differ from colour(x, y).
template <typename Colour>
int pictureDifferences(Colour colour)
{
    int W = jigsawStatus.pictureWidth, H = jigsawStatus.pictureHeight, differences = 0;
    const PictureHeader *block = (const PictureHeader *)lockBlock(pictureHandle);
    EXPECT_EQ(block->width, W);
    EXPECT_EQ(block->height, H);
    EXPECT_EQ(block->bitsPerPixel, 24);
    EXPECT_EQ(block->imageSize, 0u);
    for (int y = 0; y < H; y++) {
        const uint8_t *row = pictureRow((void *)block, W, H, y);
        // Bytes lie as blue, green, red, hence the reversed offsets. A pixel that differs in any
        // colour adds 1 to the count.
        for (int x = 0; x < W; x++)
            differences += rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]) != colour(x, y);
    }
    unlockBlock(pictureHandle);
    return differences;
}

using Clipboard = ImagingTest;

TEST_F(Clipboard, BitmapsOfEveryDepthAreCapturedWithTheirPixels)
{
    struct { const char *name; HANDLE data; UINT format; } cases[] = {
        {"24-bit", packedDib(61, 53, 24), CF_DIB},
        {"32-bit", packedDib(61, 53, 32), CF_DIB},
        {"8-bit", packedDib(61, 53, 8), CF_DIB},
        {"screen bitmap", screenBitmapOf(61, 53, patternPixel), CF_BITMAP},
    };
    for (auto c : cases) {
        putOnClipboard(c.format, c.data);
        dirtyFreedMemory(61, 53);
        ASSERT_EQ(capturePicture(50, 3750), MSG_NONE) << c.name;
        EXPECT_EQ(jigsawStatus.pictureWidth, 61);
        EXPECT_EQ(jigsawStatus.pictureHeight, 53);
        EXPECT_EQ(pictureDifferences(patternPixel), 0) << c.name;
        EXPECT_TRUE(rowPaddingIsZero()) << c.name;
        freeJigsawBlocks(true);
    }
}

TEST_F(Clipboard, TextAloneIsNoImage)
{
    // Six bytes hold the five letters and the terminating zero that CF_TEXT requires.
    HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, 6);
    memcpy(GlobalLock(text), "hello", 6);
    GlobalUnlock(text);
    putOnClipboard(CF_TEXT, text);
    EXPECT_EQ(capturePicture(50, 3750), MSG_NO_IMAGE);
    EXPECT_EQ(pictureHandle, nullptr);
}

TEST_F(Clipboard, SidesOutsideTheLimitsAreRefusedAndTheirSizeKept)
{
    struct { int width, height, minSide, maxSide, result; } cases[] = {
        {49, 1000, 50, 3750, MSG_IMAGE_TOO_SMALL},
        {3751, 100, 50, 3750, MSG_IMAGE_TOO_LARGE},
        {40, 4000, 50, 3750, MSG_IMAGE_TOO_SMALL}, // too small on one side beats too large on the other
        {50, 50, 50, 3750, MSG_NONE},
        {3750, 3750, 50, 3750, MSG_NONE},
        {1, 1, 1, 30000, MSG_NONE},
    };
    for (auto c : cases) {
        HDC screen = GetDC(nullptr);
        // The bitmap's pixels are not set, because only its sides and the result are checked here.
        HBITMAP bitmap = CreateCompatibleBitmap(screen, c.width, c.height);
        ReleaseDC(nullptr, screen);
        putOnClipboard(CF_BITMAP, bitmap);
        EXPECT_EQ(capturePicture(c.minSide, c.maxSide), c.result) << c.width << " x " << c.height;
        EXPECT_EQ(jigsawStatus.pictureWidth, c.width);
        EXPECT_EQ(jigsawStatus.pictureHeight, c.height);
        EXPECT_EQ(pictureHandle != nullptr, c.result == MSG_NONE) << c.width << " x " << c.height;
        freeJigsawBlocks(true);
    }
}

TEST_F(Clipboard, APictureTooLargeToStoreFailsCleanlyAndLeavesNoBlock)
{
    // 30000 x 30000 is inside display-only mode's limits; its picture block
    // would take 2.7 GB. A one-bit bitmap of that size takes 112 MB.
    HBITMAP bitmap = CreateBitmap(30000, 30000, 1, 1, nullptr);
    ASSERT_NE(bitmap, nullptr);
    putOnClipboard(CF_BITMAP, bitmap);
    // A piece table is in place before the capture, so that the check below can show that a failed
    // store clears this block as well as leaving no picture.
    pieceTableHandle = allocBlock(16, true);
    // With limits of 1 and 30000 the sides pass, so the failure has to come from storing the
    // picture.
    EXPECT_EQ(capturePicture(1, 30000), MSG_CANNOT_STORE_IMAGE);
    EXPECT_EQ(jigsawStatus.pictureWidth, 30000);
    EXPECT_EQ(pictureHandle, nullptr);
    EXPECT_EQ(pieceTableHandle, nullptr);
    // Emptying the clipboard on the way frees the 112 MB bitmap, which it would otherwise hold on
    // to after the test.
    putOnClipboard(CF_TEXT, nullptr);
}

TEST_F(Clipboard, ACopiedPictureIsCapturedBackWithTheSamePixels)
{
    makePicture(97, 61);
    ASSERT_TRUE(copyPictureToClipboard());
    // With the block freed and the sides zeroed, the pixels and sides compared below can only have
    // come back from the clipboard.
    freeJigsawBlocks(true);
    jigsawStatus.pictureWidth = jigsawStatus.pictureHeight = 0;
    ASSERT_EQ(capturePicture(50, 3750), MSG_NONE);
    EXPECT_EQ(jigsawStatus.pictureWidth, 97);
    EXPECT_EQ(jigsawStatus.pictureHeight, 61);
    EXPECT_EQ(pictureDifferences(picturePixel), 0);
}

} // namespace
