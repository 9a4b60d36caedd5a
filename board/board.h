// board.h: the picture window's view and scrolling, its cells, placing pieces and the idle redraw of board cells
//
// The view's arithmetic and placing are portable code over the record and the
// piece table; what they need of the window goes through board/board_ui.h.
#ifndef VEXTARI_BOARD_BOARD_H
#define VEXTARI_BOARD_BOARD_H

#include "model/cursor_moves.h"
#include "model/scroll_codes.h"

// Cell drawing modes of drawBoardCell; an unplaced cell is drawn in pictureMode.
#define CELL_PLACED (-1)
#define CELL_BLANK 0
#define CELL_CENTRE_MARK 1
#define CELL_OUTLINE 2

// A rectangle of the picture window's client area, right and bottom included
// in the test of markBoardCells.
struct BoardRect {
    int left, top, right, bottom;
};

// View state that is not saved with the record.
struct BoardViewState {
    // The cell (row x columns + column) that a double click in the tray
    // window places at; -1 until a placement has been tried in this picture window.
    int nextCell = -1;
    bool redrawBusy = false; // set while the idle redraw runs
    // Where the idle redraw resumes its scan of the visible cells, counted
    // in reading order from the first; a paint's marks start it again from
    // the first, so that cells are drawn in reading order.
    int redrawCursor = 0;
    // The keyboard's cursor on the board, a cell; it starts on the top left
    // cell of the picture and stays where it is left. keysOnBoard: the
    // cursor keys move it, not the tray's.
    int cursorCol = 0, cursorRow = 0;
    bool keysOnBoard = false;
    // The cell that a hint marks (the piece whose home it is), -1 when none,
    // and how far its marking has gone: the outline is drawn at the even
    // steps and the cell put back at the odd ones.
    int hintPiece = -1;
    int hintStep = 0;
};
extern BoardViewState boardView;

// Recomputes the board's offsets for the picture window's client size,
// repaints it and sets both scroll bars.
void fitBoardToWindow();
// One scroll bar notification: code a ScrollCode, thumb the thumb's position.
void scrollBoard(bool vertical, int code, int thumb);
// Scrolls the board just far enough to show piece's home cell whole (to the
// cell's start where it is larger than the view); nothing where it shows.
void scrollCellIntoView(int piece);
// Sets one scroll bar's range, page and position from the view; disabled,
// not hidden, when nothing can be scrolled.
void updateBoardScrollBar(bool vertical);
// The inclusive ranges of columns and rows whose squares reach into the
// client area, -1 where there are none. The piece table must be locked.
void visibleCells(int *firstCol, int *firstRow, int *lastCol, int *lastRow);
// The window position of a visible cell's square; false for a cell outside
// visibleCells. The piece table must be locked.
bool cellPosition(int col, int row, int *x, int *y);

// Marks for the idle redraw the cells whose squares the rectangle touches.
void markBoardCells(BoardRect rect);
// Draws the first visible board cell marked for drawing, in reading order
// from where the last one was found (on from the start, back to there); true
// when it drew one.
bool redrawNextBoardCell();
// Draws one cell at window position (x, y) in the given mode; a mode other
// than placed, centre mark or outline draws nothing.
void drawBoardCell(int piece, int x, int y, int mode);
// The three below return REFUSAL_NONE when the piece was placed, otherwise
// what refused it (texts/refusals.h); each refusal but an empty selection
// has sounded the squeak.
// A button press in the picture window at client position (x, y).
int boardClick(int x, int y);
// Tries to place the selected piece in cell (col, row). Every 20th piece
// starts the automatic save, which runs beside play (a background save,
// model/datafile.h); the last piece waits for it before the completion.
int placePiece(int col, int row);
// Waits for an automatic save still running and tells its result
// (boardAutosaved), once; nothing when there is none. Every other save, and
// leaving the jigsaw, comes after it; the tray window calls it when told
// that the save's worker has finished.
void finishAutosave();
// A double click in the tray window: tries the selected piece at the next cell.
int placeAtNextCell();

// ---- the keyboard's cursor (board_cursor.cpp)

// Shows the cursor's frame on its cell, with the ghost of the selected piece
// in it, after scrolling the board just enough to bring the cell into view.
void showBoardCursor();
// Takes the frame and the ghost away.
void hideBoardCursor();
// Moves the cursor a cell, to the row's ends or a window's height, never
// past the picture's edges, and shows it.
void moveBoardCursor(int move);
// A left press on the cursor's cell (boardClick), after which the cursor
// shows again; boardClick's answer.
int pressBoardCursor();
// Where the selected piece goes: the board scrolls just far enough to show
// its cell, whose outline is then drawn in a contrasting colour HINT_MARKS
// times, a tick apart, and the cell put back as it was. With no piece
// selected, the squeak and REFUSAL_NOTHING_SELECTED (or, for a hole,
// REFUSAL_HOLE_SELECTED); otherwise REFUSAL_NONE. Nothing of the record
// changes but what the scroll changes.
int showWhereItGoes();
// One tick of the hint's timer: the next step of the marking; the last puts
// the cell back and stops the timer.
void hintTick();
#define HINT_MARKS 3
// The picture window's timer whose ticks call hintTick, and their period in
// milliseconds: the marking lasts about a second.
#define HINT_TIMER 2
#define HINT_TICK 200

#endif
