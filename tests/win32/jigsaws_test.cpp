// jigsaws_test.cpp: New jigsaw and Open jigsaw with the standard file dialogs and the create dialogs answered by a hook, CREATE1's picture file, and dropped files
#include <gtest/gtest.h>

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>
#include <string.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/jigsaws_win32.h"
#include "app/menus_win32.h"
#include "app/shell.h"
#include "imaging/picture.h"
#include "messages/feedback_win32.h"
#include "messages/save_report.h"
#include "model/datafile.h"
#include "resources/resource.h"
#include "tests/shared/jigsaw_files.h"
#include "tests/win32/harness.h"
#include "tests/win32/imaging_fixture.h"
#include "winbase/status_win32.h"

namespace {

const char NEW_TITLE[] = "New jigsaw";
const char OPEN_TITLE[] = "Open jigsaw";
const char PICTURE_TITLE[] = "Picture for a new jigsaw";
const char CREATE_CAPTION[] = "ZKV: Create new jigsaw";

// The standard dialogs' own controls: the file types and the file name.
const int FILE_TYPES = 0x470;   // cmb1
const int NAME_COMBO = 0x47c;   // cmb13, the explorer-style dialog's
const int NAME_EDIT = 0x480;    // edt1, the older one's

std::string captionOf(HWND window)
{
    char caption[128] = "";
    GetWindowTextA(window, caption, sizeof caption);
    return caption;
}

bool isFileDialogTitle(const std::string &caption)
{
    return caption == NEW_TITLE || caption == OPEN_TITLE || caption == PICTURE_TITLE;
}

// A dialog as the hook saw it: a file dialog (its title, the name it
// suggested, its file types and owner) or a create dialog.
struct SeenDialog {
    HWND window;
    std::string caption;
    std::string suggested;
    std::vector<std::string> types;
    HWND owner;
};

typedef std::function<void(HWND)> Script;
std::deque<Script> scripts;
std::vector<SeenDialog> dialogs;
std::vector<HWND> knownDialogs;
std::vector<HWND> startingDialogs;
HHOOK dialogHook;

HWND nameControl(HWND dialog)
{
    HWND control = GetDlgItem(dialog, NAME_COMBO);
    return control ? control : GetDlgItem(dialog, NAME_EDIT);
}

std::string textOf(HWND window)
{
    char text[MAX_PATH] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

void CALLBACK runScripts(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    std::vector<HWND> starting;
    starting.swap(startingDialogs);
    for (HWND dialog : starting) {
        if (!IsWindow(dialog))
            continue;
        SeenDialog seen = {dialog, captionOf(dialog), "", {}, GetWindow(dialog, GW_OWNER)};
        if (HWND name = nameControl(dialog))
            seen.suggested = textOf(name);
        HWND types = GetDlgItem(dialog, FILE_TYPES);
        for (int i = 0; types && i < (int)SendMessageA(types, CB_GETCOUNT, 0, 0); i++) {
            char type[256] = "";
            SendMessageA(types, CB_GETLBTEXT, i, (LPARAM)type);
            seen.types.push_back(type);
        }
        dialogs.push_back(seen);
        if (scripts.empty()) {
            ADD_FAILURE() << "a dialog opened that the test did not expect: " << seen.caption;
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
            continue;
        }
        Script script = scripts.front();
        scripts.pop_front();
        script(dialog);
    }
}

// The file dialogs and the create dialogs are the test's to answer; the
// message boxes, the game's and a file dialog's own, go on to the box
// watcher next in the chain.
LRESULT CALLBACK watchDialogs(int code, WPARAM wParam, LPARAM lParam)
{
    HWND window = (HWND)wParam;
    if (code == HCBT_DESTROYWND) {
        for (size_t i = 0; i < knownDialogs.size(); i++)
            if (knownDialogs[i] == window)
                knownDialogs.erase(knownDialogs.begin() + i);
    } else if (code == HCBT_ACTIVATE) {
        std::string caption = captionOf(window);
        bool fileDialog = isFileDialogTitle(caption) && nameControl(window);
        if (fileDialog || caption == CREATE_CAPTION) {
            bool known = false;
            for (HWND d : knownDialogs)
                known = known || d == window;
            if (!known) {
                knownDialogs.push_back(window);
                startingDialogs.push_back(window);
                SetTimer(nullptr, 0, 10, runScripts);
            }
            return 0;
        }
    }
    return CallNextHookEx(dialogHook, code, wParam, lParam);
}

void then(Script script) { scripts.push_back(script); }

// A file dialog answered with a name typed into it, or quit.
Script typeName(const std::string &name)
{
    return [name](HWND dialog) {
        SetWindowTextA(nameControl(dialog), name.c_str());
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    };
}

Script press(int id)
{
    return [id](HWND dialog) { PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id)); };
}

