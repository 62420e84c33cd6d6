#pragma once

#include "slots/engine/cabinet/slot_theme.h"

namespace sarvento {

/// A win moves for this long and then comes to rest, so that a page left alone costs nothing.
constexpr int winFrames = 300;
/// One beat of a motion.
constexpr int motionPeriod = 25;

/// One frame for each symbol, whose first child holds that symbol's scenes.
void buildSymbolClip(Clip& slot, const SlotTheme& theme);

/// The symbol at rest, and its win under `winLabel`.
void addSymbolScenes(Clip& clip, const SlotTheme& theme, Symbol symbol);

/// `strength` scales the motion down to rest at 0.
Pose poseOf(Motion motion, int step, double strength = 1);
/// 1 through a win scene, falling to 0 at its end.
double winStrength(int step);

}  // namespace sarvento
