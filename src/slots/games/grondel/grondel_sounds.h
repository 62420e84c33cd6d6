#pragma once

#include "movie/music/score.h"
#include "slots/engine/rules/slot_config.h"

namespace sarvento {

/// The beat of the garden's own tune, which plays at the award and at the end of free games.
constexpr Seconds gardenBeat = 0.215;

void addGrondelSounds(Library& library, const SlotConfig& config);

}  // namespace sarvento