// A button of the open create dialog pressed a moment later, once the box
// that a press opened has been answered.
int laterButton;

void CALLBACK pressLater(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    for (HWND d : knownDialogs)
        if (captionOf(d) == CREATE_CAPTION)
            press(laterButton)(d);
}

void pressInCreateDialogLater(int button)
{
    laterButton = button;
    SetTimer(nullptr, 0, 200, pressLater);
}

void putBitmapOnClipboard(int width, int height)
{
    HBITMAP bitmap = screenBitmapOf(width, height, picturePixel);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_BITMAP, bitmap);
    CloseClipboard();
}

// A 24-bit BMP file of picturePixel colours, as a paint program writes one.
void writeBmpFile(const std::string &name, int width, int height)
{
    int stride = (3 * width + 3) & ~3;
    Bytes file(54 + (size_t)stride * height, 0);
    file[0] = 'B';
    file[1] = 'M';
    putU32(file, 2, (uint32_t)file.size());
    putU32(file, 10, 54);
    putU32(file, 14, 40);
    putU32(file, 18, (uint32_t)width);
    putU32(file, 22, (uint32_t)height);
    file[26] = 1;
    file[28] = 24;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            uint32_t c = picturePixel(x, y);
            uint8_t *p = &file[54 + (size_t)(height - 1 - y) * stride + 3 * x];
            p[0] = c & 255, p[1] = (c >> 8) & 255, p[2] = (c >> 16) & 255;
        }
    writeWholeFile(name, file);
}

// Whether the picture in memory is the one writeBmpFile wrote.
bool pictureIsTheFiles(int width, int height)
{
    if (!pictureHandle || jigsawStatus.pictureWidth != width || jigsawStatus.pictureHeight != height)
        return false;
    uint8_t *block = (uint8_t *)lockBlock(pictureHandle);
    bool same = true;
    for (int y = 0; y < height && same; y++) {
        const uint8_t *row = pictureRow(block, width, height, y);
        for (int x = 0; x < width && same; x++)
            same = (uint32_t)(row[3 * x] | row[3 * x + 1] << 8 | row[3 * x + 2] << 16) == picturePixel(x, y);
    }
    unlockBlock(pictureHandle);
    return same;
}

std::string fullPath(const char *name)
{
    char full[MAX_PATH] = "";
    GetFullPathNameA(name, MAX_PATH, full, nullptr);
    return full;
}

// A WM_DROPFILES of one file, as the shell builds it; the window that takes
// it frees it.
HDROP dropOf(const std::string &file)
{
    HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + file.size() + 2);
    DROPFILES *files = (DROPFILES *)GlobalLock(drop);
    files->pFiles = sizeof(DROPFILES);
    files->fWide = FALSE;
    memcpy((char *)files + sizeof(DROPFILES), file.c_str(), file.size());
    GlobalUnlock(drop);
    return (HDROP)drop;
}

// The jigsaw in play as it lies in memory: the record and the three blocks.
struct InPlay {
    JigsawStatus record;
    Bytes pieces, trays, picture;
    std::string name;
};

