#pragma once

#include "slots/engine/rules/slot_properties.h"

namespace sarvento {

/// The standard machine, with a brief message for a retrigger.
const SlotRules& tazmundRules();

struct TazmundProperties : SlotProperties {
    explicit TazmundProperties(Callback saveHandler) : SlotProperties(tazmundRules(), std::move(saveHandler)) {}
};

}  // namespace sarvento
