// failed_calls_test.cpp: the calls of the start and of display-only mode failing one at a time: each is reported (or, for the mutex, taken as another copy) and the program ends, never running on without its windows
#include <gtest/gtest.h>

#include <windows.h>

#include "app/full_screen_win32.h"
#include "app/main_window_win32.h"
#include "app/menus_win32.h"
#include "app/startup_win32.h"
#include "app/system_win32.h"
#include "tests/win32/imaging_fixture.h"
#include "winbase/status_win32.h"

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

// The mutex taken by a copy that this one may not open (access denied) is
// another copy running: the start ends silently. Any other failure of the
// mutex, or of a window class, is reported and ends the start with code 1.
// The last case makes the real mutex, which this process then keeps.
TEST_F(FailedCalls, TheStartEndsOnAFailedMutexOrWindowClass)
{
    struct Case {
        int call;
        DWORD error;
        int exitCode;
        const char *reported; // null: nothing is shown
    } cases[] = {
        {CALL_MUTEX, ERROR_ACCESS_DENIED, 0, nullptr},
        {CALL_MUTEX, ERROR_INVALID_HANDLE, 1, "Fatal internal error in <CreateMutexA>"},
        {CALL_REGISTER_CLASS, ERROR_NOT_ENOUGH_MEMORY, 1, "Fatal internal error in <RegisterClassA>"},
    };
    HWND standIn = mainWindow;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reported ? c.reported : "access denied");
        fail(c.call, c.error);
        clearBoxes();
        fatalError = false;
        mainWindow = nullptr; // the start has no tray window yet
        EXPECT_EQ(runVextari(GetModuleHandleA(nullptr), "ANY.ZKV"), c.exitCode);
        EXPECT_EQ(mainWindow, nullptr);
        EXPECT_EQ(FindWindowA("zkvMain", nullptr), nullptr);
        if (c.reported) {
            ASSERT_EQ(seenBoxes().size(), 1u);
            EXPECT_EQ(seenBoxes()[0].text, c.reported);
            EXPECT_EQ(seenBoxes()[0].caption, "Fatal error");
        } else {
            EXPECT_TRUE(seenBoxes().empty());
        }
    }
    mainWindow = standIn;
}

// A jigsaw whose menus or picture window cannot be made is not played
// without them: the failure is reported and the tray window asked to close.
TEST_F(FailedCalls, TheWindowsOfPlayThatCannotBeMadeEndTheProgram)
{
    struct Case {
        int call, from;
        const char *reported;
    } cases[] = {
        {CALL_MENU, 1, "Fatal internal error in <CreateMenu>"},
        {CALL_MENU, 4, "Fatal internal error in <CreatePopupMenu>"},
        {CALL_PICTURE_WINDOW, 1, "Fatal internal error in <CreateWindowA(zkvPic)>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reported);
        makeJigsaw(200, 150, 40, SHAPE_SQUARE);
        MSG message;
        while (PeekMessageA(&message, mainWindow, WM_CLOSE, WM_CLOSE, PM_REMOVE)) {
        }
        fail(c.call, ERROR_NOT_ENOUGH_MEMORY, c.from);
        clearBoxes();
        fatalError = false;
        EXPECT_FALSE(buildJigsawWindows());
        ASSERT_EQ(seenBoxes().size(), 1u);
        EXPECT_EQ(seenBoxes()[0].text, c.reported);
        EXPECT_FALSE(jigsawOpen);
        EXPECT_EQ(pictureWindow, nullptr);
        EXPECT_EQ(GetMenu(mainWindow) != nullptr, c.call == CALL_PICTURE_WINDOW) << "the menus come first";
        EXPECT_TRUE(PeekMessageA(&message, mainWindow, WM_CLOSE, WM_CLOSE, PM_REMOVE)) << "no close was posted";
        closeJigsawWindows();
    }
}

// A tray window whose start timer cannot run would never start: the failure
// is reported and the window closes without anything saved.
TEST_F(FailedCalls, ATrayWindowWithoutItsStartTimerCloses)
{
    displayOnly = true; // hidden
    fail(CALL_START_TIMER);
    HWND standIn = mainWindow;
    HWND tray = CreateWindowA("zkvMain", "", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 0, 0, 500, 300, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(mainWindow, tray);
    ASSERT_EQ(seenBoxes().size(), 1u);
    EXPECT_EQ(seenBoxes()[0].text, "Fatal internal error in <SetTimer>");
    EXPECT_TRUE(IsWindow(tray));
    pumpMessages();
    EXPECT_FALSE(IsWindow(tray));
    EXPECT_EQ(seenBoxes().size(), 1u);
    MSG quit;
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    if (mainWindow == tray)
        mainWindow = standIn;
}

} // namespace
