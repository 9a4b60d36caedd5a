// shell_test.cpp: the menu bar as built and as refreshed, the windows of play on a known work area, commands, quitting, the session's end, the About box, and what resets and full-screen openings leave behind
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "app/full_screen_win32.h"
#include "app/help_win32.h"
#include "app/keys_win32.h"
#include "app/main_window_win32.h"
#include "app/menus_win32.h"
#include "app/shell.h"
#include "board/board.h"
#include "board/ghost_win32.h"
#include "imaging/schemes_win32.h"
#include "messages/feedback_win32.h"
#include "messages/save_report.h"
#include "model/datafile.h"
#include "texts/refusals.h"
#include "tests/shared/jigsaw_files.h"
#include "tests/win32/imaging_fixture.h"
#include "trays/trays.h"
#include "winbase/status_win32.h"

namespace {

// A work area of round numbers, the same on any screen, so that window positions can be expected
// as constants: the picture window takes the left 600 pixels and the tray window the right 400.
const RECT knownArea = {0, 0, 1000, 700};

// The menu bar line by line: "# title" for a popup, then its items as
// "text [id] state", "----" for a separator.
std::vector<std::string> menuLines(HMENU bar)
{
    std::vector<std::string> lines;
    char text[256];
    for (int i = 0; i < GetMenuItemCount(bar); i++) {
        GetMenuStringA(bar, i, text, sizeof text, MF_BYPOSITION);
        lines.push_back(std::string("# ") + text);
        HMENU menu = GetSubMenu(bar, i);
        for (int j = 0; j < GetMenuItemCount(menu); j++) {
            UINT state = GetMenuState(menu, j, MF_BYPOSITION);
            // A separator has neither text nor an id worth showing, so it is written as dashes and
            // the rest is skipped.
            if (state & MF_SEPARATOR) {
                lines.push_back("----");
                continue;
            }
            GetMenuStringA(menu, j, text, sizeof text, MF_BYPOSITION);
            std::string line = std::string(text) + " [" + std::to_string((int)GetMenuItemID(menu, j)) + "]";
            // Greyed is tested before disabled because the two are different flags: a heading such
            // as "Transfer mode" is disabled without being greyed, so it cannot be chosen but
            // keeps its normal colour.
            if (state & MF_GRAYED)
                line += " greyed";
            else if (state & MF_DISABLED)
                line += " heading";
            if (state & MF_CHECKED)
                line += " checked";
            lines.push_back(line);
        }
    }
    return lines;
}

// Text and state of one item, found by its command id in the given menu or the popups below it.
// Unlike menuLines it leaves out the id and does not tell a heading from a normal item.
std::string itemLine(HMENU menu, int id)
{
    char text[256] = "";
    GetMenuStringA(menu, id, text, sizeof text, MF_BYCOMMAND);
    UINT state = GetMenuState(menu, id, MF_BYCOMMAND);
    std::string line = text;
    if (state & MF_GRAYED)
        line += " greyed";
    if (state & MF_CHECKED)
        line += " checked";
    return line;
}

// The counter travels in the LPARAM as a pointer to int. Returning TRUE keeps the enumeration
// going to the last window.
BOOL CALLBACK countWindow(HWND, LPARAM counter)
{
    ++*(int *)counter;
    return TRUE;
}

// Counts the thread's top-level windows, hidden ones included, which shows a window left behind
// even where no test holds its handle. Child windows are not counted.
int threadWindows()
{
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), countWindow, (LPARAM)&count);
    return count;
}

// At most 255 characters of the title. The buffer starts empty, so a window without a title gives
// an empty string.
std::string windowText(HWND window)
{
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// Prepares a jigsaw in memory and a known work area but opens no windows: each test adjusts the
// record first and then calls buildJigsawWindows or startJigsaw, since the menus and windows take
// their first state from the record.
struct ShellWindows : ImagingTest {
    RECT savedArea = {};
    // False when the system refuses to change the work area. Tests that expect exact positions
    // then skip themselves, and TearDown does not write the old area back.
    bool areaSet = false;
    // Names handed out by fileName. TearDown removes each of them together with its .BAK.
    std::vector<std::string> files;

    // The old work area is read before the new one is set, as TearDown needs it. The record's
    // fields are filled after makeJigsaw, which makes the jigsaw they belong to, and dataFileName
    // stays null until a test that saves chooses a name.
    void SetUp() override
    {
        ImagingTest::SetUp();
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &savedArea, 0);
        // The help picture's place outlives its window, so it is reset here; a test that moved the
        // window would otherwise decide where the next one finds it.
        helpPictureView = HelpPictureView();
        RECT area = knownArea;
        areaSet = SystemParametersInfoA(SPI_SETWORKAREA, 0, &area, 0) != 0;
        makeJigsaw(200, 150, 40, SHAPE_TRADITIONAL2);
        jigsawStatus.allowReset = 1;
        jigsawStatus.allowHelpPicture = 1;
        jigsawStatus.colourScheme = 1;
        jigsawStatus.audioFeedback = 1;
        strcpy(jigsawStatus.title, "Lake");
        // The record carries its mark at both ends and a version. Tests save this record and start
        // from the file again, so these must be right for the file to be taken as a jigsaw.
        jigsawStatus.magic = jigsawStatus.endMagic = STATUS_MAGIC;
        jigsawStatus.version = STATUS_VERSION;
        dataFileName = nullptr;
    }
    void TearDown() override
    {
        // The windows are closed while the jigsaw they show still exists; the base fixture's
        // cleanup comes last.
        closeJigsawWindows();
        if (mainWindow) {
            ShowWindow(mainWindow, SW_HIDE);
            MoveWindow(mainWindow, 0, 0, 500, 300, FALSE);
        }
        if (areaSet)
            SystemParametersInfoA(SPI_SETWORKAREA, 0, &savedArea, 0);
        for (const std::string &name : files) {
            remove(name.c_str());
            remove((name + ".BAK").c_str());
        }
        dataFileName = nullptr;
        ImagingTest::TearDown();
    }
    // Registers the name for removal and deletes a leftover of an earlier run, so that a file
    // found later was written by the test itself. The pointer belongs to the string inside files:
    // a further call may move the strings, so a test keeps only the pointer of its latest call.
    const char *fileName(const char *name)
    {
        files.push_back(name);
        remove(name);
        return files.back().c_str();
    }
    // Moves the first n pieces of tray 1 to the end of tray to, as
    // transfers would, leaving holes, and brings the menu in line.
    static void movePieces(int n, int to)
    {
        // A tray's pieces are appended at slotsUsed and the places they came from become 0. For
        // movePieces(5, 1) tray 2 gets slots 0 to 4, while tray 1 keeps its slotsUsed and loses 5
        // from piecesInTray. That gap between the two counts is what makes holes that Compact can
        // close.
        TraySlot *slots = (TraySlot *)lockBlock(trayTableHandle);
        for (int i = 0; i < n; i++) {
            *traySlot(slots, to, jigsawStatus.slotsUsed[to]++) = *traySlot(slots, 0, i);
            *traySlot(slots, 0, i) = 0;
        }
        unlockBlock(trayTableHandle);
        jigsawStatus.piecesInTray[0] -= n;
        jigsawStatus.piecesInTray[to] += n;
        // Comes last, after the counts have changed, because the tray menu's texts and greying are
        // made from them.
        refreshTrayMenu();
    }
};

TEST_F(ShellWindows, MenuBarAsBuilt)
{
    buildJigsawWindows();
    std::string n = std::to_string(jigsawStatus.pieceCount);
    // The state follows from the fixture's record: scheme 1 checks medium, audio is on, picture
    // mode 0 is blank, and the three empty trays are greyed. Copy and full screen are greyed since
    // the picture is not complete, and both transfers since the mode is Normal. Headings and a
    // normal item differ only in the disabled flag, so comparing whole lines catches a change in
    // either.
    std::vector<std::string> expected = {
        "# &File",
        "&New jigsaw...\tCtrl+N [130]",
        "&Open jigsaw...\tCtrl+O [131]",
        "&Save     \tCtrl+S [100]",
        "----",
        "&Reset jigsaw... [101]",
        "&Copy picture [102] greyed",
        "&Full-screen picture  \tF2 [103] greyed",
        "----",
        "&Exit\tCtrl+X [104]",
        "# &Tray",
        "Current tray [0] heading",
        "  Tray[1] (" + n + "pcs)  \tCtrl+1 [105] checked",
        "  Tray[2]  \tCtrl+2 [106] greyed",
        "  Tray[3]  \tCtrl+3 [107] greyed",
        "  Tray[4]  \tCtrl+4 [108] greyed",
        "----",
        "&Compact\tF5 [109] greyed",
        "----",
        "Transfer mode [0] heading",
        " &Normal [110] checked",
        " to Tray &1 [111]",
        " to Tray &2 [112]",
        " to Tray &3 [113]",
        " to Tray &4 [114]",
        "----",
        "Transfer all pieces  \tIns [115] greyed",
        "Transfer &edge pieces\tShift+Ins [133] greyed",
        "# &Mode",
        "Picture mode [0] heading",
        " &blank [116] checked",
        " &centre mark [117]",
        " &outline [118]",
        "----",
        "Colour scheme [0] heading",
        "  &light [119]",
        "  &medium [120] checked",
        "  &dark [121]",
        "&Audio feedback [122] checked",
        "# &Help",
        "&Help\tF1 [123]",
        "Show help &picture  \tEsc [124]",
        "Show &where it goes\tH [132]",
        "&About ZKV... [125]",
    };
    std::vector<std::string> lines = menuLines(GetMenu(mainWindow));
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(jigsawOpen);
}

