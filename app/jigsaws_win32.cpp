// jigsaws_win32.cpp: several jigsaws from inside the game: New jigsaw..., Open jigsaw..., a picture file for CREATE1, and files dropped on the game's windows
#include <windows.h>

#include <commdlg.h>

#include <string.h>

#include <string>
#include <vector>

#include "app/create_dialogs_win32.h"
#include "app/full_screen_win32.h"
#include "app/jigsaw_files.h"
#include "app/jigsaws_win32.h"
#include "app/main_window_win32.h"
#include "app/menus_win32.h"
#include "app/shell.h"
#include "messages/feedback_win32.h"
#include "messages/save_report.h"
#include "model/datafile.h"
#include "texts/format.h"
#include "winbase/status_win32.h"

#define NEW_QUESTION "Current jigsaw status has not been saved: do you still wish to start a new jigsaw?"
#define OPEN_QUESTION "Current jigsaw status has not been saved: do you still wish to open another jigsaw?"

#define JIGSAW_FILTER "Jigsaws (*.ZKV)\0*.ZKV\0All files (*.*)\0*.*\0"
#define PICTURE_FILTER                                                                                                \
    "Pictures (*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff)\0*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff\0"          \
    "All files (*.*)\0*.*\0"

static_assert(DATA_NAME_LENGTH == 246, "the message of a name too long names the longest data file name");

