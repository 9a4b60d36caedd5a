// create_dialogs_test.cpp: the create-jigsaw dialogs driven through their controls: templates, capture limits, slider, texts, options, shapes, title and Create
#include "tests/win32/imaging_fixture.h"

#include <ctype.h>

#include <deque>
#include <functional>
#include <string>

#include "app/create_dialogs_win32.h"
#include "app/menus_win32.h"
#include "imaging/clipboard_win32.h"
#include "model/datafile.h"
#include "resources/resource.h"
#include "tests/shared/jigsaw_files.h"
#include "texts/message_table.h"

namespace {

// The hook recognises both create dialogs by this caption alone, so it must match the title they
// really show.
const char CREATE_CAPTION[] = "ZKV: Create new jigsaw";

// What a test does with one create dialog once it is up; it ends the dialog
// by pressing one of its buttons.
typedef std::function<void(HWND)> DialogScript;

// One script for each dialog the test expects, in the order they open. runScript takes them from
// the front, and TearDown reports what is left over.
std::deque<DialogScript> scripts;
// Dialogs that already got their script and still exist. A window is activated again after a
// message box over it closes, and must not be given a second script then.
std::vector<HWND> openDialogs;
// Carries the dialog from the hook to the timer callback, which has no parameter for it.
HWND startingDialog;
HHOOK dialogWatcher;

std::string captionOf(HWND window)
{
    char caption[128] = "";
    GetWindowTextA(window, caption, sizeof caption);
    return caption;
}

std::string textOf(HWND dialog, int id)
{
    char text[256] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// The click is sent, not posted: when this returns, the dialog has handled it and any message box
// opened by it has been closed, so seenBoxes can be read at once.
void press(HWND dialog, int id)
{
    SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

// Runs from the message loop of the open dialog, since the timer belongs to the thread and not to
// a window. That is how a test acts on a dialog while the call that opened it has not yet
// returned.
void CALLBACK runScript(HWND, UINT, UINT_PTR timer, DWORD)
{
    // Stopped before anything else. A script may open a message box with a message loop of its
    // own, and a timer still running would fire there and start the next script too early.
    KillTimer(nullptr, timer);
    HWND dialog = startingDialog;
    startingDialog = nullptr;
    // Without a script nobody would close the dialog and the test would hang, so it is cancelled
    // and reported as a failure.
    if (scripts.empty()) {
        ADD_FAILURE() << "a create dialog opened that the test did not expect";
        press(dialog, IDCANCEL);
        return;
    }
    DialogScript script = scripts.front();
    // Taken off the queue before it runs, so that a dialog opening during the script gets the next
    // one.
    scripts.pop_front();
    script(dialog);
}

// The create dialogs are the test's to drive: the box watcher, next in the
// hook chain, never sees them, while the message boxes they open go on to it.
LRESULT CALLBACK watchCreateDialogs(int code, WPARAM wParam, LPARAM lParam)
{
    HWND window = (HWND)wParam;
    if (code == HCBT_DESTROYWND) {
        // Forgetting a destroyed window matters because Windows may give its handle value to a
        // later dialog, which would then count as known and get no script. A window is in the list
        // at most once, so erasing inside the loop skips no match.
        for (size_t i = 0; i < openDialogs.size(); i++)
            if (openDialogs[i] == window)
                openDialogs.erase(openDialogs.begin() + i);
    } else if (code == HCBT_ACTIVATE && captionOf(window) == CREATE_CAPTION) {
        bool known = false;
        for (HWND d : openDialogs)
            known = known || d == window;
        if (!known) {
            openDialogs.push_back(window);
            startingDialog = window;
            // The hook is called while the window is only about to be activated. The short timer
            // leaves the dialog time to finish opening and runs the script from its message loop.
            SetTimer(nullptr, 0, 10, runScript);
        }
        // Zero lets the activation go ahead. Returning here without CallNextHookEx is what keeps
        // the next hook from seeing the dialog.
        return 0;
    }
    return CallNextHookEx(dialogWatcher, code, wParam, lParam);
}

void putBitmapOnClipboard(int width, int height)
{
    HBITMAP bitmap = screenBitmapOf(width, height, picturePixel);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_BITMAP, bitmap);
    CloseClipboard();
}

void emptyClipboard()
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
}

int thumbOf(HWND dialog)
{
    // SB_CTL because the handle is that of a scroll bar control, not of a window with scroll bars
    // on its edge.
    return GetScrollPos(GetDlgItem(dialog, CREATE_SLIDER), SB_CTL);
}

// Paints a colour into the sample pane that no sample piece has, so that a
// test can tell whether the pane was drawn again.
const uint32_t MARK = 0x010203;

// Draws straight to the pane, outside its own painting, so the mark lasts until the pane is
// painted again. Call samplePaneMarked after the action to be judged.
void markSamplePane(HWND dialog, int id = CREATE_SAMPLE_PANE)
{
    HWND pane = GetDlgItem(dialog, id);
    HDC dc = GetDC(pane);
    paintPixels(dc, 0, 0, 4, 4, [](int, int) { return MARK; });
    ReleaseDC(pane, dc);
}

// One changed pixel in the 4 x 4 corner is enough to count as drawn again. This relies on new
// drawing covering that corner.
bool samplePaneMarked(HWND dialog, int id = CREATE_SAMPLE_PANE)
{
    HWND pane = GetDlgItem(dialog, id);
    HDC dc = GetDC(pane);
    std::vector<uint32_t> corner = readPixels(dc, 0, 0, 4, 4);
    ReleaseDC(pane, dc);
    for (uint32_t p : corner)
        if (p != MARK)
            return false;
    return true;
}

struct CreateDialogTest : ImagingTest {
    char previousDirectory[MAX_PATH];
    char directory[MAX_PATH];

    void SetUp() override
    {
        // The base fixture comes first so that the hook set below is installed later. Windows
        // calls the latest hook of a chain first, which gives watchCreateDialogs its turn before
        // the others.
        ImagingTest::SetUp();
        scripts.clear();
        dataFileName = nullptr;
        // The hook is limited to the current thread, the one that runs both the tests and the
        // dialogs.
        dialogWatcher = SetWindowsHookExA(WH_CBT, watchCreateDialogs, nullptr, GetCurrentThreadId());
        // Create writes JIGSAW.ZKV into the current directory: a fresh one.
        GetCurrentDirectoryA(MAX_PATH, previousDirectory);
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        // GetTempPath ends its result with a backslash, so the name follows directly. The tick
        // count keeps runs apart.
        wsprintfA(directory, "%svextari-create-%lu", temp, GetTickCount());
        CreateDirectoryA(directory, nullptr);
        SetCurrentDirectoryA(directory);
    }
    void TearDown() override
    {
        // The hook goes first, so that nothing done during the cleanup can start a script.
        UnhookWindowsHookEx(dialogWatcher);
        EXPECT_TRUE(scripts.empty()) << "a create dialog the test expected did not open";
        scripts.clear();
        emptyClipboard();
        DeleteFileA("JIGSAW.ZKV");
        DeleteFileA("JIGSAW.ZKV.BAK");
        // The same name is removed as a file and as a directory, because some tests put a
        // directory there to make saving fail. Whichever call does not apply simply fails.
        RemoveDirectoryA("JIGSAW.ZKV");
        // The old directory is restored before the next line, as Windows does not remove a
        // directory that is the current one of a process, nor one that still holds files.
        SetCurrentDirectoryA(previousDirectory);
        RemoveDirectoryA(directory);
        dataFileName = nullptr;
        ImagingTest::TearDown();
    }