InPlay inPlay()
{
    return {jigsawStatus, blockBytes(pieceTableHandle), blockBytes(trayTableHandle), blockBytes(pictureHandle),
            dataFileName ? dataFileName : ""};
}

// A jigsaw in play from FIRST.ZKV in a fresh current directory, its windows
// built; after its last save its picture mode changed, which only a save
// before the next jigsaw writes.
struct JigsawsTest : ImagingTest {
    char previousDirectory[MAX_PATH];
    char directory[MAX_PATH];

    void SetUp() override
    {
        ImagingTest::SetUp();
        scripts.clear();
        dialogs.clear();
        dialogHook = SetWindowsHookExA(WH_CBT, watchDialogs, nullptr, GetCurrentThreadId());
        GetCurrentDirectoryA(MAX_PATH, previousDirectory);
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        wsprintfA(directory, "%svextari-jigsaws-%lu", temp, GetTickCount());
        CreateDirectoryA(directory, nullptr);
        SetCurrentDirectoryA(directory);

        makeJigsaw(200, 150, 40, SHAPE_TRADITIONAL2);
        JigsawStatus &js = jigsawStatus;
        js.allowReset = js.allowHelpPicture = js.audioFeedback = 1;
        js.magic = js.endMagic = STATUS_MAGIC;
        js.version = STATUS_VERSION;
        strcpy(js.title, "First");
        strcpy(pathBuffer, "FIRST.ZKV");
        dataFileName = pathBuffer;
        ASSERT_TRUE(saveJigsaw(dataFileName));
        js.pictureMode = 2;
        js.selectedSlot = -1;
        ASSERT_TRUE(buildJigsawWindows());
    }
    void TearDown() override
    {
        UnhookWindowsHookEx(dialogHook);
        EXPECT_TRUE(scripts.empty()) << "a dialog the test expected did not open";
        scripts.clear();
        closeJigsawWindows();
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
        WIN32_FIND_DATAA entry;
        HANDLE search = FindFirstFileA("*", &entry);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                DeleteFileA(entry.cFileName);
                RemoveDirectoryA(entry.cFileName);
            } while (FindNextFileA(search, &entry));
            FindClose(search);
        }
        SetCurrentDirectoryA(previousDirectory);
        RemoveDirectoryA(directory);
        dataFileName = nullptr;
        ImagingTest::TearDown();
    }

    // The jigsaw in play came back as it was, open, and the next jigsaw's
    // file was not made.
    void expectStillInPlay(const InPlay &before, const char *notMade)
    {
        EXPECT_TRUE(jigsawOpen);
        EXPECT_TRUE(pictureWindow && IsWindow(pictureWindow));
        EXPECT_NE(GetMenu(mainWindow), nullptr);
        EXPECT_STREQ(dataFileName, before.name.c_str());
        EXPECT_EQ(memcmp(&jigsawStatus, &before.record, sizeof before.record), 0) << "the record changed";
        EXPECT_TRUE(blockBytes(pieceTableHandle) == before.pieces);
        EXPECT_TRUE(blockBytes(trayTableHandle) == before.trays);
        EXPECT_TRUE(blockBytes(pictureHandle) == before.picture);
        if (notMade) {
            EXPECT_FALSE(fileIsThere(notMade)) << notMade;
        }
    }
};

