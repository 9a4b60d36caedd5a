// cursor_moves.h: the moves of the keyboard's cursors in the tray window and on the board
#ifndef VEXTARI_MODEL_CURSOR_MOVES_H
#define VEXTARI_MODEL_CURSOR_MOVES_H

// Left and Right go a slot (a cell) along, Up and Down a row; Home and End
// to the first and last slot (the row's ends on the board); the page moves
// a window's height of rows.
enum CursorMove {
    CURSOR_LEFT,
    CURSOR_RIGHT,
    CURSOR_UP,
    CURSOR_DOWN,
    CURSOR_HOME,
    CURSOR_END,
    CURSOR_PAGE_UP,
    CURSOR_PAGE_DOWN
};

#endif