    // Queues a script for the next dialog. Scripts may hold references to locals of the test,
    // because they run inside the newJigsaw or showCreateDialog call that the test makes while
    // those locals exist.
    static void then(DialogScript script) { scripts.push_back(script); }
};

struct ControlSpec {
    int id;
    const char *className;
    // Null where the text depends on the picture and is not compared.
    const char *text;
    // In dialog units, as in a dialog template, not in pixels.
    int x, y, width, height;
    // Without WS_CHILD and WS_VISIBLE, which expectControls adds for every control.
    DWORD style;
};

void expectControls(HWND dialog, const ControlSpec *specs, int count)
{
    for (int i = 0; i < count; i++) {
        const ControlSpec &c = specs[i];
        SCOPED_TRACE(c.id);
        HWND control = GetDlgItem(dialog, c.id);
        ASSERT_NE(control, nullptr);
        char name[32] = "";
        GetClassNameA(control, name, sizeof name);
        EXPECT_STRCASEEQ(name, c.className);
        if (c.text) {
            char text[256] = "";
            GetWindowTextA(control, text, sizeof text);
            EXPECT_STREQ(text, c.text);
        }
        DWORD style = (DWORD)GetWindowLongA(control, GWL_STYLE);
        DWORD wanted = c.style | WS_CHILD | WS_VISIBLE;
        DWORD ignored = 0;
        // A checked radio button takes the tab stop of its group.
        if ((c.style & BS_TYPEMASK) == BS_RADIOBUTTON && strcmp(c.className, "button") == 0)
            ignored |= WS_TABSTOP;
        // An edit control may draw its border as a client edge.
        if ((wanted & WS_BORDER) && (GetWindowLongA(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE))
            ignored |= WS_BORDER;
        // Apart from the ignored bits the styles must be equal, so a style too many fails as well
        // as one missing.
        EXPECT_EQ(style & ~ignored, wanted & ~ignored);
        // Each of the four numbers is turned into pixels on its own.
        RECT place = {c.x, c.y, c.width, c.height};
        // Width and height travel in the right and bottom fields. MapDialogRect scales left and
        // right by the horizontal unit and top and bottom by the vertical one, so they come back
        // as sizes.
        MapDialogRect(dialog, &place);
        RECT shown;
        GetWindowRect(control, &shown);
        // Turns both corners from screen coordinates into the dialog's client coordinates, in
        // which the wanted place is given.
        MapWindowPoints(nullptr, dialog, (POINT *)&shown, 2);
        EXPECT_EQ(shown.left, place.left);
        EXPECT_EQ(shown.top, place.top);
        EXPECT_EQ(shown.right - shown.left, place.right);
        EXPECT_EQ(shown.bottom - shown.top, place.bottom);
    }
}

void expectDialogFrame(HWND dialog, int width, int height)
{
    EXPECT_EQ(captionOf(dialog), CREATE_CAPTION);
    DWORD style = (DWORD)GetWindowLongA(dialog, GWL_STYLE);
    DWORD wanted = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME;
    EXPECT_EQ(style & wanted, wanted);
    // Styles that must be absent. Without DS_SETFONT the dialog names no font and gets the system
    // font, on which the size of its units depends.
    EXPECT_EQ(style & (WS_SYSMENU | WS_THICKFRAME | DS_SETFONT), 0u);
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), mainWindow);
    RECT size = {0, 0, width, height}, client;
    MapDialogRect(dialog, &size);
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);
    // Centred on the screen.
    RECT own, desktop;
    GetWindowRect(dialog, &own);
    GetWindowRect(GetDesktopWindow(), &desktop);
    // Twice the centre is compared to avoid halves: a dialog from 440 to 840 on a screen 1280 wide
    // gives 1280 and a difference of 0. One pixel is allowed for an odd remainder.
    EXPECT_LE(abs(own.left + own.right - desktop.right), 1);
    EXPECT_LE(abs(own.top + own.bottom - desktop.bottom), 1);
}

