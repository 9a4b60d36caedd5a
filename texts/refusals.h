// refusals.h: why the board or a tray refused what the player did, and the short text that tells the player so
//
// The rules return one of these; the windows show its text beside the cursor
// for a moment, besides the squeak that the rules sound themselves.
#ifndef VEXTARI_TEXTS_REFUSALS_H
#define VEXTARI_TEXTS_REFUSALS_H

enum Refusal {
    REFUSAL_NONE = 0,           // nothing was refused: the press did what it asks
    REFUSAL_NOTHING_SELECTED,   // a press on the board with no slot selected (silent)
    REFUSAL_HOLE_SELECTED,      // a press on the board with a hole selected
    REFUSAL_OUTSIDE_PICTURE,    // a press on the board beside the picture
    REFUSAL_WRONG_CELL,         // the selected piece does not belong to the cell
    REFUSAL_TURNED,             // the right cell, but the piece is not in its home orientation
    REFUSAL_NO_NEXT_CELL,       // a double click in the tray before any cell was tried
    REFUSAL_PIECES_DO_NOT_TURN, // a turn in a jigsaw made without random orientation
    REFUSAL_NO_SLOT,            // a press in the tray window beside every slot
};

// The text that tells the player why, or null for a refusal that has none
// (and for REFUSAL_NONE).
const char *refusalText(int refusal);

#endif
