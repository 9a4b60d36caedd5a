// refusal_tip_test.cpp: where the balloon with a refusal's reason goes beside the cursor, near each edge of the work area
#include <gtest/gtest.h>

#include "messages/refusal_tip.h"

namespace {

// Checks where placeRefusalTip puts a balloon of a given size for a cursor position and a work
// area. The expected place is 10 right of and 20 below the cursor. Where that would pass the right
// or bottom edge, the balloon turns to end 2 pixels before the cursor on that axis, and it is then
// moved inside the area. Pairs of cases one pixel apart fix the exact turning points.
TEST(RefusalTipPlace, BesideTheCursorTurnedAwayFromTheEdgesItWouldPassAndInsideTheWorkArea)
{
    const TipArea screen = {0, 0, 1280, 1024};
    const TipArea trayBelow = {0, 0, 1280, 984};    // a panel along the bottom
    // The origin is not 0, so a place worked out from the area's size instead of its edges would
    // fail.
    const TipArea offset = {100, 50, 1380, 1074};   // a second monitor's area
    const int W = 266, H = 46;
    // For example, at x = 1004 the balloon spans 1014 to 1280 and just fits; at 1005 it turns
    // left, to 1005 - 2 - 266 = 737.
    struct {
        const char *what;
        TipArea work;
        int x, y, width, height;
        int left, top;
        bool above, leftOfIt;
    } cases[] = {
        {"middle: below and right of the arrow", screen, 640, 512, W, H, 650, 532, false, false},
        {"left edge", screen, 0, 512, W, H, 10, 532, false, false},
        {"top edge", screen, 640, 0, W, H, 650, 20, false, false},
        {"right edge: left of the cursor", screen, 1279, 512, W, H, 1011, 532, false, true},
        {"just fits right", screen, 1280 - 10 - W, 512, W, H, 1280 - W, 532, false, false},
        {"one pixel more: left", screen, 1281 - 10 - W, 512, W, H, 1281 - 12 - 2 * W, 532, false, true},
        {"12 pixels from the bottom: above", screen, 640, 1012, W, H, 650, 964, true, false},
        {"just fits below", screen, 640, 1024 - 20 - H, W, H, 650, 1024 - H, false, false},
        {"one pixel more: above", screen, 640, 1025 - 20 - H, W, H, 650, 1025 - 22 - 2 * H, true, false},
        {"bottom right corner", screen, 1279, 1023, W, H, 1011, 975, true, true},
        {"a panel's edge, not the screen's", trayBelow, 640, 950, W, H, 650, 902, true, false},
        {"the cursor over the panel", trayBelow, 640, 1000, W, H, 650, 984 - H, true, false},
        {"the area's own left and top", offset, 100, 50, W, H, 110, 70, false, false},
        {"the area's own bottom right", offset, 1379, 1073, W, H, 1111, 1025, true, true},
        {"an area smaller than the balloon", {0, 0, 200, 30}, 100, 10, W, H, 0, 0, true, true},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        TipPlace place = placeRefusalTip(c.x, c.y, c.width, c.height, c.work);
        EXPECT_EQ(place.box.left, c.left);
        EXPECT_EQ(place.box.top, c.top);
        EXPECT_EQ(place.box.right, c.left + c.width);
        EXPECT_EQ(place.box.bottom, c.top + c.height);
        // The flags keep the side chosen even when the box is moved afterwards: over the panel,
        // 1000 - 2 - 46 = 952 becomes 938, still above.
        EXPECT_EQ(place.above, c.above);
        EXPECT_EQ(place.leftOfIt, c.leftOfIt);
    }
}

} // namespace