const ControlSpec create1Controls[] = {
    {CREATE_FRAME, "button", "", 8, 4, 184, 40, BS_GROUPBOX},
    {CREATE_INVITATION, "static",
     "Copy the image you want to use into the Windows clipboard and then press the 'Continue' button", 16, 14, 168,
     20, SS_LEFT | WS_GROUP},
    {IDOK, "button", "&Continue", 30, 50, 100, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    {IDCANCEL, "button", "&Quit", 140, 50, 30, 14, BS_PUSHBUTTON | WS_TABSTOP},
    {CREATE_FROM_FILE, "button", "From &file...", 30, 68, 100, 14, BS_PUSHBUTTON | WS_TABSTOP},
};

// The "Picture size" list is not in this table; its class, styles and place are checked by the
// test that fits a large picture to the board.
const ControlSpec create2Controls[] = {
    {CREATE_PICTURE_PANE, "static", "", 8, 8, 90, 90, SS_SIMPLE | WS_GROUP},
    {CREATE_FRAME, "button", "", 110, 4, 82, 108, BS_GROUPBOX},
    {CREATE_SAMPLE_PANE, "static", "", 118, 14, 50, 50, SS_SIMPLE | WS_GROUP},
    {CREATE_SLIDER, "scrollbar", nullptr, 174, 14, 10, 50, SBS_VERT | WS_TABSTOP},
    {CREATE_PICTURE_SIZE, "static", nullptr, 114, 66, 74, 10, SS_LEFT | WS_GROUP},
    {CREATE_PIECE_SIZE, "static", nullptr, 114, 74, 74, 10, SS_LEFT | WS_GROUP},
    {CREATE_GRID, "static", nullptr, 114, 82, 74, 26, SS_LEFT | WS_GROUP},
    {CREATE_FIT_LABEL, "static", "Picture size", 8, 118, 47, 10, SS_LEFT | WS_GROUP},
    {CREATE_RANDOMISE, "button", "&Randomise piece orientation", 8, 134, 180, 10, BS_CHECKBOX | WS_TABSTOP},
    {CREATE_HELP_PICTURE, "button", "&Allow help picture", 8, 144, 180, 10, BS_CHECKBOX | WS_TABSTOP},
    {CREATE_RESET, "button", "Allow &jigsaw reset", 8, 154, 180, 10, BS_CHECKBOX | WS_TABSTOP},
    {CREATE_SHAPE_FRAME, "button", "Piece shape", 8, 168, 184, 24, BS_GROUPBOX},
    {CREATE_SQUARE, "button", "&Square", 12, 178, 37, 10, BS_RADIOBUTTON | WS_GROUP | WS_TABSTOP},
    {CREATE_ZIGZAG, "button", "&Zigzag", 49, 178, 37, 10, BS_RADIOBUTTON},
    {CREATE_TRADITIONAL1, "button", "Traditional&1", 86, 178, 52, 10, BS_RADIOBUTTON},
    {CREATE_TRADITIONAL2, "button", "Traditional&2", 138, 178, 50, 10, BS_RADIOBUTTON},
    {CREATE_TITLE_LABEL, "static", "Picture title:", 8, 200, 47, 10, SS_LEFT | WS_GROUP},
    {CREATE_TITLE, "edit", "", 57, 198, 135, 12, WS_BORDER | ES_AUTOHSCROLL | WS_GROUP | WS_TABSTOP},
    {IDOK, "button", "&Create jigsaw", 30, 218, 100, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
    {IDCANCEL, "button", "&Quit", 140, 218, 30, 14, BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP},
};

// The "Picture size" list's choices as shown, and the one chosen.
std::vector<std::string> pictureSizeItems(HWND dialog)
{
    std::vector<std::string> items;
    HWND list = GetDlgItem(dialog, CREATE_FIT_LIST);
    for (int i = 0; i < (int)SendMessageA(list, CB_GETCOUNT, 0, 0); i++) {
        char text[64] = "";
        SendMessageA(list, CB_GETLBTEXT, i, (LPARAM)text);
        items.push_back(text);
    }
    return items;
}

std::string chosenPictureSize(HWND dialog)
{
    char text[64] = "";
    GetDlgItemTextA(dialog, CREATE_FIT_LIST, text, sizeof text);
    return text;
}

// Chooses an item of the list as the player does, with its notification.
void choosePictureSizeItem(HWND dialog, const char *text)
{
    // CB_SETCURSEL sent by a program causes no CBN_SELCHANGE, so the notification is sent by hand
    // below. Without it the list would show the new item while the dialog went on with the old
    // choice.
    HWND list = GetDlgItem(dialog, CREATE_FIT_LIST);
    LRESULT item = SendMessageA(list, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)text);
    ASSERT_NE(item, CB_ERR) << text;
    SendMessageA(list, CB_SETCURSEL, item, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(CREATE_FIT_LIST, CBN_SELCHANGE), (LPARAM)list);
}

// Every control's text marks at most one key, and no two controls of a
// dialog share a key: each Alt key reaches one control.
void expectOneControlPerKey(HWND dialog)
{
    std::string keys;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char text[256] = "";
        GetWindowTextA(child, text, sizeof text);
        int marks = 0;
        for (const char *c = text; *c; c++) {
            // An ampersand at the very end of a text marks no key.
            if (*c != '&' || !c[1])
                continue;
            if (c[1] == '&') { // a shown ampersand
                c++;
                continue;
            }
            marks++;
            // Alt keys ignore case, so "&Square" and "&square" would clash. In "Traditional&1" the
            // key is the digit 1.
            char key = (char)tolower((unsigned char)c[1]);
            EXPECT_EQ(keys.find(key), std::string::npos) << "the key " << key << " of \"" << text << "\" again";
            keys += key;
        }
        EXPECT_LE(marks, 1) << text;
    }
}

TEST_F(CreateDialogTest, BothDialogsOpenAsTheirTemplatesAndANewJigsawStartsFromItsDefaults)
{
    putBitmapOnClipboard(640, 480);
    then([](HWND dialog) {
        expectDialogFrame(dialog, 200, 86);
        expectControls(dialog, create1Controls, sizeof create1Controls / sizeof *create1Controls);
        expectOneControlPerKey(dialog);
        press(dialog, IDOK);
    });
    then([](HWND dialog) {
        expectDialogFrame(dialog, 200, 238);
        expectControls(dialog, create2Controls, sizeof create2Controls / sizeof *create2Controls);
        expectOneControlPerKey(dialog);
        const JigsawStatus &js = jigsawStatus;
        EXPECT_EQ(js.magic, STATUS_MAGIC);
        EXPECT_EQ(js.endMagic, STATUS_MAGIC);
        EXPECT_EQ(js.version, STATUS_VERSION);
        EXPECT_EQ(js.audioFeedback, 1);
        EXPECT_EQ(js.colourScheme, 0);
        EXPECT_EQ(textOf(dialog, CREATE_PICTURE_SIZE), "Image: 640 x 480");
        // 640 / 40 and 480 / 40 divide evenly into 16 columns and 12 rows, so the piece has
        // exactly the size asked for.
        EXPECT_EQ(textOf(dialog, CREATE_PIECE_SIZE), "Piece: 40 x 40");
        EXPECT_EQ(textOf(dialog, CREATE_GRID), "16 x 12 = 192 pieces");
        int low = 0, high = 0;
        GetScrollRange(GetDlgItem(dialog, CREATE_SLIDER), SB_CTL, &low, &high);
        EXPECT_EQ(low, 25);
        EXPECT_EQ(high, 75);
        EXPECT_EQ(thumbOf(dialog), 40);
        for (int id : {CREATE_RANDOMISE, CREATE_HELP_PICTURE, CREATE_RESET})
            EXPECT_EQ(IsDlgButtonChecked(dialog, id), BST_CHECKED) << id;
        // Relies on the four shape buttons having consecutive ids, from CREATE_SQUARE to
        // CREATE_TRADITIONAL2.
        for (int id = CREATE_SQUARE; id <= CREATE_TRADITIONAL2; id++)
            EXPECT_EQ(IsDlgButtonChecked(dialog, id), id == CREATE_TRADITIONAL2 ? BST_CHECKED : BST_UNCHECKED) << id;
        EXPECT_EQ(textOf(dialog, CREATE_TITLE), "");
        // A picture within the board keeps its size by default.
        EXPECT_EQ(pictureSizeItems(dialog), (std::vector<std::string>{"Fit the board", "As copied"}));
        EXPECT_EQ(chosenPictureSize(dialog), "As copied");
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK));
        press(dialog, IDCANCEL);
    });
    // Returns only after both dialogs have closed, so the scripts queued above have run by now and
    // the checks below see the final state.
    EXPECT_FALSE(newJigsaw());
    // Quitting the second dialog lets the captured picture go too.
    EXPECT_EQ(pictureHandle, nullptr);
    EXPECT_EQ(dataFileName, nullptr);
    EXPECT_TRUE(seenBoxes().empty());
}

