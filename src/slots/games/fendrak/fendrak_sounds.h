#pragma once

#include "slots/engine/rules/slot_config.h"
#include "runtime/library.h"

namespace sarvento {

void addFendrakSounds(Library& library, const SlotConfig& config);

}  // namespace sarvento