TEST_F(JigsawsTest, NewJigsawSavesFirstOffersTheFirstFreeNameAndCutsIntoTheFileChosen)
{
    writeWholeFile("JIGSAW2.ZKV", Bytes{'t', 'a', 'k', 'e', 'n'});
    putBitmapOnClipboard(300, 250);
    then([](HWND dialog) {
        // Saved before the dialog opens.
        EXPECT_EQ(readU32(readWholeFile("FIRST.ZKV"), offsetof(JigsawStatus, pictureMode)), 2u);
        typeName("second")(dialog);
    });
    then(press(IDOK));                 // CREATE1: the clipboard's picture
    then([](HWND dialog) {             // CREATE2
        SetDlgItemTextA(dialog, CREATE_TITLE, "Second");
        press(IDOK)(dialog);
    });
    EXPECT_TRUE(doCommand(IDM_NEW_JIGSAW));
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(dialogs[0].caption, NEW_TITLE);
    EXPECT_EQ(dialogs[0].suggested, "JIGSAW3.ZKV");
    EXPECT_EQ(dialogs[0].owner, mainWindow);
    ASSERT_GE(dialogs[0].types.size(), 2u);
    EXPECT_EQ(dialogs[0].types[0], "Jigsaws (*.ZKV)");
    EXPECT_EQ(dialogs[0].types[1], "All files (*.*)");
    EXPECT_EQ(dialogs[1].caption, CREATE_CAPTION);
    EXPECT_TRUE(seenBoxes().empty());

    // The default extension is added, the name kept bare in the directory
    // in use, which the dialog left as it was.
    EXPECT_STRCASEEQ(dataFileName, "second.ZKV"); // Wine adds the extension in lower case
    char now[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, now);
    EXPECT_STREQ(now, directory);
    EXPECT_TRUE(jigsawOpen);
    EXPECT_TRUE(IsWindow(pictureWindow));
    EXPECT_STREQ(jigsawStatus.title, "Second");
    EXPECT_EQ(jigsawStatus.pictureWidth, 300);
    EXPECT_EQ(jigsawStatus.piecesPlaced, 0);
    EXPECT_EQ(jigsawStatus.pictureMode, 0) << "a new jigsaw starts from the start's settings";
    EXPECT_TRUE(readWholeFile("JIGSAW2.ZKV") == (Bytes{'t', 'a', 'k', 'e', 'n'}));
    EXPECT_FALSE(fileIsThere("JIGSAW3.ZKV"));
    EXPECT_FALSE(fileIsThere("JIGSAW.ZKV"));
    // What is in play is what the file holds, and every later save goes there.
    EXPECT_EQ(titleInFile("second.ZKV"), "Second");
    Bytes first = readWholeFile("FIRST.ZKV");
    doCommand(IDM_PICMODE_CENTRE);
    clearBoxes();
    doCommand(IDM_SAVE);
    EXPECT_EQ(readU32(readWholeFile("second.ZKV"), offsetof(JigsawStatus, pictureMode)), 1u);
    EXPECT_TRUE(readWholeFile("FIRST.ZKV") == first) << "the first jigsaw's file was written";
}

