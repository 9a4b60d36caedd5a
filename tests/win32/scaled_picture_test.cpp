// scaled_picture_test.cpp: the whole picture drawn scaled, fitted into a window and in the help window
#include "imaging/picture_drawing_win32.h"
#include "tests/win32/imaging_fixture.h"

namespace {

// Puts a picture of known pixels on a canvas or window prefilled with one marker colour, then
// reads the surface back: picture pixels show where and how the drawing scaled, and marker pixels
// show what it left alone. Tests that need a window store it in the fixture, so that TearDown
// destroys it even when an ASSERT ends the test early.
struct ScaledPicture : ImagingTest {
    HWND window = nullptr;
    void TearDown() override
    {
        if (window)
            DestroyWindow(window);
        // A global that one test turns on; left set, it would enlarge the pictures of later tests.
        displayOnly = false;
        ImagingTest::TearDown();
    }
    std::vector<uint32_t> windowPixels(int w, int h)
    {
        HDC dc = GetDC(window);
        std::vector<uint32_t> pixels = readPixels(dc, 0, 0, w, h);
        ReleaseDC(window, dc);
        return pixels;
    }
    void fillWindow(int w, int h)
    {
        HDC dc = GetDC(window);
        paintPixels(dc, 0, 0, w, h, [](int, int) { return rgb(1, 2, 3); });
        ReleaseDC(window, dc);
    }
};

TEST_F(ScaledPicture, OneSideGrowingWhileTheOtherShrinksIsAnInternalErrorAndDrawsNothing)
{
    makePicture(100, 80);
    Canvas canvas(120, 120);
    paintPixels(canvas.dc, 0, 0, 120, 120, [](int, int) { return rgb(1, 2, 3); });
    // The width grows from 100 to 110 while the height shrinks from 80 to 70.
    drawScaledPicture(canvas.dc, 0, 0, 110, 70, pictureHandle);
    ASSERT_EQ(seenBoxes().size(), 1u);
    EXPECT_EQ(seenBoxes()[0].text, "Fatal internal error in <Bad picture dimensions in stretchBlt()>");
    pumpMessages();
    EXPECT_TRUE(trayWindowDestroyed());
    for (uint32_t p : readPixels(canvas.dc, 0, 0, 120, 120))
        ASSERT_EQ(p, rgb(1, 2, 3));
}

TEST_F(ScaledPicture, AFittingPictureIsShownAtItsOwnSizeAndEnlargedOnlyInDisplayOnlyMode)
{
    makePicture(100, 50);
    window = makePlainWindow(100, 100, 400, 300);
    fillWindow(400, 300);
    drawPictureFitted(window);
    std::vector<uint32_t> p = windowPixels(400, 300);
    // Captures p by reference, so the same lambda reads the second drawing once p is reassigned.
    auto at = [&](int x, int y) { return p[(size_t)y * 400 + x]; };
    // Centred at its own size: (400 - 100) / 2 = 150 across and (300 - 50) / 2 = 125 down, so the
    // last pixel is at 249,174.
    EXPECT_EQ(at(150, 125), picturePixel(0, 0));
    EXPECT_EQ(at(249, 174), picturePixel(99, 49));
    EXPECT_EQ(at(200, 150), picturePixel(50, 25));
    EXPECT_EQ(at(149, 125), rgb(1, 2, 3));
    EXPECT_EQ(at(250, 174), rgb(1, 2, 3));
    EXPECT_EQ(at(150, 175), rgb(1, 2, 3));

    displayOnly = true;
    // Wipes the first drawing, so that none of its pixels can pass for the second's.
    fillWindow(400, 300);
    drawPictureFitted(window);
    p = windowPixels(400, 300);
    // 400 x 200 at (0, 50): each side four times, sampled between neighbours.
    EXPECT_EQ(at(0, 50), picturePixel(0, 0));
    EXPECT_EQ(at(0, 249), picturePixel(0, 49));
    EXPECT_EQ(at(8, 249), picturePixel(2, 49));
    EXPECT_EQ(at(2, 249), rgb(0x80, 49, 0)); // half a pixel along, the blue truncated
    EXPECT_EQ(at(399, 150)& 0xFF, 98u);      // 99 hundredths between columns 98 and 99
    EXPECT_EQ(at(0, 49), rgb(1, 2, 3));
    EXPECT_EQ(at(0, 250), rgb(1, 2, 3));
    EXPECT_TRUE(seenBoxes().empty());
}

TEST_F(ScaledPicture, TheHelpPictureIsScaledToTheWholeClientArea)
{
    makePicture(150, 120);
    window = makePlainWindow(100, 100, 75, 60);
    InvalidateRect(window, nullptr, FALSE);
    paintHelpPicture(window);
    std::vector<uint32_t> p = windowPixels(75, 60);
    // Each target pixel averages a 2 x 2 box: blue and green truncate x + 0.5 and y + 0.5.
    EXPECT_EQ(p[0], picturePixel(0, 0));
    // Source columns 20 and 21 average 20.5, which truncates to 20; the rows do the same.
    EXPECT_EQ(p[10 * 75 + 10], picturePixel(20, 20));
    EXPECT_EQ(p[59 * 75 + 74], picturePixel(148, 118));
}

} // namespace
