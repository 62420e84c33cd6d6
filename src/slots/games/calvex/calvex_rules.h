#pragma once

#include "slots/engine/rules/slot_properties.h"

namespace sarvento {

/// The standard machine, whose free spins are uncovered instead of spun.
const SlotRules& calvexRules();

struct CalvexProperties : SlotProperties {
    explicit CalvexProperties(Callback saveHandler) : SlotProperties(calvexRules(), std::move(saveHandler)) {}
};

}  // namespace sarvento
