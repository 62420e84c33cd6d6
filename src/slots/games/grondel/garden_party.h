#pragma once

// How the garden marks its free games.

#include "slots/engine/cabinet/slot_theme.h"

namespace sarvento {

/// Adds `background_mc`. On frame 2 of its `top_mc` the reel frame comes into flower.
void addGardenTop(Clip& page, const SlotTheme& theme);

/// Adds `party_mc`, empty on its first frame. Under the labels "award" and "end" a sign comes down over the reels, and
/// at the end it holds the field `sign_mc.win_txt`.
void addGardenParty(Clip& page, const SlotTheme& theme);

}  // namespace sarvento