// The label before the title is read on one line in the font it really
// gets (the system font of a dialog that names none), with room for one more
// character, and the title's field starts after it.
TEST_F(CreateDialogTest, ThePictureTitleLabelFitsItsTextOnOneLineWithAMargin)
{
    putBitmapOnClipboard(640, 480);
    then([](HWND dialog) { press(dialog, IDOK); });
    then([](HWND dialog) {
        HWND label = GetDlgItem(dialog, CREATE_TITLE_LABEL);
        ASSERT_NE(label, nullptr);
        HFONT font = (HFONT)SendMessageA(label, WM_GETFONT, 0, 0);
        HDC dc = GetDC(label);
        // WM_GETFONT answers null for a control that uses the system font, so that font is then
        // selected by hand for measuring.
        HGDIOBJ old = SelectObject(dc, font ? (HGDIOBJ)font : GetStockObject(SYSTEM_FONT));
        const char text[] = "Picture title:";
        SIZE extent = {};
        TEXTMETRICA metrics = {};
        EXPECT_TRUE(GetTextExtentPoint32A(dc, text, (int)strlen(text), &extent));
        EXPECT_TRUE(GetTextMetricsA(dc, &metrics));
        SelectObject(dc, old);
        ReleaseDC(label, dc);
        RECT client, field, shown;
        GetClientRect(label, &client);
        // One average character of spare width is demanded, so a text that just fits fails here.
        EXPECT_GE(client.right, extent.cx + metrics.tmAveCharWidth) << "the text takes " << extent.cx << " pixels";
        EXPECT_GE(client.bottom, extent.cy);
        GetWindowRect(label, &shown);
        GetWindowRect(GetDlgItem(dialog, CREATE_TITLE), &field);
        EXPECT_GT(field.left, shown.right);
        press(dialog, IDCANCEL);
    });
    EXPECT_FALSE(newJigsaw());
}

TEST_F(CreateDialogTest, ContinueTakesPicturesWithSidesFrom50To16384AndOtherwiseWarnsWithTheDialogOpen)
{
    // A width of 3751 is one over the side up to which a picture is kept whole. It becomes 3750,
    // and 60 * 3750 / 3751 = 59.98 becomes 59. Rows with a message leave the taken sides out,
    // since a second picture of 100 x 80 follows there.
    struct Case {
        int width, height; // 0: an empty clipboard
        const char *message; // null: the picture is taken
        int takenWidth, takenHeight; // a picture over 3750 is taken reduced
    } cases[] = {
        {50, 50, nullptr, 50, 50},
        {3750, 3750, nullptr, 3750, 3750},
        {49, 60, "Image is too small (minimum side length is 50 pixels)"},
        {60, 49, "Image is too small (minimum side length is 50 pixels)"},
        {3751, 60, nullptr, 3750, 59},
        {16385, 60, "Image is too large (maximum side length is 16384 pixels)"},
        {60, 16385, "Image is too large (maximum side length is 16384 pixels)"},
        {0, 0, "No image found in clipboard"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        clearBoxes();
        if (c.width)
            putBitmapOnClipboard(c.width, c.height);
        else
            emptyClipboard();
        then([&c](HWND dialog) {
            press(dialog, IDOK);
            if (!c.message)
                return;
            // Stops the script if the number of boxes is wrong, because the next line reads the
            // first of them.
            ASSERT_EQ(seenBoxes().size(), 1u);
            const SeenBox &box = seenBoxes()[0];
            EXPECT_EQ(box.text, c.message);
            EXPECT_EQ(box.caption, "Error");
            EXPECT_EQ(box.icon, ICON_WARNING);
            EXPECT_EQ(box.owner, dialog);
            EXPECT_TRUE(IsWindowVisible(dialog));
            // Another picture and Continue again: now it is taken.
            putBitmapOnClipboard(100, 80);
            press(dialog, IDOK);
            // Still one box: the second press gave no further warning.
            EXPECT_EQ(seenBoxes().size(), 1u);
        });
        // The second dialog opens in all cases: directly for a picture that is taken, and after
        // the replacement of 100 x 80 for one that was refused.
        then([&c](HWND dialog) {
            char wanted[64];
            wsprintfA(wanted, "Image: %d x %d", c.message ? 100 : c.takenWidth, c.message ? 80 : c.takenHeight);
            EXPECT_EQ(textOf(dialog, CREATE_PICTURE_SIZE), wanted);
            EXPECT_NE(pictureHandle, nullptr);
            press(dialog, IDCANCEL);
        });
        EXPECT_FALSE(newJigsaw());
        EXPECT_EQ(pictureHandle, nullptr);
    }
}

TEST_F(CreateDialogTest, QuitInTheFirstDialogEndsWithNothingTaken)
{
    putBitmapOnClipboard(200, 100);
    then([](HWND dialog) { press(dialog, IDCANCEL); });
    EXPECT_FALSE(newJigsaw());
    EXPECT_EQ(pictureHandle, nullptr);
    // Quitting the first dialog must come before any defaults are written, so the status still has
    // no magic number.
    EXPECT_EQ(jigsawStatus.magic, 0u);
    EXPECT_TRUE(seenBoxes().empty());
}

// One move of the slider: a scroll code sent by the scroll bar or a key
// pressed on it, and what the dialog shows afterwards.
struct SliderStep {
    int code;     // scroll code, or -1 for a key
    int value;    // thumb position for codes 4 and 5, the key for -1
    int size;     // pieceSize afterwards, and where the thumb stands
    const char *piece;
    const char *grid;
};

// The steps build on each other: a line or page step starts from the size the step before left
// behind.
void runSliderSteps(HWND dialog, const SliderStep *steps, int count)
{
    HWND slider = GetDlgItem(dialog, CREATE_SLIDER);
    for (int i = 0; i < count; i++) {
        const SliderStep &s = steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i << ": code " << s.code << ", value " << s.value);
        if (s.code >= 0) {
            // Sent to the dialog as the scroll bar itself would notify it: the code in the low
            // word, the position in the high word and the control's handle in lParam.
            SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(s.code, s.value), (LPARAM)slider);
        } else {
            SetFocus(slider);
            // The key goes to the scroll bar, which turns it into a scroll message to its parent.
            // This covers the path from the control to the dialog, unlike the messages sent
            // directly above.
            SendMessageA(slider, WM_KEYDOWN, s.value, 0);
            SendMessageA(slider, WM_KEYUP, s.value, 0);
        }
        EXPECT_EQ(jigsawStatus.pieceSize, s.size);
        // The thumb must show the size used, not the one asked for: a request for 100 leaves it at
        // 75.
        EXPECT_EQ(thumbOf(dialog), s.size);
        EXPECT_EQ(textOf(dialog, CREATE_PIECE_SIZE), s.piece);
        EXPECT_EQ(textOf(dialog, CREATE_GRID), s.grid);
    }
}