TEST_F(JigsawsTest, AQuitAtEveryStepOfNewJigsawGoesBackToTheJigsawInPlayUnchanged)
{
    putBitmapOnClipboard(300, 250);
    const struct {
        const char *what;
        bool emptyClipboard;
        std::vector<Script> steps;
        std::vector<std::string> boxes;
    } cases[] = {
        {"the save dialog quit", false, {press(IDCANCEL)}, {}},
        {"the first create dialog quit", false, {typeName("NEXT.ZKV"), press(IDCANCEL)}, {}},
        {"the second create dialog quit", false, {typeName("NEXT.ZKV"), press(IDOK), press(IDCANCEL)}, {}},
        {"no picture on the clipboard, then quit", true,
         {typeName("NEXT.ZKV"), [](HWND dialog) {
              press(IDOK)(dialog);
              // Continue's message first; the dialog stays open for Quit.
              pressInCreateDialogLater(IDCANCEL);
          }},
         {"No image found in clipboard"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.emptyClipboard && OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
        clearBoxes();
        dialogs.clear();
        for (const Script &s : c.steps)
            then(s);
        InPlay before = inPlay();
        doCommand(IDM_NEW_JIGSAW);
        EXPECT_TRUE(scripts.empty());
        scripts.clear();
        EXPECT_EQ(dialogs.size(), c.steps.size());
        std::vector<std::string> texts;
        for (const SeenBox &b : seenBoxes())
            texts.push_back(b.text);
        EXPECT_EQ(texts, c.boxes);
        expectStillInPlay(before, "NEXT.ZKV");
    }
}

// A save that fails before the next jigsaw is told and the player asked,
// as on quitting; going on and then quitting a step keeps what is in memory,
// which no file holds.
TEST_F(JigsawsTest, AFailedSaveBeforeAnotherJigsawIsToldAndTheUnsavedJigsawIsKept)
{
    strcpy(pathBuffer, "no_such_directory\\FIRST.ZKV");
    const struct {
        int command;
        const char *question;
    } cases[] = {
        {IDM_NEW_JIGSAW, "Current jigsaw status has not been saved: do you still wish to start a new jigsaw?"},
        {IDM_OPEN_JIGSAW, "Current jigsaw status has not been saved: do you still wish to open another jigsaw?"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.question);
        InPlay before = inPlay();
        // Cancel: nothing more.
        clearBoxes();
        answerBoxes({IDOK, IDCANCEL});
        doCommand(c.command);
        ASSERT_EQ(seenBoxes().size(), 2u);
        EXPECT_EQ(seenBoxes()[0].text, "Unable to save current jigsaw status to no_such_directory\\FIRST.ZKV");
        EXPECT_EQ(seenBoxes()[1].text, c.question);
        EXPECT_EQ(seenBoxes()[1].defaultButton, IDCANCEL);
        EXPECT_TRUE(dialogs.empty());
        expectStillInPlay(before, nullptr);
        // OK goes on to the file dialog; quitting it keeps the jigsaw.
        clearBoxes();
        answerBoxes({IDOK, IDOK});
        if (c.command == IDM_NEW_JIGSAW) {
            then(typeName("NEXT.ZKV"));
            then(press(IDCANCEL));
        } else {
            then(press(IDCANCEL));
        }
        doCommand(c.command);
        EXPECT_TRUE(scripts.empty());
        expectStillInPlay(before, "NEXT.ZKV");
        dialogs.clear();
    }
}

TEST_F(JigsawsTest, OpenJigsawLoadsTheFileChosenAndARefusedFileKeepsTheJigsawInPlay)
{
    // Another jigsaw's file, and one that is not a jigsaw.
    JigsawStatus first = jigsawStatus;
    strcpy(jigsawStatus.title, "Other");
    jigsawStatus.pictureMode = 1;
    ASSERT_TRUE(saveJigsaw("OTHER.ZKV"));
    jigsawStatus = first;
    Bytes other = readWholeFile("OTHER.ZKV");
    writeWholeFile("BAD.ZKV", Bytes(400, 7));

    const struct {
        const char *what;
        const char *typed;
        const char *box;
    } refused[] = {
        {"not a jigsaw", "BAD.ZKV", "File BAD.ZKV is not a jigsaw data file, or is corrupt"},
        {"the file in play", "first.zkv", "Jigsaw FIRST.ZKV is already open"},
        {"the dialog quit", nullptr, nullptr},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        clearBoxes();
        dialogs.clear();
        then(c.typed ? typeName(c.typed) : press(IDCANCEL));
        InPlay before = inPlay();
        doCommand(IDM_OPEN_JIGSAW);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].caption, OPEN_TITLE);
        EXPECT_EQ(dialogs[0].owner, mainWindow);
        ASSERT_GE(dialogs[0].types.size(), 2u);
        EXPECT_EQ(dialogs[0].types[0], "Jigsaws (*.ZKV)");
        EXPECT_EQ(dialogs[0].types[1], "All files (*.*)");
        ASSERT_EQ(seenBoxes().size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(seenBoxes()[0].text, c.box);
        }
        expectStillInPlay(before, nullptr);
        // Saved first all the same.
        EXPECT_EQ(readU32(readWholeFile("FIRST.ZKV"), offsetof(JigsawStatus, pictureMode)), 2u);
    }

    clearBoxes();
    then(typeName("OTHER.ZKV"));
    doCommand(IDM_OPEN_JIGSAW);
    EXPECT_TRUE(seenBoxes().empty());
    EXPECT_STREQ(dataFileName, "OTHER.ZKV");
    EXPECT_STREQ(jigsawStatus.title, "Other");
    EXPECT_EQ(jigsawStatus.pictureMode, 1);
    EXPECT_TRUE(jigsawOpen);
    EXPECT_TRUE(IsWindow(pictureWindow));
    // Open, and back: the first jigsaw is as it was saved, the other's file
    // was written only by the save before leaving it.
    clearBoxes();
    then(typeName("FIRST.ZKV"));
    doCommand(IDM_OPEN_JIGSAW);
    EXPECT_STREQ(dataFileName, "FIRST.ZKV");
    EXPECT_STREQ(jigsawStatus.title, "First");
    EXPECT_EQ(jigsawStatus.pictureMode, 2);
    Bytes otherNow = readWholeFile("OTHER.ZKV");
    EXPECT_EQ(titleInFile("OTHER.ZKV"), "Other");
    EXPECT_EQ(otherNow.size(), other.size());
}

