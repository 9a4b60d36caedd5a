// refusals.cpp: the texts that tell the player why a press was refused
#include "texts/refusals.h"

// Maps a refusal code to a fixed text, with several codes sharing one where the player needs the
// same advice.
#define TEXT_SELECT_FIRST "Select a piece in the tray first"
#define TEXT_NOT_HERE "Not this piece's place"
#define TEXT_TURN_FIRST \
    "Turn this piece first: right-click its top right to turn it clockwise, its top left anticlockwise, " \
    "its lower half to turn it round"

const char *refusalText(int refusal)
{
    switch (refusal) {
    case REFUSAL_NOTHING_SELECTED:
    case REFUSAL_HOLE_SELECTED:
        return TEXT_SELECT_FIRST;
    case REFUSAL_OUTSIDE_PICTURE:
    case REFUSAL_WRONG_CELL:
        return TEXT_NOT_HERE;
    case REFUSAL_TURNED:
        return TEXT_TURN_FIRST;
    case REFUSAL_PIECES_DO_NOT_TURN:
        return "Pieces of this jigsaw do not turn";
    }
    // REFUSAL_NONE, REFUSAL_NO_NEXT_CELL, REFUSAL_NO_SLOT and unknown values end here, so a caller
    // must test for null before using the text.
    return nullptr;
}
