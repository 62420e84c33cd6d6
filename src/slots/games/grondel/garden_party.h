#pragma once

// How the garden marks its free games.

#include "slots/engine/cabinet/slot_theme.h"

namespace sarvento {

/// The frames of `background_mc.top_mc`.
enum GardenTopFrame { PlainTop = 1, FloweringTop };

/// Adds `background_mc`, in which the reel frame comes into flower.
void addGardenTop(Clip& page, const SlotTheme& theme);

/// Adds `party_mc`, empty on its first frame. Under the labels "award" and "end" a sign comes down over the reels, and
/// at the end it holds the field `sign_mc.win_txt`.
void addGardenParty(Clip& page, const SlotTheme& theme);

}  // namespace sarvento