// A backup that a directory keeps from taking the previous status is told
// once for each data file, by the saves the player did not ask for.
TEST_F(JigsawsTest, AStuckBackupIsToldOnceForEachJigsaw)
{
    ASSERT_TRUE(saveJigsaw("OTHER.ZKV"));
    ASSERT_TRUE(CreateDirectoryA("FIRST.ZKV.BAK", nullptr));
    ASSERT_TRUE(CreateDirectoryA("OTHER.ZKV.BAK", nullptr));
    staleBackupTold = false;
    auto backupBoxes = [] {
        std::vector<std::string> texts;
        for (const SeenBox &b : seenBoxes())
            if (b.text.find("could not be replaced") != std::string::npos)
                texts.push_back(b.text);
        return texts;
    };
    const std::string firstStuck =
        "Current jigsaw status saved, but backup file FIRST.ZKV.BAK could not be replaced and holds an older status";
    const std::string otherStuck =
        "Current jigsaw status saved, but backup file OTHER.ZKV.BAK could not be replaced and holds an older status";

    // The save before the open dialog tells the first file's, once; a quit
    // dialog comes back to it as told.
    clearBoxes();
    then(press(IDCANCEL));
    doCommand(IDM_OPEN_JIGSAW);
    then(press(IDCANCEL));
    doCommand(IDM_OPEN_JIGSAW);
    EXPECT_EQ(backupBoxes(), std::vector<std::string>{firstStuck});
    // The other jigsaw's is told when it is left, though the first's was.
    clearBoxes();
    then(typeName("OTHER.ZKV"));
    doCommand(IDM_OPEN_JIGSAW);
    then(press(IDCANCEL));
    doCommand(IDM_OPEN_JIGSAW);
    then(press(IDCANCEL));
    doCommand(IDM_OPEN_JIGSAW);
    EXPECT_STREQ(dataFileName, "OTHER.ZKV");
    EXPECT_EQ(backupBoxes(), std::vector<std::string>{otherStuck});
    RemoveDirectoryA("FIRST.ZKV.BAK");
    RemoveDirectoryA("OTHER.ZKV.BAK");
}