TEST_F(CreateDialogTest, EveryScrollCodeAndKeyOfTheSliderAsksForItsSizeAndTheThumbShowsTheSizeUsed)
{
    // Both divisions drop the fraction. At 41, 640 / 41 gives 15 columns and 480 / 41 gives 11
    // rows, and the piece is then 640 / 15 = 42 by 480 / 11 = 43. A line step is 1, a page step
    // 10, and the result stays within 25 to 75.
    const SliderStep steps[] = {
        {SB_LINEDOWN, 0, 41, "Piece: 42 x 43", "15 x 11 = 165 pieces"},
        {SB_LINEUP, 0, 40, "Piece: 40 x 40", "16 x 12 = 192 pieces"},
        {SB_PAGEDOWN, 0, 50, "Piece: 53 x 53", "12 x 9 = 108 pieces"},
        {SB_PAGEUP, 0, 40, "Piece: 40 x 40", "16 x 12 = 192 pieces"},
        {SB_THUMBPOSITION, 30, 30, "Piece: 30 x 30", "21 x 16 = 336 pieces"},
        // Page up from 30 asks for 20, which is raised to 25.
        {SB_PAGEUP, 0, 25, "Piece: 25 x 25", "25 x 19 = 475 pieces"},
        {SB_LINEUP, 0, 25, "Piece: 25 x 25", "25 x 19 = 475 pieces"},
        {SB_THUMBTRACK, 60, 60, "Piece: 64 x 60", "10 x 8 = 80 pieces"},
        {SB_TOP, 0, 25, "Piece: 25 x 25", "25 x 19 = 475 pieces"},
        {SB_BOTTOM, 0, 75, "Piece: 80 x 80", "8 x 6 = 48 pieces"},
        {SB_LINEDOWN, 0, 75, "Piece: 80 x 80", "8 x 6 = 48 pieces"},
        {SB_ENDSCROLL, 0, 75, "Piece: 80 x 80", "8 x 6 = 48 pieces"},
        {SB_THUMBPOSITION, 100, 75, "Piece: 80 x 80", "8 x 6 = 48 pieces"},
        // The scroll bar's own keys.
        {-1, VK_HOME, 25, "Piece: 25 x 25", "25 x 19 = 475 pieces"},
        {-1, VK_DOWN, 26, "Piece: 26 x 26", "24 x 18 = 432 pieces"},
        {-1, VK_NEXT, 36, "Piece: 37 x 36", "17 x 13 = 221 pieces"},
        {-1, VK_PRIOR, 26, "Piece: 26 x 26", "24 x 18 = 432 pieces"},
        {-1, VK_UP, 25, "Piece: 25 x 25", "25 x 19 = 475 pieces"},
        {-1, VK_END, 75, "Piece: 80 x 80", "8 x 6 = 48 pieces"},
    };
    putBitmapOnClipboard(640, 480);
    then([](HWND dialog) { press(dialog, IDOK); });
    then([&steps](HWND dialog) {
        runSliderSteps(dialog, steps, sizeof steps / sizeof *steps);
        press(dialog, IDCANCEL);
    });
    EXPECT_FALSE(newJigsaw());
}

TEST_F(CreateDialogTest, ANarrowPictureHalvesThePieceSizeAndTheThumbShowsIt)
{
    putBitmapOnClipboard(60, 3750);
    then([](HWND dialog) { press(dialog, IDOK); });
    then([](HWND dialog) {
        // The board's fit would make it 50 pixels wide; as copied it is 60.
        choosePictureSizeItem(dialog, "As copied");
        SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 40), (LPARAM)GetDlgItem(dialog, CREATE_SLIDER));
        // A size of 40 fits only once into a width of 60 and would leave a single column. Half the
        // width, 30, is expected instead, which gives 2 columns and 3750 / 30 = 125 rows.
        EXPECT_EQ(jigsawStatus.pieceSize, 30);
        EXPECT_EQ(thumbOf(dialog), 30);
        EXPECT_EQ(textOf(dialog, CREATE_PIECE_SIZE), "Piece: 30 x 30");
        EXPECT_EQ(textOf(dialog, CREATE_GRID), "2 x 125 = 250 pieces");
        // The bottom of the slider also ends at 30, since a larger size would again leave one
        // column. At 25 there are still 2 columns of 30 pixels, but 3750 / 25 = 150 rows.
        const SliderStep steps[] = {
            {SB_BOTTOM, 0, 30, "Piece: 30 x 30", "2 x 125 = 250 pieces"},
            {SB_TOP, 0, 25, "Piece: 30 x 25", "2 x 150 = 300 pieces"},
            {SB_THUMBPOSITION, 40, 30, "Piece: 30 x 30", "2 x 125 = 250 pieces"},
        };
        runSliderSteps(dialog, steps, sizeof steps / sizeof *steps);
        press(dialog, IDCANCEL);
    });
    EXPECT_FALSE(newJigsaw());
}

TEST_F(CreateDialogTest, ASizeStepThatKeepsTheGridMovesTheThumbAloneAndAShapeRedrawsTheSampleAlone)
{
    putBitmapOnClipboard(1024, 768);
    then([](HWND dialog) { press(dialog, IDOK); });
    then([](HWND dialog) {
        choosePictureSizeItem(dialog, "As copied");
        HWND slider = GetDlgItem(dialog, CREATE_SLIDER);
        // At 41 and at 42 the picture of 1024 x 768 is cut into 24 x 18 pieces, so the step
        // between them changes nothing but the thumb. At 43 it becomes 23 x 17.
        SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 41), (LPARAM)slider);
        EXPECT_EQ(textOf(dialog, CREATE_GRID), "24 x 18 = 432 pieces");
        std::string piece = textOf(dialog, CREATE_PIECE_SIZE);

        markSamplePane(dialog);
        SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), (LPARAM)slider);
        EXPECT_EQ(jigsawStatus.pieceSize, 42);
        EXPECT_EQ(thumbOf(dialog), 42);
        EXPECT_EQ(textOf(dialog, CREATE_PIECE_SIZE), piece);
        EXPECT_EQ(textOf(dialog, CREATE_GRID), "24 x 18 = 432 pieces");
        EXPECT_TRUE(samplePaneMarked(dialog)) << "the sample was drawn again for an unchanged grid";

        SendMessageA(dialog, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), (LPARAM)slider);
        EXPECT_EQ(textOf(dialog, CREATE_PIECE_SIZE), "Piece: 44 x 45");
        EXPECT_EQ(textOf(dialog, CREATE_GRID), "23 x 17 = 391 pieces");
        EXPECT_FALSE(samplePaneMarked(dialog)) << "a new grid shows a new sample";

        // The order makes every press a real change: the dialog starts with CREATE_TRADITIONAL2,
        // and that shape comes up again only after the three others.
        for (int id : {CREATE_SQUARE, CREATE_TRADITIONAL1, CREATE_ZIGZAG, CREATE_TRADITIONAL2}) {
            SCOPED_TRACE(id);
            markSamplePane(dialog);
            // A false text is put in on purpose. If it is still there after the press, the shape
            // change did not write the grid line again.
            SetDlgItemTextA(dialog, CREATE_GRID, "kept");
            press(dialog, id);
            // The shape's number is the button's distance from CREATE_SQUARE, so ids and shape
            // values must keep the same order.
            EXPECT_EQ(jigsawStatus.pieceShape, id - CREATE_SQUARE);
            for (int other = CREATE_SQUARE; other <= CREATE_TRADITIONAL2; other++)
                EXPECT_EQ(IsDlgButtonChecked(dialog, other), other == id ? BST_CHECKED : BST_UNCHECKED) << other;
            EXPECT_FALSE(samplePaneMarked(dialog));
            EXPECT_EQ(textOf(dialog, CREATE_GRID), "kept");
            EXPECT_EQ(jigsawStatus.pieceCount, 391);
        }
        press(dialog, IDCANCEL);
    });
    EXPECT_FALSE(newJigsaw());
}

