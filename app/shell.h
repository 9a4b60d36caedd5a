// shell.h: the tray window's rules that need no window: command numbers, the key map, what each command does, the menu's items, texts and states, and the windows' sizes and places
#ifndef VEXTARI_APP_SHELL_H
#define VEXTARI_APP_SHELL_H

#define IDM_SAVE 100
#define IDM_RESET 101
#define IDM_COPY_PICTURE 102
#define IDM_FULLSCREEN 103
#define IDM_EXIT 104
#define IDM_TRAY1 105
#define IDM_TRAY2 106
#define IDM_TRAY3 107
#define IDM_TRAY4 108
#define IDM_COMPACT 109
#define IDM_TRANSFER_NORMAL 110
#define IDM_TRANSFER_TO1 111
#define IDM_TRANSFER_TO2 112
#define IDM_TRANSFER_TO3 113
#define IDM_TRANSFER_TO4 114
#define IDM_TRANSFER_ALL 115
#define IDM_PICMODE_BLANK 116
#define IDM_PICMODE_CENTRE 117
#define IDM_PICMODE_OUTLINE 118
#define IDM_SCHEME_LIGHT 119
#define IDM_SCHEME_MEDIUM 120
#define IDM_SCHEME_DARK 121
#define IDM_AUDIO 122
#define IDM_HELP 123
#define IDM_HELP_PICTURE 124
#define IDM_ABOUT 125
// The commands that start or open another jigsaw, in a block of their own.
#define IDM_NEW_JIGSAW 130
#define IDM_OPEN_JIGSAW 131
// The helping hand's commands, in a block of their own.
#define IDM_SHOW_WHERE 132
#define IDM_TRANSFER_EDGES 133

// The virtual-key codes that the key map knows, as the system numbers them.
#define KEY_ESCAPE 0x1B
#define KEY_INSERT 0x2D
#define KEY_F1 0x70
#define KEY_F2 0x71
#define KEY_F5 0x74
#define KEY_H 0x48

// mapKey's answer to Esc while the help picture window is open: close it,
// and no command.
#define KEY_CLOSE_HELP (-1)

// The command of a key press (0 for none), with the Control key's state,
// whether the help picture window is open and the Shift key's state; reads
// the record.
int mapKey(int key, bool control, bool helpOpen, bool shift = false);

// Whether id is one of the command numbers (100..125, 130..133).
bool isCommand(int id);

// Carries out command id: changes the record, calls the tray and
// board rules and reaches the windows through app/shell_ui.h. True for every
// command, also when it changes nothing; false for any other number. Before
// a jigsaw is open only the help and the About box do anything.
bool doCommand(int id);

// The mouse wheel: a notch is WHEEL_NOTCH of its turn, and a fine wheel
// sends parts of one. What it has turned short of a whole notch waits for
// the next turn over the same window.
#define WHEEL_NOTCH 120
struct WheelState {
    int unspent;    // the turn not yet spent on whole notches
    bool overBoard; // over which window it was turned
};
// The whole notches (positive away from the player) that a turn of delta
// over the board (or else the tray window) makes, keeping the rest in wheel.
int wheelNotches(WheelState *wheel, int delta, bool overBoard);

// Brings the view fields of a record just loaded into line before anything
// draws: no selection, a colour scheme and a picture mode that exist, and
// every tray shown from its first row.
void settleViewFields();

// ---------------------------------------------------------------- the menus

#define MENU_COUNT 4
#define MENU_TEXT_CAPACITY 200

enum MenuItemKind { ITEM_COMMAND, ITEM_SEPARATOR, ITEM_HEADING };

struct MenuItem {
    int menu; // 0..3: File, Tray, Mode, Help
    int kind;
    int id;   // 0 for separators and headings
    const char *text;
};

extern const char *const menuTitles[MENU_COUNT];
// Every item of the menu bar, menu by menu, in order. The tray entries carry
// no text here: refreshTrayMenu gives them theirs.
extern const MenuItem menuItems[];
extern const int menuItemCount;

struct ItemState {
    bool enabled;
    bool checked;
};

// The state of a command item in a newly built menu bar, before
// refreshTrayMenu sets the Tray menu's items.
ItemState builtItemState(int id);
// The state refreshTrayMenu gives to items 105..115 and 131.
ItemState trayMenuItemState(int id);
// The text of tray t's entry (0..3) into a buffer of capacity + 1 characters.
void trayEntryText(int tray, char *buffer, int capacity);
// The picture window's title into a buffer of capacity + 1 characters: the
// picture title, the piece count and how many are placed, or "complete".
void pictureWindowTitle(char *buffer, int capacity);

// --------------------------------------------------------- windows' places

struct WindowBox {
    int x, y, width, height;
};

// The column where the work area from left to right is split between the
// picture window (left) and the tray window.
int splitColumn(int left, int right);

// The system's measures that the help picture window's size depends on.
struct FrameMetrics {
    int frameWidth;    // dialog-frame border width
    int frameHeight;   // dialog-frame border height
    int caption;       // caption height
    int scrollWidth;   // vertical scroll bar width
};

// The help picture window on the work area (left, top, right, bottom): its
// client area has the picture's proportions and sits on the bottom edge,
// just left of the tray window's scroll bar.
WindowBox helpWindowBox(int left, int top, int right, int bottom, const FrameMetrics &metrics);

// Where the player last moved the help picture window to in this run, which
// is not saved: the next opening shows it there.
struct HelpPictureView {
    bool moved;
    int x, y;             // the window's top-left corner, screen coordinates
    int openedX, openedY; // where it was opened, which is no move of the player's
};
extern HelpPictureView helpPictureView;
// The help picture window's box: at the player's place when there is one,
// moved only as far as it takes to keep it on the work area.
WindowBox keptHelpWindowBox(WindowBox box, int left, int top, int right, int bottom);
// The help picture window now has its top-left corner at (x, y).
void helpWindowMoved(int x, int y);

#endif
