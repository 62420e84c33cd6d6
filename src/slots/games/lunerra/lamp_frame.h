#pragma once

// The strings of lamps on the frame around the reels, which are lit for the free games.

#include "slots/engine/cabinet/slot_theme.h"

namespace sarvento {

/// Adds `background_mc` with its eight parts, unlit. When lit, its `top_mc` also has the field `win_txt`.
void addLampFrame(Clip& page, const SlotTheme& theme);
void lightLampFrame(const Clip& page, bool lit);

}  // namespace sarvento
