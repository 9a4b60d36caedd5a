// play_keys.h: the keys that play the pieces: the cursors in the tray window and on the board, their presses and the turns, beside the commands' key map
#ifndef VEXTARI_APP_PLAY_KEYS_H
#define VEXTARI_APP_PLAY_KEYS_H

// The virtual-key codes of the play keys, as the system numbers them; each
// gives no command in mapKey.
#define KEY_TAB 0x09
#define KEY_RETURN 0x0D
#define KEY_SPACE 0x20
#define KEY_PAGE_UP 0x21
#define KEY_PAGE_DOWN 0x22
#define KEY_END 0x23
#define KEY_HOME 0x24
#define KEY_LEFT 0x25
#define KEY_UP 0x26
#define KEY_RIGHT 0x27
#define KEY_DOWN 0x28

enum PlayAction {
    PLAY_NONE,   // not a play key
    PLAY_MOVE,   // moves the cursor that has the keys (argument: a CursorMove)
    PLAY_PRESS,  // a left press on the cursor's slot or cell
    PLAY_SWITCH, // the keys go from the tray to the board, or back
    PLAY_TURN,   // a right press asking for argument quarter turns
};

struct PlayKey {
    int action;
    int argument;
};

// The play key of a key press; PLAY_NONE for any other key and for every
// key with Control held. It reads nothing else: each key means the same in
// every state, and what it does there is what the press it stands for does.
PlayKey mapPlayKey(int key, bool control);

// Carries out a play key while a jigsaw is open: a move or the switch moves
// a cursor; a press or a turn calls the rules a press of the mouse calls,
// at a point of the cursor's slot or cell (a turn with no tray cursor shown
// at the selected slot). Returns what refused it (texts/refusals.h).
int doPlayKey(PlayKey key);

#endif