TEST_F(CreateDialogTest, TheOptionBoxesTurnTheirSettingsOverAndShowThem)
{
    struct Case {
        int id;
        int32_t JigsawStatus::*member;
    } cases[] = {
        {CREATE_RANDOMISE, &JigsawStatus::randomOrientation},
        {CREATE_HELP_PICTURE, &JigsawStatus::allowHelpPicture},
        {CREATE_RESET, &JigsawStatus::allowReset},
    };
    putBitmapOnClipboard(300, 250);
    then([](HWND dialog) { press(dialog, IDOK); });
    then([&cases](HWND dialog) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.id);
            // The options start switched on, so the first press turns one off. Three presses show
            // both directions and end at 0, which the checks after the dialog rely on.
            for (int expected : {0, 1, 0}) {
                press(dialog, c.id);
                EXPECT_EQ(jigsawStatus.*c.member, expected);
                EXPECT_EQ(IsDlgButtonChecked(dialog, c.id), expected ? BST_CHECKED : BST_UNCHECKED);
            }
        }
        press(dialog, IDCANCEL);
    });
    EXPECT_FALSE(newJigsaw());
    EXPECT_EQ(jigsawStatus.randomOrientation, 0);
    EXPECT_EQ(jigsawStatus.allowHelpPicture, 0);
    EXPECT_EQ(jigsawStatus.allowReset, 0);
}

// Types one character at a time because an edit control applies its length limit to typed input;
// setting the whole text at once would go past that limit.
void typeInto(HWND dialog, int id, const std::string &text)
{
    HWND edit = GetDlgItem(dialog, id);
    SetFocus(edit);
    // The cast keeps characters above 127 from becoming negative and being widened into a wrong
    // key code.
    for (char c : text)
        SendMessageA(edit, WM_CHAR, (WPARAM)(unsigned char)c, 0);
}

TEST_F(CreateDialogTest, CreateStoresTheTitleOfAtMost79CharactersAndWritesTheJigsaw)
{
    std::string long79;
    for (int i = 0; i < 79; i++)
        long79 += (char)('A' + i % 26);
    struct Case {
        std::string typed, stored;
    } cases[] = {
        {"", ""},
        {"Harbour at dawn", "Harbour at dawn"},
        {long79, long79},
        {long79 + "overflow", long79},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        putBitmapOnClipboard(300, 250);
        then([](HWND dialog) { press(dialog, IDOK); });
        then([&c](HWND dialog) {
            typeInto(dialog, CREATE_TITLE, c.typed);
            // The surplus characters are already refused while typing, before Create is pressed.
            EXPECT_EQ(textOf(dialog, CREATE_TITLE), c.stored);
            press(dialog, IDOK);
        });
        ASSERT_TRUE(newJigsaw());
        EXPECT_TRUE(seenBoxes().empty());
        EXPECT_STREQ(dataFileName, "JIGSAW.ZKV");
        // Every block has gone: the jigsaw is in the file alone.
        EXPECT_EQ(pictureHandle, nullptr);
        EXPECT_EQ(pieceTableHandle, nullptr);
        EXPECT_EQ(trayTableHandle, nullptr);
        // Cleared so that the values compared below can only come from the file.
        memset(&jigsawStatus, 0, sizeof jigsawStatus);
        ASSERT_EQ(loadJigsaw("JIGSAW.ZKV"), MSG_NONE);
        EXPECT_EQ(std::string(jigsawStatus.title), c.stored);
        EXPECT_EQ(jigsawStatus.pieceCount, 42); // 300 x 250 at 40: 7 x 6
        EXPECT_EQ(jigsawStatus.pieceShape, SHAPE_TRADITIONAL2);
        // All pieces of a newly cut jigsaw lie in the first tray.
        EXPECT_EQ(jigsawStatus.piecesInTray[0], 42);
        freeJigsawBlocks(true);
        memset(&jigsawStatus, 0, sizeof jigsawStatus);
        dataFileName = nullptr;
    }
}

TEST_F(CreateDialogTest, AnUnwritableDataFileWarnsWithTheDialogOpenAndCreateCanBePressedAgain)
{
    struct Case {
        bool retry; // true: make the file writable and press Create again; false: Quit
    } cases[] = {{false}, {true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.retry ? "then Create again" : "then Quit");
        clearBoxes();
        // A directory of that name cannot become the data file.
        ASSERT_TRUE(CreateDirectoryA("JIGSAW.ZKV", nullptr));
        putBitmapOnClipboard(300, 250);
        then([](HWND dialog) { press(dialog, IDOK); });
        then([&c](HWND dialog) {
            // Another name is set while the dialog is open. Create must still write JIGSAW.ZKV for
            // a new jigsaw, and after the failure no data file may be in use, not even this one.
            dataFileName = "OLD.ZKV";
            press(dialog, IDOK);
            ASSERT_EQ(seenBoxes().size(), 1u);
            EXPECT_EQ(seenBoxes()[0].text, "Error saving jigsaw data to file JIGSAW.ZKV");
            EXPECT_EQ(seenBoxes()[0].owner, dialog);
            EXPECT_TRUE(IsWindowVisible(dialog));
            EXPECT_EQ(dataFileName, nullptr);
            // The new tables went, the picture stayed.
            EXPECT_EQ(pieceTableHandle, nullptr);
            EXPECT_EQ(trayTableHandle, nullptr);
            EXPECT_NE(pictureHandle, nullptr);
            if (!c.retry) {
                press(dialog, IDCANCEL);
                return;
            }
            // With the directory gone, the second press in the same dialog has to build the tables
            // anew and save.
            RemoveDirectoryA("JIGSAW.ZKV");
            press(dialog, IDOK);
            EXPECT_EQ(seenBoxes().size(), 1u);
        });
        EXPECT_EQ(newJigsaw(), c.retry);
        EXPECT_EQ(pictureHandle, nullptr);
        EXPECT_EQ(pieceTableHandle, nullptr);
        if (c.retry) {
            EXPECT_STREQ(dataFileName, "JIGSAW.ZKV");
            // Also fails if the file is missing, because INVALID_FILE_ATTRIBUTES has all bits set,
            // the directory bit among them.
            EXPECT_EQ(GetFileAttributesA("JIGSAW.ZKV") & FILE_ATTRIBUTE_DIRECTORY, 0u);
        } else {
            EXPECT_EQ(dataFileName, nullptr);
            // Removed here because the next case creates a directory of the same name and stops if
            // it cannot.
            RemoveDirectoryA("JIGSAW.ZKV");
        }
        DeleteFileA("JIGSAW.ZKV");
    }
}

