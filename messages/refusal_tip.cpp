// refusal_tip.cpp: where the balloon with a refused press's reason goes beside the cursor
#include "messages/refusal_tip.h"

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
