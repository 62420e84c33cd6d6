#pragma once

#include "slots/engine/cabinet/slot_theme.h"

namespace sarvento {

/// Holds a field for everything that pays.
void buildPayTable(Clip& page, const SlotTheme& theme);
void buildRulesPage(Clip& page, const SlotTheme& theme, std::size_t index);

}  // namespace sarvento
