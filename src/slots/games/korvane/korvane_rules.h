#pragma once

#include "slots/engine/rules/slot_properties.h"

namespace sarvento {

/// The standard machine, with music through its free games.
const SlotRules& korvaneRules();

struct KorvaneProperties : SlotProperties {
    explicit KorvaneProperties(Callback saveHandler) : SlotProperties(korvaneRules(), std::move(saveHandler)) {}
};

}  // namespace sarvento
