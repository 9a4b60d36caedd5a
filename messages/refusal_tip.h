// refusal_tip.h: where the balloon with a refused press's reason goes beside the cursor
#ifndef VEXTARI_MESSAGES_REFUSAL_TIP_H
#define VEXTARI_MESSAGES_REFUSAL_TIP_H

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