// The record is changed before the windows are built, so this checks the state that the menus get
// at their making and not a later refresh.
TEST_F(ShellWindows, MenuBarGreysWhatTheJigsawForbids)
{
    jigsawStatus.allowReset = 0;
    jigsawStatus.allowHelpPicture = 0;
    jigsawStatus.audioFeedback = 0;
    jigsawStatus.pictureMode = 2;
    jigsawStatus.colourScheme = 0;
    buildJigsawWindows();
    EXPECT_EQ(itemLine(fileMenu, IDM_RESET), "&Reset jigsaw... greyed");
    EXPECT_EQ(itemLine(helpMenu, IDM_HELP_PICTURE), "Show help &picture  \tEsc greyed");
    EXPECT_EQ(itemLine(modeMenu, IDM_AUDIO), "&Audio feedback");
    EXPECT_EQ(itemLine(modeMenu, IDM_PICMODE_OUTLINE), " &outline checked");
    EXPECT_EQ(itemLine(modeMenu, IDM_SCHEME_LIGHT), "  &light checked");
    EXPECT_EQ(itemLine(modeMenu, IDM_SCHEME_MEDIUM), "  &medium");
}

// The create dialog fits a picture to this client area before the board exists.
TEST_F(ShellWindows, ThePictureWindowsClientAreaIsTheOneTheCreateDialogFitsTo)
{
    int width = 0, height = 0;
    // Asked before any picture window exists, so the size has to be worked out from the screen.
    // The window built next must then come out with exactly this client area, or a picture fitted
    // to it in the dialog would not fit the board.
    pictureClientOnScreen(&width, &height);
    buildJigsawWindows();
    RECT client;
    GetClientRect(pictureWindow, &client);
    EXPECT_EQ(client.right, width);
    EXPECT_EQ(client.bottom, height);
}

TEST_F(ShellWindows, MenuFollowsTheTraysAndTheCommands)
{
    buildJigsawWindows();
    int rest = jigsawStatus.pieceCount - 5;
    movePieces(5, 1);
    // One state of the Tray menu: an optional command, then the lines expected after it. Command 0
    // runs nothing and checks what movePieces left.
    struct Step {
        const char *what;
        int command;
        std::vector<std::pair<int, std::string>> items;
    };
    // The steps build on each other and must stay in this order. Transfer to tray 3 is dropped as
    // soon as a tray is chosen, which puts the mode back to Normal. Transferring from tray 2 to
    // tray 2 is accepted as a mode but leaves "Transfer all" greyed. Tray 3 is empty, yet it loses
    // its grey when it becomes the current tray, while the equally empty tray 4 keeps it.
    const Step steps[] = {
        {"five pieces in tray 2", 0,
         {{IDM_TRAY1, "  Tray[1] (" + std::to_string(rest) + "pcs)  \tCtrl+1 checked"},
          {IDM_TRAY2, "  Tray[2] (5pcs)  \tCtrl+2"},
          {IDM_TRAY3, "  Tray[3]  \tCtrl+3 greyed"},
          {IDM_COMPACT, "&Compact\tF5"}}},
        {"transfer to tray 3", IDM_TRANSFER_TO3,
         {{IDM_TRANSFER_NORMAL, " &Normal"}, {IDM_TRANSFER_TO3, " to Tray &3 checked"},
          {IDM_TRANSFER_ALL, "Transfer all pieces  \tIns"}}},
        {"tray 2, back to Normal", IDM_TRAY2,
         {{IDM_TRAY1, "  Tray[1] (" + std::to_string(rest) + "pcs)  \tCtrl+1"},
          {IDM_TRAY2, "  Tray[2] (5pcs)  \tCtrl+2 checked"},
          {IDM_TRANSFER_NORMAL, " &Normal checked"}, {IDM_TRANSFER_TO3, " to Tray &3"},
          {IDM_COMPACT, "&Compact\tF5 greyed"}, {IDM_TRANSFER_ALL, "Transfer all pieces  \tIns greyed"}}},
        {"transfer to tray 2 from tray 2", IDM_TRANSFER_TO2,
         {{IDM_TRANSFER_TO2, " to Tray &2 checked"}, {IDM_TRANSFER_ALL, "Transfer all pieces  \tIns greyed"}}},
        {"tray 3, empty", IDM_TRAY3,
         {{IDM_TRAY2, "  Tray[2] (5pcs)  \tCtrl+2"}, {IDM_TRAY3, "  Tray[3]  \tCtrl+3 checked"},
          {IDM_TRAY4, "  Tray[4]  \tCtrl+4 greyed"}, {IDM_TRANSFER_NORMAL, " &Normal checked"}}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        if (s.command) {
            EXPECT_TRUE(doCommand(s.command));
        }
        for (auto &item : s.items)
            EXPECT_EQ(itemLine(trayMenu, item.first), item.second) << item.first;
    }

    // Each row names the item that must be checked after the command and one that must not be.
    // Dark is chosen twice: the first time medium has to lose its check, the second time dark has
    // to keep its own.
    struct ModeStep { int command; int checked, unchecked; } modes[] = {
        {IDM_SCHEME_DARK, IDM_SCHEME_DARK, IDM_SCHEME_MEDIUM},
        {IDM_SCHEME_DARK, IDM_SCHEME_DARK, IDM_SCHEME_LIGHT},
        {IDM_PICMODE_CENTRE, IDM_PICMODE_CENTRE, IDM_PICMODE_BLANK},
        {IDM_PICMODE_OUTLINE, IDM_PICMODE_OUTLINE, IDM_PICMODE_CENTRE},
    };
    for (auto &m : modes) {
        SCOPED_TRACE(m.command);
        EXPECT_TRUE(doCommand(m.command));
        EXPECT_EQ(GetMenuState(modeMenu, m.checked, MF_BYCOMMAND) & MF_CHECKED, (UINT)MF_CHECKED);
        EXPECT_EQ(GetMenuState(modeMenu, m.unchecked, MF_BYCOMMAND) & MF_CHECKED, 0u);
    }
    EXPECT_EQ(jigsawStatus.colourScheme, 2);
    EXPECT_EQ(jigsawStatus.pictureMode, 2);
    EXPECT_TRUE(doCommand(IDM_AUDIO));
    EXPECT_EQ(itemLine(modeMenu, IDM_AUDIO), "&Audio feedback");
    EXPECT_EQ(jigsawStatus.audioFeedback, 0);
}

// Before a jigsaw is open, and while a reset's dialog is up, a command that
// reaches the tray window is taken and does nothing: the record that the next
// load or cut starts from stays as it was.
TEST_F(ShellWindows, CommandsWithNoJigsawOpenLeaveTheRecordAlone)
{
    ASSERT_FALSE(jigsawOpen);
    // Set to a value other than Normal so that IDM_TRANSFER_NORMAL would have something to change.
    // The other commands in the list also name a state different from the record's, so one that
    // took effect would show in the comparison.
    jigsawStatus.transferTarget = 2;
    for (int id : {IDM_TRAY2, IDM_TRANSFER_NORMAL, IDM_TRANSFER_TO4, IDM_PICMODE_OUTLINE, IDM_SCHEME_DARK,
                   IDM_AUDIO}) {
        SCOPED_TRACE(id);
        // The whole record is copied and compared byte by byte, so a change to any field shows,
        // not just to the one that the command is about.
        JigsawStatus before = jigsawStatus;
        EXPECT_TRUE(doCommand(id));
        EXPECT_EQ(memcmp(&before, &jigsawStatus, sizeof before), 0) << "the record changed";
    }
    // True means that the command was recognised, not that it did something. An id just past About
    // belongs to no menu item and has to be refused, so that it can go elsewhere.
    EXPECT_FALSE(doCommand(IDM_ABOUT + 1));
}

TEST_F(ShellWindows, WindowsOfPlayShareTheWorkArea)
{
    if (!areaSet) {
        GTEST_SKIP() << "the work area cannot be set here";
    }
    buildJigsawWindows();
    RECT tray, picture;
    GetWindowRect(mainWindow, &tray);
    GetWindowRect(pictureWindow, &picture);
    // The two windows share the edge at x = 600 without a gap: the picture window has 60 percent
    // of the 1000 pixels and the tray window the rest, both at full height.
    EXPECT_EQ(tray.left, 600);
    EXPECT_EQ(tray.top, 0);
    EXPECT_EQ(tray.right, 1000);
    EXPECT_EQ(tray.bottom, 700);
    EXPECT_EQ(picture.left, 0);
    EXPECT_EQ(picture.top, 0);
    EXPECT_EQ(picture.right, 600);
    EXPECT_EQ(picture.bottom, 700);
    EXPECT_EQ(windowText(pictureWindow), "ZKV: Lake   (" + std::to_string(jigsawStatus.pieceCount) + " pieces, 0 placed)");
    LONG style = GetWindowLongA(pictureWindow, GWL_STYLE);
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_HSCROLL | WS_VSCROLL),
              WS_CAPTION | WS_THICKFRAME | WS_HSCROLL | WS_VSCROLL);
    EXPECT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
    // An owned window would be hidden, kept in front and destroyed along with its owner by the
    // system. This one has no owner, so the tray window's procedure has to look after its place,
    // its hiding and its end, which the checks below and the destruction test follow.
    EXPECT_EQ(GetWindow(pictureWindow, GW_OWNER), nullptr);
    EXPECT_TRUE(IsWindowVisible(pictureWindow));

    // Activating the tray window brings the picture window right behind it.
    SetWindowPos(pictureWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Makes sure that the order is really wrong beforehand; otherwise the check after the
    // activation would pass even if nothing had been done.
    ASSERT_NE(GetWindow(mainWindow, GW_HWNDNEXT), pictureWindow);
    EXPECT_EQ(mainWindowProc(mainWindow, WM_ACTIVATE, WA_CLICKACTIVE, 0), 0);
    EXPECT_EQ(GetWindow(mainWindow, GW_HWNDNEXT), pictureWindow);

    // Minimising hides the picture window and shows "ZKV"; restoring shows it.
    mainWindowProc(mainWindow, WM_SIZE, SIZE_MINIMIZED, 0);
    EXPECT_FALSE(IsWindowVisible(pictureWindow));
    EXPECT_EQ(windowText(mainWindow), "ZKV");
    mainWindowProc(mainWindow, WM_SIZE, SIZE_RESTORED, MAKELPARAM(400, 600));
    EXPECT_TRUE(IsWindowVisible(pictureWindow));
}

