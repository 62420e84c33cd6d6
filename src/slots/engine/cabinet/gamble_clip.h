/*
 * Builds the double-up panel in a slot game's own colours and scenery.
 */
#pragma once

#include "slots/engine/cabinet/slot_theme.h"

namespace sarvento {

void buildGamblePanel(Clip& panel, const SlotTheme& theme);

}  // namespace sarvento
