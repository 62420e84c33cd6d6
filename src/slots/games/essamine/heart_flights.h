#pragma once

#include "slots/engine/rules/screen.h"

namespace sarvento {

// For each cell, its stretch of the angel's timeline. The heart is carried up to the middle frame, and lands on the
// next.
constexpr std::array<int, cellCount> heartAnimtionStartFrame{180, 405, 630, 135, 360, 585, 90, 315,
                                                             540, 45,  270, 495, 1,   225, 450};
constexpr std::array<int, cellCount> heartAnimtionMiddleFrame{213, 438, 663, 163, 389, 614, 112, 337,
                                                              562, 59,  287, 510, 10,  236, 460};
constexpr std::array<int, cellCount> heartAnimtionEndFrame{224, 449, 674, 179, 404, 629, 134, 359,
                                                           584, 89,  314, 539, 44,  269, 494};

}  // namespace sarvento
