#pragma once

// Where things stand on every slot page, in page units.

#include "movie/style.h"
#include "slots/engine/page/reels.h"

namespace sarvento {

constexpr Rect reelWindow{42, 65, 556, 300};
constexpr Rect symbolArea{0, 0, slotWidth, slotHeight};
constexpr Rect dashboardArea{6, 380, 628, 95};
/// Left and right of the title, for what shows during free games.
constexpr Rect leftBadgeArea{8, 7, 140, 44};
constexpr Rect rightBadgeArea{492, 7, 140, 44};

constexpr Rect cellArea(int reel, int row) {
    const Point corner = cellPosition(reel, row);
    return {reelWindow.x + corner.x, reelWindow.y + corner.y, slotWidth, slotHeight};
}

}  // namespace sarvento
