// shell.cpp: the key map, the commands, the menu's items, texts and states, and the windows' sizes
#include "app/shell.h"

#include "app/shell_ui.h"
#include "board/board.h"
#include "model/shell_notices.h"
#include "model/status.h"
#include "texts/format.h"
#include "trays/trays.h"

// The conditions of F5 and Ins, which the Tray menu's items share.
static bool canCompact()
{
    // Gaps exist only when a tray has used more slots than it has pieces: 5 pieces in 8 used slots
    // can be compacted, 8 in 8 cannot. An empty tray is turned down whatever its used slots.
    int pieces = jigsawStatus.piecesInTray[jigsawStatus.currentTray];
    return pieces > 0 && pieces < jigsawStatus.slotsUsed[jigsawStatus.currentTray];
}

// A negative target means that no transfer mode is on. The target may also be the current tray
// itself, since setTransferMode does not refuse it, so that case is ruled out here along with an
// empty tray.
static bool canTransferAll()
{
    int target = jigsawStatus.transferTarget;
    return target >= 0 && target != jigsawStatus.currentTray &&
           jigsawStatus.piecesInTray[jigsawStatus.currentTray] > 0;
}

// Two separate id ranges count as commands. The last branch of doCommand relies on this test: any
// id that passes it without being matched earlier is taken there for a colour scheme.
bool isCommand(int id)
{
    return (id >= IDM_SAVE && id <= IDM_ABOUT) || (id >= IDM_NEW_JIGSAW && id <= IDM_TRANSFER_EDGES);
}

// Returns a command id, KEY_CLOSE_HELP, or 0 for a key that does nothing in the present state. It
// only reads the record; carrying the command out is left to doCommand.
int mapKey(int key, bool control, bool helpOpen, bool shift)
{
    // With Control held only this table counts. The return after it keeps Ctrl+F5 or Ctrl+Ins from
    // falling through to the plain keys below.
    if (control) {
        switch (key & 0xFF) {
        case '1': return IDM_TRAY1;
        case '2': return IDM_TRAY2;
        case '3': return IDM_TRAY3;
        case '4': return IDM_TRAY4;
        case 'S': return IDM_SAVE;
        case 'X': return IDM_EXIT;
        case 'N': return IDM_NEW_JIGSAW;
        case 'O': return IDM_OPEN_JIGSAW;
        }
        return 0;
    }
    switch (key) {
    case KEY_F1:
        return IDM_HELP;
    case KEY_F2:
        return jigsawStatus.piecesPlaced >= jigsawStatus.pieceCount ? IDM_FULLSCREEN : 0;
    case KEY_F5:
        return canCompact() ? IDM_COMPACT : 0;
    case KEY_ESCAPE:
        // An open help is closed first, before allowHelpPicture is looked at, so Escape can close
        // it even in a jigsaw that does not allow the help picture.
        if (helpOpen)
            return KEY_CLOSE_HELP;
        return jigsawStatus.allowHelpPicture ? IDM_HELP_PICTURE : 0;
    case KEY_INSERT:
        // Shift only chooses between the two transfers; both need the same condition, as their
        // menu items do in trayMenuItemState.
        if (!canTransferAll())
            return 0;
        return shift ? IDM_TRANSFER_EDGES : IDM_TRANSFER_ALL;
    case KEY_H:
        return IDM_SHOW_WHERE;
    }
    return 0;
}

// mode is a tray index from 0, or -1 for normal play. The target is stored before the calls that
// follow, so that whatever they read from the record is already the new mode.
static void setTransferMode(int mode)
{
    if (mode == jigsawStatus.transferTarget)
        return;
    jigsawStatus.transferTarget = mode;
    shellTraysChanged();
    layoutTrayWindow(TRAY_LAYOUT_TITLE);
    selectSlot(-1);
}