// The board opens behind the tray window without taking the activation, so
// that neither frame is drawn again for it, and its first paint fills the
// whole client in the board's colour, with no erase before it.
TEST_F(ShellWindows, TheBoardOpensBehindTheActiveTrayWindowAndItsFirstPaintFillsIt)
{
    // The tray window must be the active one before the board is built, since only then can it be
    // seen whether the board takes the activation. The messages of this step are pumped before the
    // recorder starts, so that they are not counted.
    ShowWindow(mainWindow, SW_SHOWNORMAL);
    SetForegroundWindow(mainWindow);
    SetFocus(mainWindow);
    pumpMessages();
    ASSERT_EQ(GetForegroundWindow(), mainWindow);
    // Records from here on, before the board exists, so that messages sent during its creation are
    // counted as well.
    SentMessages sent;
    ASSERT_TRUE(buildJigsawWindows());
    pumpMessages();
    EXPECT_EQ(sent.count(pictureWindow, WM_ACTIVATE), 0);
    EXPECT_EQ(sent.count(pictureWindow, WM_NCACTIVATE), 0);
    EXPECT_EQ(sent.count(mainWindow, WM_NCACTIVATE), 0);
    EXPECT_EQ(GetForegroundWindow(), mainWindow);
    EXPECT_EQ(GetFocus(), mainWindow);
    EXPECT_EQ(GetWindow(mainWindow, GW_HWNDNEXT), pictureWindow);
    RECT client;
    GetClientRect(pictureWindow, &client);
    COLORREF board = schemeColours[pictureSchemeIndex(jigsawStatus.colourScheme)];
    HDC dc = GetDC(pictureWindow);
    // The four corner pixels of the client area. The right and bottom edges of the rectangle lie
    // just outside it, hence the - 1.
    for (POINT p : {POINT{0, 0}, POINT{client.right - 1, 0}, POINT{0, client.bottom - 1},
                    POINT{client.right - 1, client.bottom - 1}})
        EXPECT_EQ(GetPixel(dc, p.x, p.y), board) << "at " << p.x << "," << p.y;
    ReleaseDC(pictureWindow, dc);
}

