// refusals.cpp: the texts that tell the player why a press was refused
#include "texts/refusals.h"

#define TEXT_SELECT_FIRST "Select a piece in the tray first"
#define TEXT_NOT_HERE "Not this piece's place"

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
        return "Turn this piece first: right-click it in the tray";
    case REFUSAL_PIECES_DO_NOT_TURN:
        return "Pieces of this jigsaw do not turn";
    }
    return nullptr;
}