static void showTray(int tray)
{
    // Choosing the tray already shown changes nothing, and so also leaves a transfer mode running.
    if (tray == jigsawStatus.currentTray)
        return;
    jigsawStatus.currentTray = tray;
    // A transfer mode does not outlast a change of tray. currentTray is already the new one here,
    // so the title laid out inside setTransferMode belongs to it. The calls below are still
    // needed, because with no mode on setTransferMode is not reached.
    if (jigsawStatus.transferTarget >= 0)
        setTransferMode(-1);
    shellTraysChanged();
    selectSlot(-1);
    layoutTrayWindow(TRAY_LAYOUT_TITLE | TRAY_LAYOUT_REPAINT | TRAY_LAYOUT_TOP);
}

// One of the Mode menu's radio groups: field holds the checked choice, first
// is the group's first item.
static bool setChoice(int32_t *field, int first, int choice)
{
    // False tells doCommand that nothing changed, which spares the tray window a repaint when the
    // same colour scheme is chosen again.
    if (choice == *field)
        return false;
    // The old check is cleared while field still holds the old choice. Going from 0 to 2 unchecks
    // first + 0, then checks first + 2; storing the choice earlier would leave both items checked.
    shellCheckModeItem(first + *field, false);
    *field = choice;
    shellCheckModeItem(first + choice, true);
    fitBoardToWindow();
    return true;
}

// True means that the id was a command, not that it had an effect: one ignored because no jigsaw
// is open also gives true. Only an id outside isCommand's ranges gives false.
bool doCommand(int id)
{
    if (!isCommand(id))
        return false;
    // Before a jigsaw is open (and during a reset) only the help and the
    // About box have anything to work on; the others leave the record alone.
    if (!jigsawOpen && id != IDM_HELP && id != IDM_ABOUT)
        return true;
    switch (id) {
    case IDM_SAVE: shellSave(); return true;
    case IDM_RESET: shellReset(); return true;
    case IDM_COPY_PICTURE: shellCopyPicture(); return true;
    case IDM_FULLSCREEN: shellComplete(); return true;
    case IDM_EXIT: shellQuit(); return true;
    case IDM_COMPACT:
        compactTray(jigsawStatus.currentTray);
        shellTraysChanged();
        return true;
    case IDM_TRANSFER_ALL: transferPieces(-1); return true;
    case IDM_TRANSFER_EDGES: transferPieces(TRANSFER_EDGE_PIECES); return true;
    case IDM_SHOW_WHERE: shellShowRefusal(showWhereItGoes()); return true;
    case IDM_AUDIO:
        jigsawStatus.audioFeedback = !jigsawStatus.audioFeedback;
        shellCheckModeItem(IDM_AUDIO, jigsawStatus.audioFeedback != 0);
        return true;
    case IDM_HELP: shellHelp(); return true;
    case IDM_HELP_PICTURE: shellHelpPicture(); return true;
    case IDM_ABOUT: shellAbout(); return true;
    case IDM_NEW_JIGSAW: shellNewJigsaw(); return true;
    case IDM_OPEN_JIGSAW: shellOpenJigsaw(); return true;
    }
    // The grouped items are turned into indexes by subtracting an id of their group: IDM_TRAY3
    // gives tray 2, and IDM_TRANSFER_TO1 gives target 0. The order of the ids within a group must
    // therefore match the values kept in the record.
    if (id >= IDM_TRAY1 && id <= IDM_TRAY4)
        showTray(id - IDM_TRAY1);
    else if (id >= IDM_TRANSFER_NORMAL && id <= IDM_TRANSFER_TO4)
        setTransferMode(id - IDM_TRANSFER_TO1);
    else if (id >= IDM_PICMODE_BLANK && id <= IDM_PICMODE_OUTLINE)
        setChoice(&jigsawStatus.pictureMode, IDM_PICMODE_BLANK, id - IDM_PICMODE_BLANK);
    else if (setChoice(&jigsawStatus.colourScheme, IDM_SCHEME_LIGHT, id - IDM_SCHEME_LIGHT))
        layoutTrayWindow(TRAY_LAYOUT_REPAINT);
    return true;
}

