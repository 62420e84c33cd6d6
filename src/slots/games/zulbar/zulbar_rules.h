#pragma once

#include "slots/engine/rules/slot_properties.h"

namespace sarvento {

/// Five fixed lines, no wild and no free games; a spin's reels tend to fill with one symbol.
const SlotRules& zulbarRules();

struct ZulbarProperties : SlotProperties {
    explicit ZulbarProperties(Callback saveHandler) : SlotProperties(zulbarRules(), std::move(saveHandler)) {}
};

}  // namespace sarvento
