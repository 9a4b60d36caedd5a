// board_ui.h: what the board's rules need of the picture window: its size, scrolling, scroll bars, drawing a cell, feedback
//
// board_ui_win32.cpp carries these out on the real window; board_ui_host.cpp
// records them for the native tests (board/board_ui_host.h). The progress and
// the completion, which are the shell's, go through model/shell_notices.h.
#ifndef VEXTARI_BOARD_BOARD_UI_H
#define VEXTARI_BOARD_BOARD_UI_H

// Whether the picture window exists.
bool boardWindowOpen();
// The picture window's client width and height.
void boardClientSize(int *width, int *height);
// Invalidates the whole client area without erasing it.
void boardInvalidateAll();
// Moves the client area's pixels by distance along one axis, invalidates the
// uncovered strip without erasing it and has it painted at once.
void boardScrollPixels(bool vertical, int distance);
// The scroll bar's position now.
int boardScrollBarPosition(bool vertical);
// Range 0..maximum, page, position; the bar is disabled when page covers
// the whole range.
void boardSetScrollBar(bool vertical, int maximum, int page, int position);
// Draws one cell in mode CELL_PLACED, CELL_CENTRE_MARK or CELL_OUTLINE,
// keeping the ghost intact.
void boardPaintCell(int piece, int x, int y, int mode);
void boardSqueak();
// Takes away any ghost; when shown, draws the keyboard's cursor at window
// position (x, y): a frame on the cellSize square, with the selected
// piece's ghost in it.
void boardShowCursor(int x, int y, bool shown);
// The hint's marking: the outline of piece's cell at (x, y) in a colour that
// stands out from the board, keeping the ghost intact; putting the cell back
// as it was (its square repainted, the cells it touches marked for the idle
// redraw); and the timer whose ticks call hintTick.
void boardMarkHint(int piece, int x, int y);
void boardRestoreHint(int x, int y);
void boardHintTimer(bool run);
// Tells the player what the automatic save to dataFileName, whose result was
// saved, has to tell: a failure, or once a backup left holding an older status.
void boardAutosaved(bool saved);

#endif
