#pragma once

#include "slots/engine/rules/slot_properties.h"

namespace sarvento {

/// The standard machine, with tunes of its own for its two best symbols.
const SlotRules& pelloriaRules();

struct PelloriaProperties : SlotProperties {
    explicit PelloriaProperties(Callback saveHandler) : SlotProperties(pelloriaRules(), std::move(saveHandler)) {}
};

}  // namespace sarvento