// Turns wheel movement into whole notches and keeps the rest for the next call. If a notch were
// 120, two deltas of 80 would give 0 and then 1, with 40 left over. Division rounds towards zero,
// so turning the other way works alike with negative numbers.
int wheelNotches(WheelState *wheel, int delta, bool overBoard)
{
    // A part notch gathered over one window must not scroll the other, so it is dropped when the
    // cursor crosses between them.
    if (overBoard != wheel->overBoard)
        wheel->unspent = 0;
    wheel->overBoard = overBoard;
    wheel->unspent += delta;
    int notches = wheel->unspent / WHEEL_NOTCH;
    wheel->unspent -= notches * WHEEL_NOTCH;
    return notches;
}

// Brings the view fields into range before they are used as indexes: setChoice adds the old choice
// to a menu id, so a stray value would name an item outside its group.
void settleViewFields()
{
    jigsawStatus.selectedSlot = -1;
    if (jigsawStatus.colourScheme < 0 || jigsawStatus.colourScheme > 2)
        jigsawStatus.colourScheme = 2;
    // The picture mode indexes the Mode menu's checks and the board's marks.
    if (jigsawStatus.pictureMode < 0 || jigsawStatus.pictureMode > 2)
        jigsawStatus.pictureMode = 0;
    // Only the current tray's top row is ever used, and every tray's is set
    // to 0 when it is shown; a damaged file's must not count slots before.
    for (int t = 0; t < TRAY_COUNT; t++)
        jigsawStatus.topRow[t] = 0;
}

// ---------------------------------------------------------------- the menus

const char *const menuTitles[MENU_COUNT] = {"&File", "&Tray", "&Mode", "&Help"};

// The first number is the popup's index in menuTitles, and the items appear in table order. A null
// text marks a tray entry, whose text trayEntryText writes. The keys named after the tabs are only
// shown; mapKey decides what they do, so a changed key must be changed in both places.
const MenuItem menuItems[] = {
    {0, ITEM_COMMAND, IDM_NEW_JIGSAW, "&New jigsaw...\tCtrl+N"},
    {0, ITEM_COMMAND, IDM_OPEN_JIGSAW, "&Open jigsaw...\tCtrl+O"},
    {0, ITEM_COMMAND, IDM_SAVE, "&Save     \tCtrl+S"},
    {0, ITEM_SEPARATOR, 0, nullptr},
    {0, ITEM_COMMAND, IDM_RESET, "&Reset jigsaw..."},
    {0, ITEM_COMMAND, IDM_COPY_PICTURE, "&Copy picture"},
    {0, ITEM_COMMAND, IDM_FULLSCREEN, "&Full-screen picture  \tF2"},
    {0, ITEM_SEPARATOR, 0, nullptr},
    {0, ITEM_COMMAND, IDM_EXIT, "&Exit\tCtrl+X"},
    {1, ITEM_HEADING, 0, "Current tray"},
    {1, ITEM_COMMAND, IDM_TRAY1, nullptr},
    {1, ITEM_COMMAND, IDM_TRAY2, nullptr},
    {1, ITEM_COMMAND, IDM_TRAY3, nullptr},
    {1, ITEM_COMMAND, IDM_TRAY4, nullptr},
    {1, ITEM_SEPARATOR, 0, nullptr},
    {1, ITEM_COMMAND, IDM_COMPACT, "&Compact\tF5"},
    {1, ITEM_SEPARATOR, 0, nullptr},
    {1, ITEM_HEADING, 0, "Transfer mode"},
    {1, ITEM_COMMAND, IDM_TRANSFER_NORMAL, " &Normal"},
    {1, ITEM_COMMAND, IDM_TRANSFER_TO1, " to Tray &1"},
    {1, ITEM_COMMAND, IDM_TRANSFER_TO2, " to Tray &2"},
    {1, ITEM_COMMAND, IDM_TRANSFER_TO3, " to Tray &3"},
    {1, ITEM_COMMAND, IDM_TRANSFER_TO4, " to Tray &4"},
    {1, ITEM_SEPARATOR, 0, nullptr},
    {1, ITEM_COMMAND, IDM_TRANSFER_ALL, "Transfer all pieces  \tIns"},
    {1, ITEM_COMMAND, IDM_TRANSFER_EDGES, "Transfer &edge pieces\tShift+Ins"},
    {2, ITEM_HEADING, 0, "Picture mode"},
    {2, ITEM_COMMAND, IDM_PICMODE_BLANK, " &blank"},
    {2, ITEM_COMMAND, IDM_PICMODE_CENTRE, " &centre mark"},
    {2, ITEM_COMMAND, IDM_PICMODE_OUTLINE, " &outline"},
    {2, ITEM_SEPARATOR, 0, nullptr},
    {2, ITEM_HEADING, 0, "Colour scheme"},
    {2, ITEM_COMMAND, IDM_SCHEME_LIGHT, "  &light"},
    {2, ITEM_COMMAND, IDM_SCHEME_MEDIUM, "  &medium"},
    {2, ITEM_COMMAND, IDM_SCHEME_DARK, "  &dark"},
    {2, ITEM_COMMAND, IDM_AUDIO, "&Audio feedback"},
    {3, ITEM_COMMAND, IDM_HELP, "&Help\tF1"},
    {3, ITEM_COMMAND, IDM_HELP_PICTURE, "Show help &picture  \tEsc"},
    {3, ITEM_COMMAND, IDM_SHOW_WHERE, "Show &where it goes\tH"},
    {3, ITEM_COMMAND, IDM_ABOUT, "&About ZKV..."},
};