TEST_F(JigsawsTest, FromFileTakesAPictureFileThroughTheCaptureWithItsLimitsAndMessages)
{
    writeBmpFile("small.bmp", 40, 60);
    writeWholeFile("notes.txt", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});
    writeBmpFile("photo.bmp", 120, 90);
    // After each message CREATE1 is still open: From file... again, once
    // the message has been answered.
    auto thenAgain = [](const char *file) {
        return [file](HWND dialog) {
            pressInCreateDialogLater(CREATE_FROM_FILE);
            typeName(file)(dialog);
        };
    };
    then(typeName("FROMFILE.ZKV"));
    then(press(CREATE_FROM_FILE));
    then(thenAgain("small.bmp"));
    then(thenAgain("notes.txt"));
    then(typeName("photo.bmp"));
    then([](HWND dialog) {
        char text[64] = "";
        GetDlgItemTextA(dialog, CREATE_PICTURE_SIZE, text, sizeof text);
        EXPECT_STREQ(text, "Image: 120 x 90");
        press(IDOK)(dialog);
    });
    doCommand(IDM_NEW_JIGSAW);
    ASSERT_EQ(dialogs.size(), 6u);
    EXPECT_EQ(dialogs[2].caption, PICTURE_TITLE);
    EXPECT_EQ(dialogs[1].caption, CREATE_CAPTION);
    EXPECT_EQ(dialogs[2].owner, dialogs[1].window) << "owned by CREATE1";
    ASSERT_GE(dialogs[2].types.size(), 2u);
    EXPECT_EQ(dialogs[2].types[0], "Pictures (*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff)");
    EXPECT_EQ(dialogs[2].types[1], "All files (*.*)");
    ASSERT_EQ(seenBoxes().size(), 2u);
    EXPECT_EQ(seenBoxes()[0].text, "Image is too small (minimum side length is 50 pixels)");
    EXPECT_EQ(seenBoxes()[1].text, "No image found in file " + fullPath("notes.txt"));
    EXPECT_STREQ(dataFileName, "FROMFILE.ZKV");
    EXPECT_TRUE(pictureIsTheFiles(120, 90)) << "the file's own pixels";
}

TEST_F(JigsawsTest, ADroppedPictureStartsANewJigsawAndADroppedDataFileIsOpened)
{
    writeBmpFile("dropped.bmp", 150, 100);
    // On the board: the save dialog, then CREATE2 on the dropped picture.
    then(typeName("DROPPED.ZKV"));
    then([](HWND dialog) {
        char text[64] = "";
        GetDlgItemTextA(dialog, CREATE_PICTURE_SIZE, text, sizeof text);
        EXPECT_STREQ(text, "Image: 150 x 100");
        press(IDOK)(dialog);
    });
    SendMessageA(pictureWindow, WM_DROPFILES, (WPARAM)dropOf(fullPath("dropped.bmp")), 0);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].caption, NEW_TITLE);
    EXPECT_EQ(dialogs[1].caption, CREATE_CAPTION);
    EXPECT_STREQ(dataFileName, "DROPPED.ZKV");
    EXPECT_TRUE(pictureIsTheFiles(150, 100));

    // A data file dropped on the help picture is opened, without a dialog.
    doCommand(IDM_HELP_PICTURE);
    ASSERT_TRUE(helpWindow);
    dialogs.clear();
    SendMessageA(helpWindow, WM_DROPFILES, (WPARAM)dropOf(fullPath("FIRST.ZKV")), 0);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_STREQ(dataFileName, "FIRST.ZKV");
    EXPECT_STREQ(jigsawStatus.title, "First");
    EXPECT_TRUE(seenBoxes().empty());
}

TEST_F(JigsawsTest, AFileDroppedWhileABoxIsOpenIsRefused)
{
    writeBmpFile("dropped.bmp", 150, 100);
    InPlay before = inPlay();
    // Taken by the box's own loop, while it is open.
    PostMessageA(pictureWindow, WM_DROPFILES, (WPARAM)dropOf(fullPath("dropped.bmp")), 0);
    PostMessageA(pictureWindow, WM_DROPFILES, (WPARAM)dropOf(fullPath("FIRST.ZKV")), 0);
    clearBoxes();
    showConfirm(mainWindow, "A box");
    pumpMessages();
    EXPECT_TRUE(dialogs.empty());
    ASSERT_EQ(seenBoxes().size(), 1u);
    expectStillInPlay(before, nullptr);
    EXPECT_FALSE(modalBoxOpen());
}

} // namespace
