// create_dialogs_win32.cpp: the create-jigsaw dialogs: CREATE1 takes the clipboard's picture or a picture file's, CREATE2 cuts it into a new jigsaw in its data file
#include <windows.h>

#include <string.h>

#include "app/create_dialogs.h"
#include "app/create_dialogs_win32.h"
#include "app/jigsaws_win32.h"
#include "app/menus_win32.h"
#include "imaging/clipboard_win32.h"
#include "imaging/picture_drawing_win32.h"
#include "imaging/picture_file_win32.h"
#include "imaging/piece_drawing_win32.h"
#include "messages/feedback_win32.h"
#include "model/create.h"
#include "model/grid.h"
#include "model/limits.h"
#include "resources/resource.h"
#include "winbase/status_win32.h"

// Takes the clipboard's picture, or the picture of the file named; a
// picture refused is told in a box owned by owner.
static bool takePicture(HWND owner, const char *file)
{
    setBusyCursor(true);
    bool reduced = false;
    int captured = file ? capturePictureFile(file, PICTURE_SIDE_MIN, PICTURE_TAKEN_MAX, PICTURE_SIDE_MAX, &reduced)
                        : captureFittedPicture(PICTURE_SIDE_MIN, PICTURE_TAKEN_MAX, PICTURE_SIDE_MAX, &reduced);
    setBusyCursor(false);
    // A picture that had to be reduced cannot be offered as copied.
    createView.asCopiedOffered = !reduced;
    if (captured != MSG_NONE)
        showError(owner, captured, captured == MSG_NO_IMAGE_IN_FILE ? file : takenCaptureArgument(captured));
    return captured == MSG_NONE;
}

// Continue, or From file... with file: after a refused picture the dialog
// stays open, so that the player can copy or choose another one.
static void picturePressed(HWND dialog, const char *file)
{
    if (takePicture(dialog, file))
        EndDialog(dialog, IDOK);
}

static void fromFilePressed(HWND dialog)
{
    char file[MAX_PATH];
    if (askPictureFile(dialog, file))
        picturePressed(dialog, file);
}

