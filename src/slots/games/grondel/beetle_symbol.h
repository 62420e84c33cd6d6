#pragma once

#include "slots/engine/cabinet/slot_theme.h"

namespace sarvento {

/// The beetle at rest, its wink under the label "f1", and its dances under "f2" to "f4". A dance takes the whole reel
/// window for its stage, so its symbol clip must be in front of the others.
void addBeetleScenes(Clip& clip, const SlotTheme& theme);

/// For a dance that has just been started from its label: has the beetle wind itself up until its tune begins, and
/// gives it the total to double.
void cueDance(Clip& beetle, Millis untilTune, Credits total);

}  // namespace sarvento