TEST_F(CreateDialogTest, AfterAResetTheDialogOpensWithTheAbandonedJigsawsSettingsAndKeepsThePictureOnQuit)
{
    putBitmapOnClipboard(640, 480);
    ASSERT_EQ(capturePicture(50, 3750), MSG_NONE);
    JigsawStatus &js = jigsawStatus;
    // The status is filled by hand without setNewJigsawDefaults, so the dialog has to show these
    // values. A size of 50 cuts 640 x 480 into 12 x 9.
    js.pieceSize = 50;
    js.pieceShape = SHAPE_ZIGZAG;
    js.randomOrientation = 0;
    js.allowHelpPicture = 0;
    js.allowReset = 1;
    // A title of all 79 characters, as a file holds it.
    memset(js.title, 'x', TITLE_LENGTH - 1);
    js.title[TITLE_LENGTH - 1] = 0;
    then([](HWND dialog) {
        EXPECT_EQ(thumbOf(dialog), 50);
        EXPECT_EQ(textOf(dialog, CREATE_GRID), "12 x 9 = 108 pieces");
        EXPECT_EQ(IsDlgButtonChecked(dialog, CREATE_RANDOMISE), BST_UNCHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, CREATE_HELP_PICTURE), BST_UNCHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, CREATE_RESET), BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, CREATE_ZIGZAG), BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, CREATE_TRADITIONAL2), BST_UNCHECKED);
        EXPECT_EQ(textOf(dialog, CREATE_TITLE), std::string(79, 'x'));
        press(dialog, IDCANCEL);
    });
    // Opens the second dialog alone, so a single script is queued. Quitting keeps the picture
    // here, while quitting newJigsaw frees it.
    EXPECT_FALSE(showCreateDialog());
    EXPECT_NE(pictureHandle, nullptr);
    EXPECT_EQ(js.pieceShape, SHAPE_ZIGZAG);
}

// A reset cuts the picture anew into the data file in use: JIGSAW.ZKV beside
// it keeps another jigsaw untouched, and a failed save names the file in use.
TEST_F(CreateDialogTest, TheResetDialogCutsThePictureAnewIntoTheDataFileInUse)
{
    // These bytes are no real jigsaw. They are never loaded, only compared afterwards to show that
    // the file was not written.
    Bytes other = {'A', 'n', 'o', 't', 'h', 'e', 'r'};
    writeWholeFile("JIGSAW.ZKV", other);
    const char *inUse = "OTHER.ZKV";
    // Blocked: a directory of that name makes the first Create fail.
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "the first save fails" : "saved at once");
        clearBoxes();
        if (blocked) {
            ASSERT_TRUE(CreateDirectoryA(inUse, nullptr));
        }
        putBitmapOnClipboard(300, 250);
        ASSERT_EQ(capturePicture(50, 3750), MSG_NONE);
        // The defaults have to be set first, as they would overwrite the size and title given
        // below.
        setNewJigsawDefaults();
        // 300 / 25 = 12 columns and 250 / 25 = 10 rows give the 120 pieces expected from the file.
        jigsawStatus.pieceSize = 25;
        strcpy(jigsawStatus.title, "Kept");
        dataFileName = inUse;
        then([=](HWND dialog) {
            press(dialog, CREATE_SQUARE);
            press(dialog, IDOK);
            if (!blocked)
                return;
            ASSERT_EQ(seenBoxes().size(), 1u);
            EXPECT_EQ(seenBoxes()[0].text, std::string("Error saving jigsaw data to file ") + inUse);
            RemoveDirectoryA(inUse);
            press(dialog, IDOK);
        });
        ASSERT_TRUE(showCreateDialog());
        EXPECT_STREQ(dataFileName, inUse);
        EXPECT_EQ(pictureHandle, nullptr);
        EXPECT_TRUE(readWholeFile("JIGSAW.ZKV") == other) << "another jigsaw's file was written";
        // A backup of JIGSAW.ZKV would show that a save had gone to it, so none may exist.
        EXPECT_EQ(GetFileAttributesA("JIGSAW.ZKV.BAK"), INVALID_FILE_ATTRIBUTES);
        memset(&jigsawStatus, 0, sizeof jigsawStatus);
        ASSERT_EQ(loadJigsaw(inUse), MSG_NONE);
        EXPECT_STREQ(jigsawStatus.title, "Kept");
        EXPECT_EQ(jigsawStatus.pieceShape, SHAPE_SQUARE);
        EXPECT_EQ(jigsawStatus.pieceCount, 120); // 12 x 10
        freeJigsawBlocks(true);
        // TearDown removes only files named after JIGSAW.ZKV. This one and its backup go here,
        // which also frees the name for the directory of the second round.
        DeleteFileA(inUse);
        DeleteFileA((std::string(inUse) + ".BAK").c_str());
    }
}

// A jigsaw cut with no data file in use (the reset of one made at the start
// had JIGSAW.ZKV) goes to JIGSAW.ZKV.
TEST_F(CreateDialogTest, TheResetDialogWithNoFileInUseCutsIntoJigsawZkv)
{
    putBitmapOnClipboard(300, 250);
    ASSERT_EQ(capturePicture(50, 3750), MSG_NONE);
    setNewJigsawDefaults();
    then([](HWND dialog) { press(dialog, IDOK); });
    ASSERT_TRUE(showCreateDialog());
    EXPECT_STREQ(dataFileName, "JIGSAW.ZKV");
    memset(&jigsawStatus, 0, sizeof jigsawStatus);
    ASSERT_EQ(loadJigsaw("JIGSAW.ZKV"), MSG_NONE);
    freeJigsawBlocks(true);
}

// The client area of the board on the test display (1280 x 1024), to which
// the dialog fits pictures.
void expectTestBoard()
{
    // The tests that call this expect figures worked out from a board of 743 x 980. On another
    // display size this fails first and explains the failures that follow.
    int width = 0, height = 0;
    pictureClientOnScreen(&width, &height);
    ASSERT_EQ(width, 743);
    ASSERT_EQ(height, 980);
}

