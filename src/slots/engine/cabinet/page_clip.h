#pragma once

#include "slots/engine/cabinet/slot_theme.h"

namespace sarvento {

/// The page as it opens: texts empty, and everything that belongs to free games, gamble and autoplay out of sight.
void buildSlotPage(Clip& page, const SlotTheme& theme);

/// The badge right of the title, with its field `win_txt`.
void addRunningTotal(Clip& clip, const SlotTheme& theme);

}  // namespace sarvento
