/*
 * Declares the call that puts the game's sounds into the library.
 */
#pragma once

#include "runtime/library.h"
#include "slots/engine/rules/slot_config.h"

namespace sarvento {

void addFendrakSounds(Library& library, const SlotConfig& config);

}  // namespace sarvento