static INT_PTR CALLBACK takePictureProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        centreWindow(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            picturePressed(dialog, nullptr);
            return TRUE;
        }
        if (LOWORD(wParam) == CREATE_FROM_FILE) {
            fromFilePressed(dialog);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

static void setCheck(HWND dialog, int id, int value)
{
    CheckDlgButton(dialog, id, value ? BST_CHECKED : BST_UNCHECKED);
}

// Brings the slider, the size texts and the sample piece in line with what
// sizeGrid changed; the thumb always shows the piece size actually used.
static void refreshSizeControls(HWND dialog, int change)
{
    SizeRefresh refresh = sizeRefreshFor(change);
    if (!refresh.moveThumb)
        return;
    SetScrollPos(GetDlgItem(dialog, CREATE_SLIDER), SB_CTL, jigsawStatus.pieceSize, TRUE);
    if (!refresh.writeTexts)
        return;
    char text[CREATE_TEXT_CAPACITY + 1];
    pieceSizeText(text);
    SetDlgItemTextA(dialog, CREATE_PIECE_SIZE, text);
    gridText(text);
    SetDlgItemTextA(dialog, CREATE_GRID, text);
    drawSamplePiece(GetDlgItem(dialog, CREATE_SAMPLE_PANE));
}

// The file that CREATE2 writes the new cut to: JIGSAW.ZKV for a jigsaw made
// at the start, the data file in use for a reset, so that cutting one
// jigsaw anew never writes over another jigsaw's file.
static const char *cutFileName;

// The list offers Fit the board, and As copied where the picture is as it was taken.
static void fillPictureSizeList(HWND dialog)
{
    HWND list = GetDlgItem(dialog, CREATE_FIT_LIST);
    SendMessageA(list, CB_RESETCONTENT, 0, 0);
    LRESULT item = SendMessageA(list, CB_ADDSTRING, 0, (LPARAM) "Fit the board");
    SendMessageA(list, CB_SETITEMDATA, item, PICTURE_FIT_BOARD);
    if (createView.asCopiedOffered) {
        item = SendMessageA(list, CB_ADDSTRING, 0, (LPARAM) "As copied");
        SendMessageA(list, CB_SETITEMDATA, item, PICTURE_AS_COPIED);
    }
    SendMessageA(list, CB_SETCURSEL, createView.choice == PICTURE_FIT_BOARD ? 0 : 1, 0);
}

// The pane at once in the dialog's background, then the picture as chosen.
static void repaintPicturePane(HWND dialog)
{
    HWND pane = GetDlgItem(dialog, CREATE_PICTURE_PANE);
    RECT client;
    GetClientRect(pane, &client);
    HDC dc = GetDC(pane);
    FillRect(dc, &client, (HBRUSH)SendMessageA(dialog, WM_CTLCOLORDLG, (WPARAM)dc, (LPARAM)dialog));
    ReleaseDC(pane, dc);
    drawPictureFitted(pane);
}

static void pictureSizeChosen(HWND dialog)
{
    HWND list = GetDlgItem(dialog, CREATE_FIT_LIST);
    LRESULT item = SendMessageA(list, CB_GETCURSEL, 0, 0);
    if (item == CB_ERR)
        return;
    int choice = (int)SendMessageA(list, CB_GETITEMDATA, item, 0);
    if (choice == createView.choice)
        return;
    if (choosePictureSize(choice) != MSG_NONE) {
        showError(dialog, MSG_NO_MEMORY, nullptr);
        fillPictureSizeList(dialog);
        return;
    }
    refreshSizeControls(dialog, sizeGrid(-1));
    repaintPicturePane(dialog);
}

static void initialiseCutDialog(HWND dialog)
{
    const JigsawStatus &js = jigsawStatus;
    centreWindow(dialog);
    char text[CREATE_TEXT_CAPACITY + 1];
    pictureSizeText(text);
    SetDlgItemTextA(dialog, CREATE_PICTURE_SIZE, text);
    SetScrollRange(GetDlgItem(dialog, CREATE_SLIDER), SB_CTL, PIECE_SIZE_MIN, PIECE_SIZE_MAX, FALSE);
    int boardWidth, boardHeight;
    pictureClientOnScreen(&boardWidth, &boardHeight);
    // Without the memory for the fitted picture the one taken stays, and Create cuts it.
    if (startPictureChoice(boardWidth, boardHeight, createView.asCopiedOffered) != MSG_NONE)
        showError(dialog, MSG_NO_MEMORY, nullptr);
    fillPictureSizeList(dialog);
    refreshSizeControls(dialog, sizeGrid(-1));
    setCheck(dialog, CREATE_RANDOMISE, js.randomOrientation);
    setCheck(dialog, CREATE_HELP_PICTURE, js.allowHelpPicture);
    setCheck(dialog, CREATE_RESET, js.allowReset);
    SendDlgItemMessageA(dialog, CREATE_TITLE, EM_LIMITTEXT, TITLE_LENGTH - 1, 0);
    // A title read from a file is shown only up to its 79th character.
    char title[TITLE_LENGTH];
    memcpy(title, js.title, TITLE_LENGTH);
    title[TITLE_LENGTH - 1] = 0;
    SetDlgItemTextA(dialog, CREATE_TITLE, title);
    CheckRadioButton(dialog, CREATE_SQUARE, CREATE_TRADITIONAL2, CREATE_SQUARE + js.pieceShape);
    SetFocus(GetDlgItem(dialog, IDOK));
}

static void paintPanes(HWND dialog)
{
    PAINTSTRUCT paint;
    HWND picture = GetDlgItem(dialog, CREATE_PICTURE_PANE);
    BeginPaint(picture, &paint);
    drawPictureFitted(picture);
    EndPaint(picture, &paint);
    HWND sample = GetDlgItem(dialog, CREATE_SAMPLE_PANE);
    BeginPaint(sample, &paint);
    drawSamplePiece(sample);
    EndPaint(sample, &paint);
}

static void createPressed(HWND dialog)
{
    char title[TITLE_LENGTH] = "";
    GetDlgItemTextA(dialog, CREATE_TITLE, title, sizeof title);
    takeTitle(title);
    int created = createJigsaw(cutFileName);
    if (created == MSG_NO_MEMORY) {
        showError(dialog, MSG_NO_MEMORY, nullptr);
        return;
    }
    // A reset's new cut over the abandoned jigsaw's file may find the
    // backup stuck: told once, like the other saves that the player did
    // not ask for.
    tellSave(dialog, created == MSG_NONE, MSG_NEW_SAVE_FAILED, cutFileName, false);
    if (created != MSG_NONE) {
        // The tables are gone, the picture stays: Create may be pressed again.
        dataFileName = nullptr;
        return;
    }
    dataFileName = cutFileName;
    freeJigsawBlocks(true);
    EndDialog(dialog, IDOK);
}

static bool cutCommand(HWND dialog, int id, int notification)
{
    JigsawStatus &js = jigsawStatus;
    switch (id) {
    case CREATE_FIT_LIST:
        if (notification == CBN_SELCHANGE)
            pictureSizeChosen(dialog);
        return true;
    case IDOK:
        createPressed(dialog);
        return true;
    case IDCANCEL:
        EndDialog(dialog, IDCANCEL);
        return true;
    case CREATE_SQUARE:
    case CREATE_ZIGZAG:
    case CREATE_TRADITIONAL1:
    case CREATE_TRADITIONAL2:
        CheckRadioButton(dialog, CREATE_SQUARE, CREATE_TRADITIONAL2, id);
        js.pieceShape = id - CREATE_SQUARE;
        drawSamplePiece(GetDlgItem(dialog, CREATE_SAMPLE_PANE));
        return true;
    case CREATE_RANDOMISE:
        js.randomOrientation = !js.randomOrientation;
        setCheck(dialog, id, js.randomOrientation);
        return true;
    case CREATE_HELP_PICTURE:
        js.allowHelpPicture = !js.allowHelpPicture;
        setCheck(dialog, id, js.allowHelpPicture);
        return true;
    case CREATE_RESET:
        js.allowReset = !js.allowReset;
        setCheck(dialog, id, js.allowReset);
        return true;
    }
    return false;
}

static INT_PTR CALLBACK cutPictureProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        initialiseCutDialog(dialog);
        return FALSE; // the focus is on Create already
    case WM_PAINT:
        paintPanes(dialog);
        return FALSE; // the dialog paints the rest itself
    case WM_COMMAND:
        return cutCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_VSCROLL: {
        if ((HWND)lParam != GetDlgItem(dialog, CREATE_SLIDER))
            return FALSE;
        int requested;
        if (sliderRequest(LOWORD(wParam), HIWORD(wParam), jigsawStatus.pieceSize, &requested))
            refreshSizeControls(dialog, sizeGrid(requested));
        return TRUE;
    }
    }
    return FALSE;
}

static bool runCutDialog(const char *fileName)
{
    cutFileName = fileName;
    bool created = runDialog(CREATE2_RESOURCE, mainWindow, cutPictureProc) == IDOK;
    endPictureChoice();
    return created;
}

// CREATE2 on a picture just taken, with a new jigsaw's defaults.
static bool cutNewPicture(const char *fileName)
{
    setNewJigsawDefaults();
    if (runCutDialog(fileName))
        return true;
    freeJigsawBlocks(true);
    return false;
}

bool newJigsaw(const char *fileName)
{
    if (runDialog(CREATE1_RESOURCE, mainWindow, takePictureProc) != IDOK)
        return false;
    return cutNewPicture(fileName);
}

bool newJigsawFromPicture(const char *pictureFile, const char *fileName)
{
    return takePicture(mainWindow, pictureFile) && cutNewPicture(fileName);
}

bool showCreateDialog()
{
    // The picture in memory is the one chosen at the creation: it is offered as it is.
    createView.asCopiedOffered = true;
    return runCutDialog(dataFileName ? dataFileName : DEFAULT_DATA_FILE);
}