TEST_F(ShellWindows, HelpPictureOpensAtTheBottomRightAndEscClosesIt)
{
    if (!areaSet) {
        GTEST_SKIP() << "the work area cannot be set here";
    }
    buildJigsawWindows();
    EXPECT_TRUE(doCommand(IDM_HELP_PICTURE));
    ASSERT_NE(helpWindow, nullptr);
    HWND help = helpWindow;
    EXPECT_TRUE(IsWindowVisible(help));
    EXPECT_EQ(windowText(help), "Help");
    EXPECT_EQ(GetWindow(help, GW_OWNER), mainWindow);
    RECT client, frame;
    GetClientRect(help, &client);
    GetWindowRect(help, &frame);
    EXPECT_EQ(client.right, 200); // smaller than the limit of 283: kept
    EXPECT_EQ(client.bottom, 150);
    // The window keeps clear of the tray's scroll bar and 4 pixels more: with a bar of 17 pixels
    // its right edge would be at 1000 - 17 - 4 = 979.
    EXPECT_EQ(frame.right, 1000 - GetSystemMetrics(SM_CXVSCROLL) - 4);
    EXPECT_EQ(frame.bottom, 700);
    EXPECT_EQ(GetWindowLongA(help, GWL_STYLE) & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);

    // Its activation puts the picture window right behind the tray window.
    SetWindowPos(pictureWindow, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageA(help, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetWindow(mainWindow, GW_HWNDNEXT), pictureWindow);

    // A second opening keeps the same window; Esc closes it.
    EXPECT_TRUE(doCommand(IDM_HELP_PICTURE));
    EXPECT_EQ(helpWindow, help);
    // Esc works as a switch. With the help picture open translateKey closes it itself and returns
    // 0, as no command is left to run; with it closed, as further below, it returns the command
    // that opens it.
    EXPECT_EQ(translateKey(VK_ESCAPE), 0);
    EXPECT_EQ(helpWindow, nullptr);
    EXPECT_FALSE(IsWindow(help));
    EXPECT_EQ(translateKey(VK_ESCAPE), IDM_HELP_PICTURE);

    // A jigsaw without the help picture: Esc does nothing.
    jigsawStatus.allowHelpPicture = 0;
    EXPECT_EQ(translateKey(VK_ESCAPE), 0);
    EXPECT_FALSE(keyCommand(VK_ESCAPE));
    EXPECT_EQ(helpWindow, nullptr);
}

TEST_F(ShellWindows, TheHelpPictureOpensAgainWhereThePlayerMovedIt)
{
    if (!areaSet) {
        GTEST_SKIP() << "the work area cannot be set here";
    }
    buildJigsawWindows();
    ASSERT_TRUE(doCommand(IDM_HELP_PICTURE));
    ASSERT_NE(helpWindow, nullptr);
    RECT first;
    GetWindowRect(helpWindow, &first);
    // Copied before the move, to show that the window's place is remembered outside the record and
    // so does not go into the jigsaw file.
    JigsawStatus before = jigsawStatus;
    // Moved as a drag of its caption moves it.
    SetWindowPos(helpWindow, nullptr, 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pumpMessages();
    EXPECT_EQ(memcmp(&before, &jigsawStatus, sizeof before), 0) << "the place is not the record's";
    EXPECT_EQ(translateKey(VK_ESCAPE), 0);
    ASSERT_EQ(helpWindow, nullptr);
    // While translateKey only names the command for Esc, keyCommand also carries it out, so the
    // window is there when it returns.
    ASSERT_TRUE(keyCommand(VK_ESCAPE));
    ASSERT_NE(helpWindow, nullptr);
    RECT again;
    GetWindowRect(helpWindow, &again);
    EXPECT_EQ(again.left, 120);
    EXPECT_EQ(again.top, 90);
    // Only the place is remembered from the move. The size has to match the first opening, which
    // also shows that the frame was not added a second time.
    EXPECT_EQ(again.right - again.left, first.right - first.left);
    EXPECT_EQ(again.bottom - again.top, first.bottom - first.top);

    // Closed by its close box and moved nowhere since: there again.
    DestroyWindow(helpWindow);
    ASSERT_TRUE(doCommand(IDM_HELP_PICTURE));
    GetWindowRect(helpWindow, &again);
    EXPECT_EQ(again.left, 120);
    EXPECT_EQ(again.top, 90);

    // A place that the work area no longer holds is brought back onto it.
    SetWindowPos(helpWindow, nullptr, 950, 680, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    DestroyWindow(helpWindow);
    ASSERT_TRUE(doCommand(IDM_HELP_PICTURE));
    GetWindowRect(helpWindow, &again);
    // At (950, 680) a window around 200 x 150 pixels reaches past both far edges. It is moved back
    // until its right and bottom edges meet those of the work area, 1000 and 700.
    EXPECT_EQ(again.right, 1000);
    EXPECT_EQ(again.bottom, 700);
}

TEST_F(ShellWindows, TheHelpingHandsEntriesFollowTheirConditions)
{
    buildJigsawWindows();
    EXPECT_EQ(itemLine(helpMenu, IDM_SHOW_WHERE), "Show &where it goes\tH");
    EXPECT_EQ(itemLine(trayMenu, IDM_TRANSFER_EDGES), "Transfer &edge pieces\tShift+Ins greyed");
    EXPECT_TRUE(doCommand(IDM_TRANSFER_TO3));
    EXPECT_EQ(itemLine(trayMenu, IDM_TRANSFER_EDGES), "Transfer &edge pieces\tShift+Ins");
    int held = jigsawStatus.piecesInTray[0];
    EXPECT_TRUE(doCommand(IDM_TRANSFER_EDGES));
    // The pieces along the border: two rows and two columns, less the four corners that were
    // counted twice. A jigsaw of 5 columns and 4 rows would have 10 + 8 - 4 = 14.
    int edges = 2 * jigsawStatus.columns + 2 * jigsawStatus.rows - 4;
    EXPECT_EQ(jigsawStatus.piecesInTray[2], edges);
    EXPECT_EQ(jigsawStatus.piecesInTray[0], held - edges);
    EXPECT_EQ(itemLine(trayMenu, IDM_TRAY3), "  Tray[3] (" + std::to_string(edges) + "pcs)  \tCtrl+3");
    // The item stays enabled although tray 1 has no edge piece left: its state depends on the
    // transfer mode and the trays, not on what kind of pieces remain.
    EXPECT_EQ(itemLine(trayMenu, IDM_TRANSFER_EDGES), "Transfer &edge pieces\tShift+Ins");
    EXPECT_TRUE(doCommand(IDM_TRAY3));
    // Choosing a tray ends the transfer mode, so the item is greyed again even though tray 3 now
    // holds the edge pieces.
    EXPECT_EQ(itemLine(trayMenu, IDM_TRANSFER_EDGES), "Transfer &edge pieces\tShift+Ins greyed");
    EXPECT_EQ(itemLine(helpMenu, IDM_SHOW_WHERE), "Show &where it goes\tH");
}

TEST_F(ShellWindows, CompletionEnablesThePictureCommandsAndShowsThePicture)
{
    buildJigsawWindows();
    // Counted before the completion, so that the full-screen window is seen as exactly one window
    // more, and as none once it has closed.
    int before = threadWindows();
    completeJigsaw();
    EXPECT_EQ(itemLine(fileMenu, IDM_COPY_PICTURE), "&Copy picture");
    EXPECT_EQ(itemLine(fileMenu, IDM_FULLSCREEN), "&Full-screen picture  \tF2");
    // The full-screen window has no global here, so it is found by its window class.
    HWND full = FindWindowA("zkvFull", nullptr);
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(IsWindowVisible(full));
    EXPECT_EQ(GetWindow(full, GW_OWNER), mainWindow);
    EXPECT_EQ(threadWindows(), before + 1);
    // A key returns to the game; the commands stay enabled.
    SendMessageA(full, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_FALSE(IsWindow(full));
    EXPECT_EQ(threadWindows(), before);
    EXPECT_EQ(itemLine(fileMenu, IDM_FULLSCREEN), "&Full-screen picture  \tF2");
    EXPECT_FALSE(displayOnly);
}

// Nothing in play lays the menu bar out and draws it again: a placement's
// counts, the Mode menu's checks and the completion's picture commands live
// in popups. A title is set only when its text changes: a placement sets the
// picture window's alone, a resize keeps the tray window's, and a tray, the
// minimised window and its restore change it.
TEST_F(ShellWindows, TheMenuBarStaysAsItIsAndOnlyAChangedTitleIsSet)
{
    buildJigsawWindows();
    pumpMessages();
    TraySlot *slots = (TraySlot *)lockBlock(trayTableHandle);
    // A slot's low bits hold the piece number plus 1, which leaves 0 free to mean a hole.
    // Subtracting 1 gives the index into the piece table.
    int piece = (slots[0] & SLOT_PIECE_MASK) - 1;
    unlockBlock(trayTableHandle);
    lockPieceTable(true);
    // The piece is turned to its home orientation so that the click below places it instead of
    // being refused.
    pieceRecord(piece)->orientation = 0;
    // The record keeps the piece's centre in picture coordinates, and the click takes client
    // coordinates. With the board scrolled by 100, a centre at 130 would be clicked at 30.
    int x = pieceRecord(piece)->centreX - jigsawStatus.boardScrollX;
    int y = pieceRecord(piece)->centreY - jigsawStatus.boardScrollY;
    lockPieceTable(false);
    std::string n = std::to_string(jigsawStatus.pieceCount);
    std::string firstTray = "ZKV: Tray[1] to Picture", secondTray = "ZKV: Tray[2] to Picture";
    auto size = [](WPARAM kind) { mainWindowProc(mainWindow, WM_SIZE, kind, 0); };
    // An action with the number of title changes it may cause in each window and the titles
    // afterwards. An empty pictureTitle means that the picture window's title is not compared in
    // that step.
    struct Step {
        const char *what;
        std::function<void()> act;
        bool barDrawn;
        int trayTitles, pictureTitles;
        std::string trayTitle, pictureTitle;
    };
    // The first step draws the bar on purpose, to show that the recorder notices it; without that
    // the zeros of the later steps would prove nothing. The order matters: tray 2 is chosen before
    // the minimising, so the restore has to bring back the title of tray 2 and not that of tray 1.
    const Step steps[] = {
        {"the bar drawn, as the recorder sees it", [] { DrawMenuBar(mainWindow); }, true, 0, 0, firstTray,
         "ZKV: Lake   (" + n + " pieces, 0 placed)"},
        {"a placement", [&] { selectSlot(0); EXPECT_EQ(boardClick(x, y), REFUSAL_NONE); }, false, 0, 1, firstTray,
         "ZKV: Lake   (" + n + " pieces, 1 placed)"},
        {"a resize", [&] { size(SIZE_RESTORED); }, false, 0, 0, firstTray, ""},
        {"the dark scheme", [] { doCommand(IDM_SCHEME_DARK); }, false, 0, 0, firstTray, ""},
        {"outline mode", [] { doCommand(IDM_PICMODE_OUTLINE); }, false, 0, 0, firstTray, ""},
        {"tray 2", [] { doCommand(IDM_TRAY2); }, false, 1, 0, secondTray, ""},
        {"minimised", [&] { size(SIZE_MINIMIZED); }, false, 1, 0, "ZKV", ""},
        {"restored", [&] { size(SIZE_RESTORED); }, false, 1, 0, secondTray, ""},
        {"the completion",
         [] {
             completeJigsaw();
             SendMessageA(FindWindowA("zkvFull", nullptr), WM_KEYDOWN, VK_SPACE, 0);
         },
         false, 0, 0, secondTray, ""},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        SentMessages sent;
        s.act();
        pumpMessages();
        // WM_NCCALCSIZE is the sign looked for, as the system sends it when a window's frame, and
        // the menu bar with it, is laid out anew.
        EXPECT_EQ(sent.count(mainWindow, WM_NCCALCSIZE) > 0, s.barDrawn);
        EXPECT_EQ(sent.count(mainWindow, WM_SETTEXT), s.trayTitles);
        EXPECT_EQ(sent.count(pictureWindow, WM_SETTEXT), s.pictureTitles);
        EXPECT_EQ(windowText(mainWindow), s.trayTitle);
        if (!s.pictureTitle.empty()) {
            EXPECT_EQ(windowText(pictureWindow), s.pictureTitle);
        }
    }
    // The placement took one piece from tray 1, and the text in the popup has followed although
    // the bar itself was not drawn again. The line has no check, since tray 2 has been the current
    // one since its step.
    EXPECT_EQ(itemLine(trayMenu, IDM_TRAY1), "  Tray[1] (" + std::to_string(jigsawStatus.pieceCount - 1) +
                                                 "pcs)  \tCtrl+1");
    EXPECT_EQ(itemLine(fileMenu, IDM_COPY_PICTURE), "&Copy picture");
}

TEST_F(ShellWindows, SaveConfirmsOrReports)
{
    buildJigsawWindows();
    dataFileName = fileName("shell_save.ZKV");
    // Forgets the boxes seen so far, so that the count and index 0 below refer to this save alone.
    clearBoxes();
    EXPECT_TRUE(doCommand(IDM_SAVE));
    ASSERT_EQ(seenBoxes().size(), 1u);
    EXPECT_EQ(seenBoxes()[0].text, "Current jigsaw status saved");
    EXPECT_EQ(seenBoxes()[0].owner, mainWindow);
    EXPECT_TRUE(fileIsThere(dataFileName));

    // A path through a directory that does not exist makes the save fail, and the box has to name
    // the full path that was tried.
    dataFileName = "no_such_directory\\shell_save.ZKV";
    clearBoxes();
    EXPECT_TRUE(doCommand(IDM_SAVE));
    ASSERT_EQ(seenBoxes().size(), 1u);
    EXPECT_NE(seenBoxes()[0].text.find("no_such_directory\\shell_save.ZKV"), std::string::npos)
        << seenBoxes()[0].text;
    EXPECT_EQ(seenBoxes()[0].icon, ICON_WARNING);
}

// A directory of the backup's name: Save says each time that the backup
// holds an older status, in place of its confirmation, and the data file
// takes the new status; quitting, which the player did not ask to save,
// says it only when it has not been said. A directory of the temporary
// file's name stops the save, which names it and leaves the files alone.
TEST_F(ShellWindows, ASaveThatCannotKeepTheBackupOrMakeItsTemporaryFileSaysSo)
{
    buildJigsawWindows();
    dataFileName = fileName("shell_stuck.ZKV");
    std::string backup = std::string(dataFileName) + ".BAK", temporary = std::string(dataFileName) + ".TMP";
    // The first save makes the data file, so that the next one has an older status to keep as a
    // backup and runs into the directory that stands in its place.
    ASSERT_TRUE(saveJigsaw(dataFileName));
    ASSERT_TRUE(CreateDirectoryA(backup.c_str(), nullptr));
    staleBackupTold = false;
    // Two rounds, because the flag that the first one leaves set must not silence an explicit
    // Save. A different count each time, read back from the file, proves that the new status was
    // written despite the backup.
    for (uint32_t placed : {4u, 5u}) {
        jigsawStatus.piecesPlaced = placed;
        clearBoxes();
        EXPECT_TRUE(doCommand(IDM_SAVE));
        ASSERT_EQ(seenBoxes().size(), 1u);
        EXPECT_EQ(seenBoxes()[0].text, "Current jigsaw status saved, but backup file shell_stuck.ZKV.BAK could not be "
                                       "replaced and holds an older status");
        EXPECT_EQ(seenBoxes()[0].caption, "Confirm");
        EXPECT_EQ(seenBoxes()[0].icon, ICON_INFORMATION);
        EXPECT_EQ(readU32(readWholeFile(dataFileName), offsetof(JigsawStatus, piecesPlaced)), placed);
    }

    ASSERT_TRUE(RemoveDirectoryA(backup.c_str()));
    ASSERT_TRUE(CreateDirectoryA(temporary.c_str(), nullptr));
    // Both files are read before the failing save and compared afterwards: the save stops at the
    // temporary file, so neither may have been touched.
    Bytes before = readWholeFile(dataFileName), backupBefore = readWholeFile(backup);
    jigsawStatus.piecesPlaced = 6;
    clearBoxes();
    EXPECT_TRUE(doCommand(IDM_SAVE));
    ASSERT_EQ(seenBoxes().size(), 1u);
    EXPECT_EQ(seenBoxes()[0].text,
              "Unable to save current jigsaw status: temporary file shell_stuck.ZKV.TMP cannot be replaced");
    EXPECT_EQ(seenBoxes()[0].icon, ICON_WARNING);
    EXPECT_TRUE(readWholeFile(dataFileName) == before);
    EXPECT_TRUE(readWholeFile(backup) == backupBefore);
    ASSERT_TRUE(RemoveDirectoryA(temporary.c_str()));

    // The directory blocks the backup again and the flag is cleared, so quitting has something to
    // tell and has not told it yet. One box is expected, shown while the tray window is still
    // alive.
    ASSERT_TRUE(CreateDirectoryA(backup.c_str(), nullptr));
    staleBackupTold = false;
    clearBoxes();
    quitJigsaw();
    ASSERT_EQ(seenBoxes().size(), 1u);
    EXPECT_EQ(seenBoxes()[0].caption, "Confirm");
    EXPECT_TRUE(seenBoxes()[0].trayWindowAlive);
    EXPECT_TRUE(trayWindowDestroyed());
    EXPECT_EQ(readU32(readWholeFile(dataFileName), offsetof(JigsawStatus, piecesPlaced)), 6u);
    RemoveDirectoryA(backup.c_str());
    // Quitting has destroyed the tray window. A new one is made for TearDown and for the tests
    // that follow; the other tests that end the program do the same.
    makeTrayWindow();
}

TEST_F(ShellWindows, QuittingWithAFailedSaveLetsThePlayerStay)
{
    buildJigsawWindows();
    dataFileName = "no_such_directory\\shell_quit.ZKV";
    clearBoxes();
    // One answer per box, in order: OK closes the message that the save failed, and Cancel answers
    // the question whether to quit all the same. Cancel is also that question's default button, so
    // a hasty Enter keeps the jigsaw.
    answerBoxes({IDOK, IDCANCEL});
    quitJigsaw();
    ASSERT_EQ(seenBoxes().size(), 2u);
    EXPECT_EQ(seenBoxes()[1].text, "Current jigsaw status has not been saved: do you still wish to quit?");
    EXPECT_EQ(seenBoxes()[1].defaultButton, IDCANCEL);
    EXPECT_FALSE(trayWindowDestroyed());
    EXPECT_TRUE(jigsawOpen);

    clearBoxes();
    answerBoxes({IDOK, IDOK});
    quitJigsaw();
    EXPECT_EQ(seenBoxes().size(), 2u);
    EXPECT_TRUE(trayWindowDestroyed());
    makeTrayWindow();
}

// Closing the picture window (from the taskbar, or Alt+F4 while it is
// active) asks the tray window to close, which quits, saving first; the
// board stays until then.
TEST_F(ShellWindows, ClosingThePictureWindowAsksTheTrayWindowToClose)
{
    buildJigsawWindows();
    MSG message;
    // Takes out any WM_CLOSE that is already waiting, so that the one found below can only come
    // from the picture window.
    while (PeekMessageA(&message, mainWindow, WM_CLOSE, WM_CLOSE, PM_REMOVE)) {
    }
    SendMessageA(pictureWindow, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(pictureWindow));
    // The request is posted, not sent: it lies in the queue when the picture window's procedure
    // returns, and the board still stands.
    EXPECT_TRUE(PeekMessageA(&message, mainWindow, WM_CLOSE, WM_CLOSE, PM_REMOVE));
}

TEST_F(ShellWindows, QuittingSavesFirst)
{
    buildJigsawWindows();
    dataFileName = fileName("shell_quit.ZKV");
    // Changed in memory only. Reading 3 back from the file proves that quitting wrote the record.
    jigsawStatus.piecesPlaced = 3;
    clearBoxes();
    quitJigsaw();
    EXPECT_TRUE(seenBoxes().empty());
    EXPECT_TRUE(trayWindowDestroyed());
    makeTrayWindow();
    Bytes file = readWholeFile(dataFileName);
    ASSERT_GE(file.size(), sizeof(JigsawStatus));
    // The record lies at the very start of the file, so a field's offset in the structure is also
    // its offset in the file.
    EXPECT_EQ(readU32(file, offsetof(JigsawStatus, piecesPlaced)), 3u);
}

// An internal error inside an operation leaves the tables to the operation,
// which goes on to its end; the close it posted then ends the program
// without saving and without another box.
TEST_F(ShellWindows, AnInternalErrorEndsTheProgramOnceTheOperationHasReturned)
{
    buildJigsawWindows();
    dataFileName = fileName("shell_fatal.ZKV");
    MSG message;
    while (PeekMessageA(&message, mainWindow, WM_CLOSE, WM_CLOSE, PM_REMOVE)) {
    }
    clearBoxes();
    reportInternalError(mainWindow, "in the middle");
    ASSERT_EQ(seenBoxes().size(), 1u);
    EXPECT_EQ(seenBoxes()[0].text, "Fatal internal error in <in the middle>");
    EXPECT_FALSE(trayWindowDestroyed());
    EXPECT_TRUE(jigsawOpen);
    EXPECT_TRUE(IsWindow(pictureWindow));
    EXPECT_NE(pieceTableHandle, nullptr);
    EXPECT_NE(trayTableHandle, nullptr);
    // Selecting a slot after the error uses the tables once more, as an interrupted operation
    // would on its way to its end.
    selectSlot(0); // the caller's drawing still has its tables

    ASSERT_TRUE(PeekMessageA(&message, mainWindow, WM_CLOSE, WM_CLOSE, PM_REMOVE)) << "no close was posted";
    clearBoxes();
    // The posted close has been taken from the queue above, so it is handed to the procedure here,
    // as the message loop would do.
    EXPECT_EQ(mainWindowProc(mainWindow, WM_CLOSE, 0, 0), 0);
    EXPECT_TRUE(seenBoxes().empty());
    EXPECT_TRUE(trayWindowDestroyed());
    EXPECT_FALSE(fileIsThere(dataFileName)) << "nothing is saved after an internal error";
    // The flag is global and nothing in the closing clears it. Left set, it would keep the saves
    // of later tests from being made.
    fatalError = false;
    makeTrayWindow();
}

// The picture window has no owner to take it down with the tray window: the
// tray window's destruction closes it before it frees the tables that the
// picture window's messages read.
TEST_F(ShellWindows, TheTrayWindowsDestructionClosesThePictureWindowFirst)
{
    buildJigsawWindows();
    HWND picture = pictureWindow;
    // The message goes straight to the procedure, so its handling runs while the window itself
    // stays. That is why this test needs no new tray window at its end.
    mainWindowProc(mainWindow, WM_DESTROY, 0, 0);
    MSG quit;
    // Also takes the quit message out of the queue, where it would end the next message loop of a
    // later test at once.
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_FALSE(IsWindow(picture));
    EXPECT_EQ(pictureWindow, nullptr);
    EXPECT_FALSE(jigsawOpen);
    EXPECT_EQ(pieceTableHandle, nullptr);
    EXPECT_EQ(trayTableHandle, nullptr);
}

// The wheel, which reaches the tray window that keeps the focus, scrolls the
// window under the cursor: the tray by a row, the board by a piece, across
// with Shift; turns of less than a notch add up over one window.
TEST_F(ShellWindows, TheWheelScrollsTheWindowUnderTheCursor)
{
    // Replaces the fixture's small jigsaw by one too large for both windows, so that the tray has
    // rows below its last visible one and the board can scroll both ways. The three assertions
    // further down make sure of that.
    makeJigsaw(1600, 1200, 25, SHAPE_SQUARE);
    buildJigsawWindows();
    RECT tray, picture;
    GetWindowRect(mainWindow, &tray);
    GetWindowRect(pictureWindow, &picture);
    // WM_MOUSEWHEEL carries the cursor's place in screen coordinates, so the window rectangles are
    // used as they are. The middle of each window is far from the edge they share.
    LPARAM overTray = MAKELPARAM((tray.left + tray.right) / 2, (tray.top + tray.bottom) / 2);
    LPARAM overBoard = MAKELPARAM((picture.left + picture.right) / 2, (picture.top + picture.bottom) / 2);
    JigsawStatus &js = jigsawStatus;
    ASSERT_GT(js.trayRowsUsed, js.trayRowsVisible);
    ASSERT_GT(js.pictureHeight, js.boardClientHeight);
    ASSERT_GT(js.pictureWidth, js.boardClientWidth);
    int x = js.boardScrollX, y = js.boardScrollY;

    // A negative turn is towards the user and moves down: one full notch of 120 makes row 1 the
    // top row.
    mainWindowProc(mainWindow, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), overTray);
    EXPECT_EQ(js.topRow[0], 1);
    // Half a notch, 60, moves nothing yet. The second half brings the sum to 120, and the tray
    // goes back up by one row.
    mainWindowProc(mainWindow, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA / 2), overTray);
    EXPECT_EQ(js.topRow[0], 1);
    mainWindowProc(mainWindow, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA / 2), overTray);
    EXPECT_EQ(js.topRow[0], 0);
    // Half a notch over each window is no notch over either.
    mainWindowProc(mainWindow, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA / 2), overTray);
    mainWindowProc(mainWindow, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA / 2), overBoard);
    EXPECT_EQ(js.topRow[0], 0);
    EXPECT_EQ(js.boardScrollY, y);

    // Two notches in one message. Even with the half notch just left over the board the sum is -60
    // - 240 = -300, which holds two whole notches, so the board moves by two piece heights.
    mainWindowProc(mainWindow, WM_MOUSEWHEEL, MAKEWPARAM(0, -2 * WHEEL_DELTA), overBoard);
    EXPECT_EQ(js.boardScrollY, y + 2 * js.pieceHeight);
    EXPECT_EQ(js.boardScrollX, x);
    // Shift turns the same movement sideways, by a piece's width, and the tray's top row must not
    // follow.
    mainWindowProc(mainWindow, WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -WHEEL_DELTA), overBoard);
    EXPECT_EQ(js.boardScrollX, x + js.pieceWidth);
    EXPECT_EQ(js.topRow[0], 0);
}