// The standard file dialog, in the current directory, which it leaves as it
// was; name holds the name suggested and receives the one chosen.
static bool runFileDialog(HWND owner, const char *title, const char *filter, char *name, bool save)
{
    char directory[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, directory);
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrInitialDir = directory;
    dialog.lpstrTitle = title;
    dialog.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                   (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    dialog.lpstrDefExt = save ? "ZKV" : nullptr;
    beginModal();
    BOOL chosen = save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
    endModal();
    return chosen != FALSE;
}

bool askPictureFile(HWND owner, char *name)
{
    name[0] = 0;
    return runFileDialog(owner, "Picture for a new jigsaw", PICTURE_FILTER, name, false);
}

// A data file as the game keeps its name: bare when it lies in the current
// directory, as JIGSAW.ZKV does, else whole. False, told, when the name is
// too long to be saved.
static bool keepName(const char *chosen, char *name)
{
    char directory[MAX_PATH];
    DWORD length = GetCurrentDirectoryA(MAX_PATH, directory);
    const char *kept = chosen;
    if (length > 0 && length < MAX_PATH && _strnicmp(chosen, directory, length) == 0) {
        const char *rest = chosen + length;
        if (directory[length - 1] != '\\')
            rest = *rest == '\\' ? rest + 1 : nullptr;
        if (rest && *rest && !strchr(rest, '\\') && !strchr(rest, '/'))
            kept = rest;
    }
    if (strlen(kept) > DATA_NAME_LENGTH) {
        showError(mainWindow, MSG_NAME_TOO_LONG, "");
        return false;
    }
    strcpy(name, kept);
    return true;
}

// The first JIGSAWn.ZKV that no file of the current directory has.
static void suggestNewName(char *name)
{
    std::vector<std::string> found;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA("JIGSAW*.ZKV", &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do
            found.push_back(entry.cFileName);
        while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    std::vector<const char *> taken;
    for (const std::string &f : found)
        taken.push_back(f.c_str());
    firstFreeJigsawName(taken.data(), (int)taken.size(), name);
}

// The standard save dialog for the new jigsaw's data file.
static bool askNewJigsawFile(char *name)
{
    char chosen[MAX_PATH];
    suggestNewName(chosen);
    return runFileDialog(mainWindow, "New jigsaw", JIGSAW_FILTER, chosen, true) && keepName(chosen, name);
}

static bool sameFile(const char *a, const char *b)
{
    char fullA[MAX_PATH], fullB[MAX_PATH];
    DWORD lengthA = GetFullPathNameA(a, MAX_PATH, fullA, nullptr);
    DWORD lengthB = GetFullPathNameA(b, MAX_PATH, fullB, nullptr);
    return lengthA && lengthA < MAX_PATH && lengthB && lengthB < MAX_PATH && lstrcmpiA(fullA, fullB) == 0;
}

// The jigsaw in play, set aside with its windows closed while another is
// made or loaded into the record and blocks.
struct ParkedJigsaw {
    JigsawStatus record;
    BlockHandle pieces, trays, picture;
    char name[PATH_LENGTH];
    bool backupTold;
};

static void parkJigsaw(ParkedJigsaw *parked)
{
    closeJigsawWindows();
    parked->record = jigsawStatus;
    parked->pieces = pieceTableHandle;
    parked->trays = trayTableHandle;
    parked->picture = pictureHandle;
    pieceTableHandle = trayTableHandle = pictureHandle = nullptr;
    strcpy(parked->name, dataFileName ? dataFileName : "");
    // A stuck backup is told once for each data file: the next one's has
    // not been told yet.
    parked->backupTold = staleBackupTold;
    staleBackupTold = false;
    // A new jigsaw starts from a zeroed record, as at the start.
    memset(&jigsawStatus, 0, sizeof jigsawStatus);
}

// Opens the jigsaw now in the record and blocks, as every load does.
static void enterJigsaw()
{
    settleViewFields();
    if (buildJigsawWindows() && jigsawStatus.piecesPlaced >= jigsawStatus.pieceCount)
        completeJigsaw();
}

// The parked jigsaw in play again, as it was; whatever was made or loaded
// in its place goes.
static void bringBack(ParkedJigsaw *parked)
{
    freeJigsawBlocks(true);
    jigsawStatus = parked->record;
    pieceTableHandle = parked->pieces;
    trayTableHandle = parked->trays;
    pictureHandle = parked->picture;
    strcpy(pathBuffer, parked->name);
    dataFileName = pathBuffer;
    staleBackupTold = parked->backupTold;
    enterJigsaw();
}

static void letGo(ParkedJigsaw *parked)
{
    for (BlockHandle block : {parked->pieces, parked->trays, parked->picture})
        if (block)
            freeBlock(block);
}

// Loads the data file pathBuffer names in place of the parked jigsaw; a
// refused file brings the parked one back and then says why.
static void takeLoaded(ParkedJigsaw *parked)
{
    dataFileName = pathBuffer;
    int code = loadJigsaw(pathBuffer);
    if (code != MSG_NONE) {
        char name[PATH_LENGTH];
        strcpy(name, pathBuffer);
        bringBack(parked);
        showError(mainWindow, code, name);
        return;
    }
    letGo(parked);
    enterJigsaw();
}

void startNewJigsaw(const char *pictureFile)
{
    if (!saveBeforeLeaving(NEW_QUESTION))
        return;
    char name[PATH_LENGTH];
    if (!askNewJigsawFile(name))
        return;
    ParkedJigsaw parked;
    parkJigsaw(&parked);
    strcpy(pathBuffer, name);
    bool made = pictureFile ? newJigsawFromPicture(pictureFile, pathBuffer) : newJigsaw(pathBuffer);
    if (!made) {
        bringBack(&parked);
        return;
    }
    takeLoaded(&parked);
}

void openOtherJigsaw(const char *file)
{
    if (!saveBeforeLeaving(OPEN_QUESTION))
        return;
    char chosen[MAX_PATH] = "";
    if (file)
        lstrcpynA(chosen, file, MAX_PATH);
    else if (!runFileDialog(mainWindow, "Open jigsaw", JIGSAW_FILTER, chosen, false))
        return;
    char name[PATH_LENGTH];
    if (!keepName(chosen, name))
        return;
    if (dataFileName && sameFile(name, dataFileName)) {
        char text[MESSAGE_CAPACITY + 1];
        formatText("%pJigsaw %s is already open", text, MESSAGE_CAPACITY, dataFileName);
        showConfirm(mainWindow, text);
        return;
    }
    ParkedJigsaw parked;
    parkJigsaw(&parked);
    strcpy(pathBuffer, name);
    takeLoaded(&parked);
}

void acceptDroppedFiles(HWND window)
{
    DragAcceptFiles(window, TRUE);
}

void takeDroppedFiles(HDROP drop)
{
    // A name too long for the system's file calls is not cut into another.
    char name[MAX_PATH] = "";
    UINT length = DragQueryFileA(drop, 0, nullptr, 0);
    bool taken = length > 0 && length < MAX_PATH && DragQueryFileA(drop, 0, name, MAX_PATH) == length;
    DragFinish(drop);
    if (modalBoxOpen()) {
        bringBoxForward();
        return;
    }
    if (!jigsawOpen || !taken)
        return;
    // Dropped from another program: the game's dialogs come in front of it.
    SetForegroundWindow(mainWindow);
    if (droppedFileKind(name) == DROPPED_JIGSAW)
        openOtherJigsaw(name);
    else
        startNewJigsaw(name);
}
