#pragma once

#include "slots/engine/rules/slot_properties.h"

namespace sarvento {

/// The standard machine, whose free spins are uncovered instead of spun.
const SlotRules& vireldaRules();

struct VireldaProperties : SlotProperties {
    explicit VireldaProperties(Callback saveHandler) : SlotProperties(vireldaRules(), std::move(saveHandler)) {}
};

}  // namespace sarvento
