#pragma once

#include "slots/engine/rules/slot_properties.h"

namespace sarvento {

/// The standard machine, whose reels turn longer once two scatters have landed.
const SlotRules& ustrelRules();

struct UstrelProperties : SlotProperties {
    explicit UstrelProperties(Callback saveHandler) : SlotProperties(ustrelRules(), std::move(saveHandler)) {}
};

}  // namespace sarvento
