#pragma once

#include "movie/music/band.h"
#include "slots/engine/rules/slot_config.h"

namespace sarvento {

/// Arranges from a game's band the sounds that its rule sheet names for scatters, anticipation and free games, each as
/// long as the game waits for it. One that the library already has is left alone, so a game adds its special ones
/// first.
void addBandSounds(Library& library, const SlotConfig& config, const Band& band);

/// How long a reel keeps the player waiting after the second scatter.
Millis anticipationLength(const SlotConfig& config);

/// How long the game waits for one of its `combsSounds`.
Millis winSoundLength(const SlotConfig& config, std::string_view name);

}  // namespace sarvento