TEST_F(ShellWindows, EndOfTheSessionSavesWithoutAnyBox)
{
    buildJigsawWindows();
    // Windows sends WM_ENDSESSION with FALSE when the session goes on after all, and then nothing
    // may be saved. Each case has its own file name, so that a file from one cannot pass for the
    // other's.
    struct { WPARAM ending; bool saved; } cases[] = {{FALSE, false}, {TRUE, true}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.ending);
        dataFileName = fileName(c.ending ? "shell_end.ZKV" : "shell_noend.ZKV");
        clearBoxes();
        EXPECT_EQ(mainWindowProc(mainWindow, WM_ENDSESSION, c.ending, 0), 0);
        EXPECT_TRUE(seenBoxes().empty());
        EXPECT_EQ(fileIsThere(dataFileName), c.saved);
    }
}

// Every piece on the board at home orientation, every tray empty: a
// finished jigsaw.
void finishJigsaw()
{
    // The lock is held over the whole loop, because the pointers that pieceRecord returns are into
    // the locked table.
    lockPieceTable(true);
    for (int k = 0; k < jigsawStatus.pieceCount; k++) {
        pieceRecord(k)->placed = 1;
        pieceRecord(k)->orientation = 0;
    }
    lockPieceTable(false);
    // The trays are emptied by their counts alone. The table's entries stay as they are, but with
    // slotsUsed at 0 none of them counts as used.
    for (int t = 0; t < TRAY_COUNT; t++)
        jigsawStatus.slotsUsed[t] = jigsawStatus.piecesInTray[t] = 0;
    jigsawStatus.piecesPlaced = jigsawStatus.pieceCount;
}