const int menuItemCount = sizeof menuItems / sizeof menuItems[0];

// Starts from enabled and unchecked, and lets each case change only what differs. The Tray menu's
// items are not handled here but in trayMenuItemState, which is asked again whenever the trays
// change.
ItemState builtItemState(int id)
{
    ItemState state = {true, false};
    switch (id) {
    case IDM_RESET: state.enabled = jigsawStatus.allowReset != 0; break;
    case IDM_COPY_PICTURE:
    case IDM_FULLSCREEN: state.enabled = false; break;
    case IDM_HELP_PICTURE: state.enabled = jigsawStatus.allowHelpPicture != 0; break;
    case IDM_AUDIO: state.checked = jigsawStatus.audioFeedback != 0; break;
    }
    if (id >= IDM_PICMODE_BLANK && id <= IDM_PICMODE_OUTLINE)
        state.checked = jigsawStatus.pictureMode == id - IDM_PICMODE_BLANK;
    if (id >= IDM_SCHEME_LIGHT && id <= IDM_SCHEME_DARK)
        state.checked = jigsawStatus.colourScheme == id - IDM_SCHEME_LIGHT;
    return state;
}

ItemState trayMenuItemState(int id)
{
    ItemState state = {true, false};
    if (id >= IDM_TRAY1 && id <= IDM_TRAY4) {
        int t = id - IDM_TRAY1;
        state.checked = t == jigsawStatus.currentTray;
        // The current tray stays enabled even when empty, so the checked item is never greyed;
        // another tray needs at least one piece.
        state.enabled = state.checked || jigsawStatus.piecesInTray[t] > 0;
    } else if (id == IDM_COMPACT) {
        state.enabled = canCompact();
    } else if (id >= IDM_TRANSFER_NORMAL && id <= IDM_TRANSFER_TO4) {
        // The same subtraction as in doCommand, so the checked item is the one whose command would
        // set the present target.
        state.checked = id - IDM_TRANSFER_TO1 == jigsawStatus.transferTarget;
    } else if (id == IDM_TRANSFER_ALL || id == IDM_TRANSFER_EDGES) {
        state.enabled = canTransferAll();
    }
    return state;
}

