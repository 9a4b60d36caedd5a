// refusals.cpp: the texts that tell the player why a press was refused, and where their balloon goes
#include "messages/refusals.h"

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

// The stem's point lies this far right of and below the cursor's point, past
// the arrow's tip and tail; turned above or left, it stops this short of it.
#define TIP_OFFSET_X 10
#define TIP_OFFSET_Y 20
#define TIP_GAP 2

// The start of a balloon of this length on one axis, after (or, when that
// passes the area's end, before) the cursor, kept inside the area.
static int tipStart(int cursor, int after, int length, int areaStart, int areaEnd, bool *before)
{
    int start = cursor + after;
    *before = start > areaEnd - length;
    if (*before)
        start = cursor - TIP_GAP - length;
    if (start > areaEnd - length)
        start = areaEnd - length;
    if (start < areaStart)
        start = areaStart;
    return start;
}

TipPlace placeRefusalTip(int x, int y, int width, int height, TipArea work)
{
    TipPlace place;
    place.box.left = tipStart(x, TIP_OFFSET_X, width, work.left, work.right, &place.leftOfIt);
    place.box.top = tipStart(y, TIP_OFFSET_Y, height, work.top, work.bottom, &place.above);
    place.box.right = place.box.left + width;
    place.box.bottom = place.box.top + height;
    return place;
}