TEST_F(ShellWindows, StartPutsTheFilesViewFieldsRightBeforeAnythingDraws)
{
    // What a jigsaw file holds in its view fields and whether it is finished, with the Mode menu
    // lines expected after it has been opened.
    struct StartCase {
        const char *what;
        int scheme, mode, slot;
        bool finished;
        const char *checkedScheme, *checkedMode;
    };
    // The first two rows lie above and below the valid ranges: a wrong scheme becomes dark and a
    // wrong picture mode blank. The third has valid values, which must be kept. No stored slot
    // survives in any row: the selection is -1 after each start.
    const StartCase cases[] = {
        {"scheme 7, mode 9, slot 40", 7, 9, 40, false, "  &dark checked", " &blank checked"},
        {"scheme -1, mode -2, slot -7", -1, -2, -7, false, "  &dark checked", " &blank checked"},
        {"light, outline, finished", 0, 2, 0, true, "  &light checked", " &outline checked"},
    };
    for (const StartCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Each round begins with no jigsaw windows and with a fresh tray window, since the round
        // before ended with an open jigsaw. The tables are made again below only if they have
        // gone, as on the first pass SetUp has already made them.
        closeJigsawWindows();
        makeTrayWindow();
        if (!pieceTableHandle) {
            makeJigsaw(200, 150, 40, SHAPE_TRADITIONAL2);
            jigsawStatus.magic = jigsawStatus.endMagic = STATUS_MAGIC;
            jigsawStatus.version = STATUS_VERSION;
        }
        if (c.finished)
            finishJigsaw();
        jigsawStatus.colourScheme = c.scheme;
        jigsawStatus.pictureMode = c.mode;
        jigsawStatus.selectedSlot = c.slot;
        dataFileName = fileName("shell_start.ZKV");
        ASSERT_TRUE(saveJigsaw(dataFileName));
        // The tables are freed after the save, so that startJigsaw has to read the pieces and
        // trays from the file.
        freeJigsawBlocks(true);
        clearBoxes();

        startJigsaw();
        ASSERT_TRUE(jigsawOpen);
        EXPECT_TRUE(seenBoxes().empty());
        EXPECT_EQ(jigsawStatus.selectedSlot, -1);
        // The same rule worked out by the test: 7 and -1 both give 2, and 0 stays 0. The scheme
        // items have consecutive ids, so adding the scheme to IDM_SCHEME_LIGHT names the one to be
        // checked.
        int scheme = c.scheme >= 0 && c.scheme <= 2 ? c.scheme : 2;
        EXPECT_EQ(itemLine(modeMenu, IDM_SCHEME_LIGHT + scheme), c.checkedScheme);
        EXPECT_EQ(itemLine(modeMenu, IDM_PICMODE_BLANK + jigsawStatus.pictureMode), c.checkedMode);
        // Goes through the items from the picture modes to About: exactly one mode, one scheme and
        // the audio item, which the fixture switched on, may carry a check. A second check left in
        // a group would be found here.
        for (int id = IDM_PICMODE_BLANK; id <= IDM_ABOUT; id++) {
            bool checked = GetMenuState(GetMenu(mainWindow), id, MF_BYCOMMAND) & MF_CHECKED;
            bool expected = id == IDM_SCHEME_LIGHT + scheme || id == IDM_PICMODE_BLANK + jigsawStatus.pictureMode ||
                            id == IDM_AUDIO;
            EXPECT_EQ(checked, expected) << id;
        }
        HWND full = FindWindowA("zkvFull", nullptr);
        EXPECT_EQ(full != nullptr, c.finished) << "a finished jigsaw opens with its full-screen picture";
        EXPECT_EQ(itemLine(fileMenu, IDM_FULLSCREEN),
                  std::string("&Full-screen picture  \tF2") + (c.finished ? "" : " greyed"));
        // The finished jigsaw's full-screen window is closed by hand, so that the lookup by class
        // cannot find it again later.
        if (full)
            DestroyWindow(full);
    }
}

