// refusals.h: why the board or a tray refused what the player did, and the short text that tells the player so
//
// The rules return one of these; the windows show its text beside the cursor
// for a moment, besides the squeak that the rules sound themselves.
#ifndef VEXTARI_MESSAGES_REFUSALS_H
#define VEXTARI_MESSAGES_REFUSALS_H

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

// A rectangle of the screen in pixels, its right and bottom edges outside it.
struct TipArea {
    int left, top, right, bottom;
};

// Where the balloon with the reason goes, for a balloon of width × height
// (its stem included) and the cursor's point at (x, y).
struct TipPlace {
    TipArea box;
    bool above;      // above the cursor, its stem at its bottom edge
    bool leftOfIt;   // left of the cursor, its stem at its right end
};

// Below and right of the cursor's arrow, where the balloon never covers the
// arrow; above the cursor where it would pass the work area's bottom, left of
// it where it would pass the right edge; and always inside the work area,
// from its top-left corner when the area is smaller than the balloon.
TipPlace placeRefusalTip(int x, int y, int width, int height, TipArea work);

#endif