// The grid line's text, broken into lines as the control breaks it in the
// font it really gets, shows whole within the control.
void expectWholeGridText(HWND dialog)
{
    HWND grid = GetDlgItem(dialog, CREATE_GRID);
    std::string text = textOf(dialog, CREATE_GRID);
    HFONT font = (HFONT)SendMessageA(grid, WM_GETFONT, 0, 0);
    HDC dc = GetDC(grid);
    HGDIOBJ old = SelectObject(dc, font ? (HGDIOBJ)font : GetStockObject(SYSTEM_FONT));
    RECT client, needed;
    GetClientRect(grid, &client);
    // DT_CALCRECT breaks the lines at the width passed in and makes the rectangle taller as
    // needed, without drawing. Only a single word wider than the control can push the right edge
    // out, and both cases are checked below.
    needed = client;
    DrawTextA(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(grid, dc);
    EXPECT_LE(needed.right, client.right) << text;
    EXPECT_LE(needed.bottom, client.bottom) << text;
}

TEST_F(CreateDialogTest, APictureLargerThanTheBoardIsFittedToItByDefaultAndCutAsChosen)
{
    expectTestBoard();
    for (bool fitted : {true, false}) {
        SCOPED_TRACE(fitted ? "fitted" : "as copied");
        putBitmapOnClipboard(1500, 1000);
        then([](HWND dialog) { press(dialog, IDOK); });
        then([fitted](HWND dialog) {
            HWND list = GetDlgItem(dialog, CREATE_FIT_LIST);
            char name[32] = "";
            GetClassNameA(list, name, sizeof name);
            EXPECT_STRCASEEQ(name, "combobox");
            EXPECT_EQ((DWORD)GetWindowLongA(list, GWL_STYLE) & (CBS_DROPDOWNLIST | WS_TABSTOP),
                      (DWORD)(CBS_DROPDOWNLIST | WS_TABSTOP));
            // Under the piece-size frame, and in the tab order between the slider and the first check box.
            RECT frame, shown;
            GetWindowRect(GetDlgItem(dialog, CREATE_FRAME), &frame);
            GetWindowRect(list, &shown);
            EXPECT_GT(shown.top, frame.bottom);
            EXPECT_EQ(GetNextDlgTabItem(dialog, GetDlgItem(dialog, CREATE_SLIDER), FALSE), list);
            EXPECT_EQ(GetNextDlgTabItem(dialog, list, FALSE), GetDlgItem(dialog, CREATE_RANDOMISE));

            EXPECT_EQ(textOf(dialog, CREATE_PICTURE_SIZE), "Image: 1500 x 1000");
            EXPECT_EQ(pictureSizeItems(dialog), (std::vector<std::string>{"Fit the board", "As copied"}));
            EXPECT_EQ(chosenPictureSize(dialog), "Fit the board");
            // The width limits the fit: 743 * 1000 / 1500 = 495. At size 40 that gives 743 / 40 =
            // 18 columns and 495 / 40 = 12 rows, and pieces of 743 / 18 = 41 pixels.
            EXPECT_EQ(textOf(dialog, CREATE_GRID), "18 x 12 = 216 pieces, picture 743 x 495");
            EXPECT_EQ(textOf(dialog, CREATE_PIECE_SIZE), "Piece: 41 x 41");
            expectWholeGridText(dialog);
            // Both panes are marked before the choice, since the picture pane has to be drawn
            // again along with the sample piece.
            markSamplePane(dialog);
            markSamplePane(dialog, CREATE_PICTURE_PANE);
            choosePictureSizeItem(dialog, "As copied");
            EXPECT_EQ(textOf(dialog, CREATE_GRID), "37 x 25 = 925 pieces");
            EXPECT_EQ(textOf(dialog, CREATE_PIECE_SIZE), "Piece: 40 x 40");
            EXPECT_FALSE(samplePaneMarked(dialog)) << "the sample piece follows the choice";
            EXPECT_FALSE(samplePaneMarked(dialog, CREATE_PICTURE_PANE)) << "the picture pane is drawn again";
            if (fitted)
                choosePictureSizeItem(dialog, "Fit the board");
            press(dialog, IDOK);
        });
        ASSERT_TRUE(newJigsaw());
        EXPECT_EQ(pictureHandle, nullptr);
        memset(&jigsawStatus, 0, sizeof jigsawStatus);
        ASSERT_EQ(loadJigsaw("JIGSAW.ZKV"), MSG_NONE);
        // The file holds the picture in the size it was cut in, so choosing the board's fit stores
        // the reduced pixels and not the captured ones.
        EXPECT_EQ(jigsawStatus.pictureWidth, fitted ? 743 : 1500);
        EXPECT_EQ(jigsawStatus.pictureHeight, fitted ? 495 : 1000);
        EXPECT_EQ(jigsawStatus.pieceCount, fitted ? 216 : 925);
        freeJigsawBlocks(true);
    }
    EXPECT_TRUE(seenBoxes().empty());
}

TEST_F(CreateDialogTest, APictureTheCaptureReducedIsOfferedFittedToTheBoardAlone)
{
    expectTestBoard();
    putBitmapOnClipboard(3800, 100);
    then([](HWND dialog) { press(dialog, IDOK); });
    then([](HWND dialog) {
        // The capture reduces 3800 to 3750 and 100 * 3750 / 3800 = 98.7 to 98. The size that was
        // copied is no longer in memory, which is why "As copied" is missing from the list.
        EXPECT_EQ(textOf(dialog, CREATE_PICTURE_SIZE), "Image: 3750 x 98");
        EXPECT_EQ(pictureSizeItems(dialog), (std::vector<std::string>{"Fit the board"}));
        EXPECT_EQ(chosenPictureSize(dialog), "Fit the board");
        // 743 x 19 in proportion; no side is cut below 50.
        EXPECT_EQ(textOf(dialog, CREATE_GRID), "29 x 2 = 58 pieces, picture 743 x 50");
        press(dialog, IDCANCEL);
    });
    EXPECT_FALSE(newJigsaw());
    EXPECT_EQ(pictureHandle, nullptr);
}

TEST_F(CreateDialogTest, AResetOffersTheSameChoiceOnThePictureInMemory)
{
    expectTestBoard();
    struct Case {
        int width, height;
        // The item expected to be chosen when the dialog opens. 743 is exactly the board's width,
        // so the second picture still fits and keeps its size.
        const char *chosen;
    } cases[] = {{1000, 800, "Fit the board"}, {743, 557, "As copied"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        putBitmapOnClipboard(c.width, c.height);
        ASSERT_EQ(capturePicture(50, 3750), MSG_NONE);
        setNewJigsawDefaults();
        then([&c](HWND dialog) {
            EXPECT_EQ(pictureSizeItems(dialog), (std::vector<std::string>{"Fit the board", "As copied"}));
            EXPECT_EQ(chosenPictureSize(dialog), c.chosen);
            press(dialog, IDOK);
        });
        ASSERT_TRUE(showCreateDialog());
        memset(&jigsawStatus, 0, sizeof jigsawStatus);
        ASSERT_EQ(loadJigsaw("JIGSAW.ZKV"), MSG_NONE);
        // The larger one is cut fitted; the one that fits, as it is: it never grows.
        EXPECT_EQ(jigsawStatus.pictureWidth, 743);
        // For the larger picture 743 * 800 / 1000 = 594.4 becomes 594.
        EXPECT_EQ(jigsawStatus.pictureHeight, c.width == 1000 ? 594 : 557);
        freeJigsawBlocks(true);
    }
}

} // namespace