TEST_F(ShellWindows, ADamagedFileAtTheStartShowsItsMessageAndEnds)
{
    dataFileName = fileName("shell_damaged.ZKV");
    ASSERT_TRUE(saveJigsaw(dataFileName));
    freeJigsawBlocks(true);
    Bytes file = readWholeFile(dataFileName);
    // Overwrites the first four bytes of a file that was good until then, so the refusal can only
    // come from this change.
    putU32(file, 0, 0x12345678);
    writeWholeFile(dataFileName, file);
    clearBoxes();
    startJigsaw();
    EXPECT_FALSE(jigsawOpen);
    ASSERT_EQ(seenBoxes().size(), 1u);
    EXPECT_EQ(seenBoxes()[0].text, "File shell_damaged.ZKV is not a jigsaw data file, or is corrupt");
    EXPECT_TRUE(trayWindowDestroyed());
    EXPECT_EQ(pictureWindow, nullptr);
    EXPECT_EQ(GetMenu(mainWindow), nullptr);
    EXPECT_TRUE(readWholeFile(dataFileName) == file) << "the file is left alone";
    // The absence of a backup shows that no save took place on the way out, which would have
    // replaced the damaged file by whatever was in memory.
    EXPECT_FALSE(fileIsThere(std::string(dataFileName) + ".BAK"));
    makeTrayWindow();
}

TEST_F(ShellWindows, ResetAsksFirstAndSavesTheAbandonedJigsaw)
{
    buildJigsawWindows();
    dataFileName = fileName("shell_reset.ZKV");
    jigsawStatus.piecesPlaced = 2; // what only the reset's save writes
    clearBoxes();
    // Cancel at the question must leave everything as it was: the jigsaw open, the menu in place
    // and no file written, so the save comes only after the answer.
    answerBoxes({IDCANCEL});
    resetJigsaw();
    ASSERT_EQ(seenBoxes().size(), 1u);
    EXPECT_EQ(seenBoxes()[0].text, "Are you sure you want to abandon your current jigsaw?");
    EXPECT_EQ(seenBoxes()[0].defaultButton, IDCANCEL);
    EXPECT_TRUE(jigsawOpen);
    EXPECT_NE(GetMenu(mainWindow), nullptr);
    EXPECT_FALSE(fileIsThere(dataFileName));

    // OK, then Quit in the create dialog: the program ends, the file holds
    // the abandoned jigsaw.
    clearBoxes();
    answerBoxes({IDOK, IDCANCEL});
    resetJigsaw();
    EXPECT_FALSE(jigsawOpen);
    EXPECT_EQ(pictureWindow, nullptr);
    EXPECT_TRUE(trayWindowDestroyed());
    Bytes saved = readWholeFile(dataFileName);
    ASSERT_GE(saved.size(), sizeof(JigsawStatus));
    EXPECT_EQ(readU32(saved, offsetof(JigsawStatus, piecesPlaced)), 2u);
    makeTrayWindow();
}

// The reset's save with a backup that a directory keeps from taking the
// abandoned jigsaw: told before the dialog when not told yet, then the
// dialog; the data file holds the abandoned jigsaw.
TEST_F(ShellWindows, AResetTellsAStaleBackupBeforeTheDialog)
{
    buildJigsawWindows();
    dataFileName = fileName("shell_stuck_reset.ZKV");
    std::string backup = std::string(dataFileName) + ".BAK";
    // Writes the data file once before the directory blocks the backup's name, so the reset's save
    // finds an older status that it would have to keep.
    ASSERT_TRUE(saveJigsaw(dataFileName));
    ASSERT_TRUE(CreateDirectoryA(backup.c_str(), nullptr));
    staleBackupTold = false;
    jigsawStatus.piecesPlaced = 2;
    clearBoxes();
    // The answers in order: OK to abandoning the jigsaw, OK to the notice about the backup, and
    // Cancel to the create dialog, which ends the program.
    answerBoxes({IDOK, IDOK, IDCANCEL});
    resetJigsaw();
    ASSERT_EQ(seenBoxes().size(), 3u);
    EXPECT_EQ(seenBoxes()[1].text, "Current jigsaw status saved, but backup file shell_stuck_reset.ZKV.BAK could not "
                                   "be replaced and holds an older status");
    EXPECT_EQ(seenBoxes()[2].caption, "ZKV: Create new jigsaw");
    EXPECT_TRUE(trayWindowDestroyed());
    EXPECT_EQ(readU32(readWholeFile(dataFileName), offsetof(JigsawStatus, piecesPlaced)), 2u);
    RemoveDirectoryA(backup.c_str());
    makeTrayWindow();
}

// A save before a reset that fails is told, as on quitting: Cancel keeps the
// jigsaw in play, OK abandons it all the same.
TEST_F(ShellWindows, AFailedSaveBeforeAResetIsToldAndThePlayerChooses)
{
    buildJigsawWindows();
    dataFileName = "no_such_directory\\shell_reset.ZKV";
    clearBoxes();
    // The answers in order: OK to abandoning, OK to the message that the save failed, and Cancel
    // to the question whether to reset all the same. No create dialog appears, which the count of
    // three boxes confirms.
    answerBoxes({IDOK, IDOK, IDCANCEL});
    resetJigsaw();
    ASSERT_EQ(seenBoxes().size(), 3u);
    EXPECT_EQ(seenBoxes()[1].text, "Unable to save current jigsaw status to no_such_directory\\shell_reset.ZKV");
    EXPECT_EQ(seenBoxes()[1].icon, ICON_WARNING);
    EXPECT_EQ(seenBoxes()[2].text, "Current jigsaw status has not been saved: do you still wish to reset?");
    EXPECT_EQ(seenBoxes()[2].defaultButton, IDCANCEL);
    EXPECT_TRUE(jigsawOpen);
    EXPECT_NE(GetMenu(mainWindow), nullptr);
    EXPECT_TRUE(IsWindow(pictureWindow));
    EXPECT_FALSE(trayWindowDestroyed());

    // OK goes on to the create dialog; quitting it ends the program.
    clearBoxes();
    // One answer more than before: the third OK accepts the reset without a save, so the create
    // dialog opens as the fourth box and gets the Cancel.
    answerBoxes({IDOK, IDOK, IDOK, IDCANCEL});
    resetJigsaw();
    ASSERT_EQ(seenBoxes().size(), 4u);
    EXPECT_EQ(seenBoxes()[3].caption, "ZKV: Create new jigsaw");
    EXPECT_FALSE(jigsawOpen);
    EXPECT_TRUE(trayWindowDestroyed());
    makeTrayWindow();
}

