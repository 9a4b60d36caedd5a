// failed_calls_test.cpp: the calls of the start and of display-only mode failing one at a time: each is reported (or, for the mutex, taken as another copy) and the program ends, never running on without its windows
#include <gtest/gtest.h>

#include <windows.h>

#include "app/app_win32.h"
#include "app/globals_win32.h"
#include "app/system_win32.h"
#include "tests/win32/imaging_fixture.h"

namespace {

int failingCall = -1;
DWORD failingError;
int callsSeen; // of the failing kind
int failFrom = 1;

unsigned long failChosenCall(int call)
{
    if (call != failingCall || ++callsSeen < failFrom)
        return 0;
    return failingError;
}

struct FailedCalls : ImagingTest {
    void SetUp() override
    {
        ImagingTest::SetUp();
        displayOnly = false;
        dataFileName = nullptr;
        checkedCallFailure = failChosenCall;
    }
    void TearDown() override
    {
        checkedCallFailure = nullptr;
        failingCall = -1;
        closeJigsawWindows();
        displayOnly = false;
        ImagingTest::TearDown();
    }
    // Makes the calls of that kind fail with error, from the n-th on (-1:
    // none fails).
    static void fail(int call, DWORD error = ERROR_NOT_ENOUGH_MEMORY, int n = 1)
    {
        failingCall = call;
        failingError = error;
        callsSeen = 0;
        failFrom = n;
    }
};

HWND fullScreenWindow()
{
    return FindWindowA("zkvFull", nullptr);
}

// Display-only mode whose full-screen window cannot be made ends at once:
// nothing would ever end it otherwise.
TEST_F(FailedCalls, DisplayOnlyModeWithoutItsWindowEnds)
{
    HBITMAP bitmap = screenBitmapOf(120, 80, picturePixel);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_BITMAP, bitmap);
    CloseClipboard();
    displayOnly = true;
    fail(CALL_FULL_SCREEN);
    EXPECT_FALSE(showClipboardPicture());
    EXPECT_EQ(fullScreenWindow(), nullptr);

    startJigsaw();
    EXPECT_TRUE(trayWindowDestroyed());
    EXPECT_TRUE(seenBoxes().empty()) << "display-only mode ends silently";
    EXPECT_EQ(fullScreenWindow(), nullptr);
    makeTrayWindow();
    freeJigsawBlocks(true);

    // The same picture with its window is shown.
    fail(-1);
    EXPECT_TRUE(showClipboardPicture());
    HWND full = fullScreenWindow();
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(IsWindowVisible(full));
    DestroyWindow(full);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
}

} // namespace