// tray counts from 0 but is shown from 1: tray 1 holding 12 pieces reads "Tray[2] (12pcs)" with
// Ctrl+2. An empty tray leaves the count out.
void trayEntryText(int tray, char *buffer, int capacity)
{
    int n = tray + 1;
    if (jigsawStatus.piecesInTray[tray] > 0)
        formatText("%p  Tray[%i] (%ipcs)  \tCtrl+%i", buffer, capacity, n, jigsawStatus.piecesInTray[tray], n);
    else
        formatText("%p  Tray[%i]  \tCtrl+%i", buffer, capacity, n, n);
}

void pictureWindowTitle(char *buffer, int capacity)
{
    // The picture title is cut at its 79 characters first, whatever the
    // field holds, so that the progress after it always shows.
    const JigsawStatus &js = jigsawStatus;
    char title[TITLE_LENGTH];
    int length = 0;
    // Stops one short of the array to keep room for the closing zero, and so also ends on a field
    // that has no zero of its own.
    while (length < TITLE_LENGTH - 1 && js.title[length])
        title[length] = js.title[length], length++;
    title[length] = 0;
    const char *shown = length ? title : "<untitled>";
    if (js.piecesPlaced >= js.pieceCount)
        formatText("%pZKV: %s   (%i pieces, complete)", buffer, capacity, shown, js.pieceCount);
    else
        formatText("%pZKV: %s   (%i pieces, %i placed)", buffer, capacity, shown, js.pieceCount, js.piecesPlaced);
}

// --------------------------------------------------------- windows' places

int splitColumn(int left, int right)
{
    // The picture window gets the left three fifths and the tray window the rest: 0 to 1920 splits
    // at 1152. Multiplying before dividing keeps the whole-number division from losing the
    // fraction.
    return left + (right - left) * 3 / 5;
}

WindowBox helpWindowBox(int left, int top, int right, int bottom, const FrameMetrics &metrics)
{
    // A sixth of width plus height is a third of the area's mean side. For 1920 by 1040 the limit
    // is 493, so a picture of 1600 by 1200, mean 1400, shrinks to 563 by 422. Both sides are
    // scaled by the same ratio, which keeps the shape; a picture within the limit keeps its size.
    int limit = ((bottom - top) + (right - left)) / 6;
    int w = jigsawStatus.pictureWidth;
    int h = jigsawStatus.pictureHeight;
    int mean = (w + h) / 2;
    if (mean > limit) {
        w = w * limit / mean;
        h = h * limit / mean;
    }
    WindowBox box;
    box.width = w + 2 * metrics.frameWidth;
    box.height = h + metrics.caption + 2 * metrics.frameHeight;
    // Placed at the bottom right, with a scroll bar's width and 4 pixels left free at the right
    // edge.
    box.x = right - box.width - metrics.scrollWidth - 4;
    box.y = bottom - box.height;
    return box;
}

HelpPictureView helpPictureView;

// One axis: start inside first..end for a window of this length, from first
// when it does not fit.
static int keptStart(int start, int length, int first, int end)
{
    // The far end is tested first and the near end last, so the near end wins. In 0 to 1000, a
    // window of 300 at 900 moves to 700, while one of 1200 would land at -200 and starts at 0
    // instead.
    if (start > end - length)
        start = end - length;
    return start < first ? first : start;
}

WindowBox keptHelpWindowBox(WindowBox box, int left, int top, int right, int bottom)
{
    // Only the position is restored; the size is the one passed in, so a place kept from another
    // picture or screen is fitted to the present window.
    if (helpPictureView.moved) {
        box.x = keptStart(helpPictureView.x, box.width, left, right);
        box.y = keptStart(helpPictureView.y, box.height, top, bottom);
    }
    // Records where the window really opens, after any fitting, for helpWindowMoved to compare
    // with.
    helpPictureView.openedX = box.x;
    helpPictureView.openedY = box.y;
    return box;
}

void helpWindowMoved(int x, int y)
{
    // A report of the opening position is not a move by the player. Taking it for one would pin
    // the window there instead of letting helpWindowBox place it next time.
    if (x == helpPictureView.openedX && y == helpPictureView.openedY)
        return;
    helpPictureView.moved = true;
    helpPictureView.x = x;
    helpPictureView.y = y;
}