// Runs without the fixture and so without any jigsaw: the help needs no more than a tray window as
// its owner.
TEST(OwnHelp, F1ShowsTheHelpTextWithoutAHelpFile)
{
    makeTrayWindow();
    showHelp();
    HWND help = FindWindowA(nullptr, "Vextari Help");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(IsWindowVisible(help));
    EXPECT_EQ(GetWindow(help, GW_OWNER), mainWindow);
    HWND text = GetWindow(help, GW_CHILD);
    ASSERT_NE(text, nullptr);
    // One character more than the text's length, for the terminating zero that GetWindowTextA
    // writes.
    std::vector<char> shown(GetWindowTextLengthA(text) + 1);
    GetWindowTextA(text, shown.data(), (int)shown.size());
    std::string all(shown.data());
    for (const char *topic : {"MAKING A JIGSAW", "TURNING A PIECE", "TRANSFER", "COMPACTING", "PICTURE MODES",
                              "JIGSAW.ZKV.BAK", "Control+S", "Control+X", "F1", "F2", "F5", "Ins", "Esc"})
        EXPECT_NE(all.find(topic), std::string::npos) << topic;
    // With CR LF a blank line reads as CR LF CR LF, so two line feeds in a row can only come from
    // lines ended by a bare LF, which an edit control would not break.
    EXPECT_EQ(all.find("\n\n"), std::string::npos) << "lines end with CR LF";
    // A second F1 keeps the one window; Esc in the text closes it.
    showHelp();
    EXPECT_EQ(FindWindowA(nullptr, "Vextari Help"), help);
    SendMessageA(text, WM_KEYDOWN, VK_ESCAPE, 0);
    // The messages are pumped before the check, so that a close which is merely posted has also
    // been carried out.
    pumpMessages();
    EXPECT_FALSE(IsWindow(help));
    // After a close the next F1 has to make a new window, so the closed one must not be taken as
    // still open. This one is then destroyed, to leave none for later tests.
    showHelp();
    EXPECT_NE(FindWindowA(nullptr, "Vextari Help"), nullptr);
    DestroyWindow(FindWindowA(nullptr, "Vextari Help"));
}

// Tells the test what the timer saw. It is a global because a timer procedure gets no pointer of
// the caller's.
bool openAfterEscape;

// Runs inside the dialog's own message loop, as the timer belongs to the thread and to no window.
// It stops its timer first, so that it acts once, then looks for the box by the system's dialog
// class and the caption.
void CALLBACK pressEnterLater(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    HWND box = FindWindowA("#32770", "Vextari");
    openAfterEscape = box != nullptr;
    if (box) {
        HWND ok = GetDlgItem(box, IDOK);
        // The keys are posted to the button and not sent, so that they pass through the dialog's
        // message loop, which is where Enter becomes a press of the default button.
        PostMessageA(ok, WM_KEYDOWN, VK_RETURN, 0);
        PostMessageA(ok, WM_KEYUP, VK_RETURN, 0);
    }
}

TEST(AboutBox, EscLeavesItOpenAndEnterClosesIt)
{
    makeTrayWindow();
    clearBoxes();
    // Esc first; a moment later the box must still be there to take Enter.
    answerBoxes({BOX_ESCAPE});
    openAfterEscape = false;
    // Set before the dialog opens, because DialogBoxParamA returns only when the box has closed.
    // The 400 milliseconds leave time for Esc to take effect first; had it closed the box, the
    // timer could not find it, and openAfterEscape would stay false.
    SetTimer(nullptr, 0, 400, pressEnterLater);
    INT_PTR result = DialogBoxParamA(appInstance, ABOUT_RESOURCE, mainWindow, aboutDialogProc, 0);
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(openAfterEscape);
    ASSERT_EQ(seenBoxes().size(), 1u);
    EXPECT_EQ(seenBoxes()[0].caption, "Vextari");
    EXPECT_EQ(seenBoxes()[0].defaultButton, IDOK);
    EXPECT_FALSE(seenBoxes()[0].hasCancel);
    clearBoxes();
}

// Filled by readAboutBox while the box is up and read by the test after it has closed.
std::vector<std::string> aboutTexts;
LONG aboutStyle;

// Keeps its timer running until the box is there: a call that comes too early returns, and the
// next one tries again 10 milliseconds later. Once the box is found the timer is stopped before
// anything is read, so the texts are collected a single time.
void CALLBACK readAboutBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = FindWindowA("#32770", "Vextari");
    if (!box)
        return;
    KillTimer(nullptr, timer);
    aboutStyle = GetWindowLongA(box, GWL_STYLE);
    for (int id : {401, 501, 502, IDOK}) {
        char text[64] = "?";
        GetDlgItemTextA(box, id, text, sizeof text);
        aboutTexts.push_back(text);
    }
}

TEST(AboutBox, Contents)
{
    makeTrayWindow();
    aboutTexts.clear();
    SetTimer(nullptr, 0, 10, readAboutBox);
    clearBoxes();
    DialogBoxParamA(appInstance, ABOUT_RESOURCE, mainWindow, aboutDialogProc, 0);
    // The texts come in the order of the ids in the timer procedure's loop, so a changed order
    // there needs the same change here.
    EXPECT_EQ(aboutTexts, (std::vector<std::string>{"", "Vextari", "ZKV v1.01", "OK"}));
    EXPECT_EQ(aboutStyle & WS_SYSMENU, 0) << "no close box";
    EXPECT_EQ(aboutStyle & WS_CAPTION, WS_CAPTION);
    clearBoxes();
}

// Win32 objects of the process, where the system can tell them: Windows
// counts GDI and USER objects, Wine answers 0, so each round's own menus,
// windows, brushes and bitmaps are also checked one by one.
struct GuiCounts {
    DWORD gdi, user;
    int windows;
};

GuiCounts guiCounts()
{
    HANDLE process = GetCurrentProcess();
    return {GetGuiResources(process, GR_GDIOBJECTS), GetGuiResources(process, GR_USEROBJECTS), threadWindows()};
}

TEST_F(ShellWindows, ResetsAndFullScreenOpeningsLeaveNothingBehind)
{
    // Whole resets: the question and the create dialog answered, the
    // abandoned jigsaw saved, the new cut written and opened. The first
    // round makes what lives as long as the program.
    buildJigsawWindows();
    // Called only to remove such a file now and again at the end; the returned pointer is not
    // kept. It comes before the call whose pointer goes into dataFileName, as a later one could
    // move that string.
    fileName("JIGSAW.ZKV");
    dataFileName = fileName("shell_resets.ZKV");
    GuiCounts before = {};
    // Round 0 sets the baseline and 100 more follow, so even one object left per reset would shift
    // the counts by 100.
    for (int i = 0; i <= 100; i++) {
        // Opens the help picture so that each reset also has that window to close.
        doCommand(IDM_HELP_PICTURE);
        // The handles are noted before the reset replaces them, and checked afterwards one by one.
        // This finds a survivor even where the system reports no object counts.
        HMENU bar = GetMenu(mainWindow);
        std::vector<HGDIOBJ> objects(schemeBrushes, schemeBrushes + SCHEME_COLOURS);
        objects.push_back(ghost.bitmap);
        HWND picture = pictureWindow, help = helpWindow;
        clearBoxes();
        // OK to abandoning the jigsaw and OK in the create dialog, which cuts a new one with what
        // the dialog offers.
        answerBoxes({IDOK, IDOK});
        resetJigsaw();
        ASSERT_EQ(seenBoxes().size(), 2u) << "round " << i;
        ASSERT_TRUE(jigsawOpen) << "round " << i;
        ASSERT_STREQ(dataFileName, "shell_resets.ZKV") << "round " << i;
        ASSERT_FALSE(fileIsThere("JIGSAW.ZKV")) << "round " << i;
        ASSERT_FALSE(IsMenu(bar)) << "round " << i;
        ASSERT_FALSE(IsWindow(picture)) << "round " << i;
        ASSERT_FALSE(IsWindow(help)) << "round " << i;
        for (HGDIOBJ object : objects)
            ASSERT_EQ(GetObjectType(object), 0u) << "round " << i;
        if (i == 0)
            before = guiCounts();
    }
    GuiCounts afterResets = guiCounts();
    EXPECT_EQ(afterResets.gdi, before.gdi);
    EXPECT_EQ(afterResets.user, before.user);
    EXPECT_EQ(afterResets.windows, before.windows);

    // The last reset's jigsaw is open with its windows: building them again
    // would leave a second board behind, over no jigsaw once it has gone.
    completeJigsaw();
    SendMessageA(FindWindowA("zkvFull", nullptr), WM_LBUTTONDOWN, 0, 0);
    // The baseline is taken after one full-screen window has come and gone, so that anything made
    // at its first opening and kept is already counted.
    before = guiCounts();
    for (int i = 0; i < 100; i++) {
        EXPECT_TRUE(doCommand(IDM_FULLSCREEN));
        HWND full = FindWindowA("zkvFull", nullptr);
        ASSERT_NE(full, nullptr) << "opening " << i;
        // Even rounds close the window with a right click and odd ones with a key, so both ways
        // have to leave nothing behind. The left button was used just before the loop.
        SendMessageA(full, i % 2 ? WM_KEYDOWN : WM_RBUTTONDOWN, VK_SPACE, 0);
        ASSERT_FALSE(IsWindow(full)) << "opening " << i;
    }
    GuiCounts afterOpenings = guiCounts();
    EXPECT_EQ(afterOpenings.gdi, before.gdi);
    EXPECT_EQ(afterOpenings.user, before.user);
    EXPECT_EQ(afterOpenings.windows, before.windows);
}

} // namespace
