#pragma once

// The big message over the reels at the award and at the end of free games.

#include "slots/engine/cabinet/slot_theme.h"

namespace sarvento {

constexpr Rect bannerArea{90, 98, 460, 234};

/// Adds `main_bonus_message_mc`, hidden.
void addBanner(Clip& page, const SlotTheme& theme);

// For a game that words its own frames.

/// The game's scene in a frame, under turning rays and falling confetti.
void addBannerStage(Clip& frame, const SlotTheme& theme, Rect area = bannerArea);
/// A symbol dancing on either side of the banner.
void addBannerDancers(Clip& frame, const SlotTheme& theme, Symbol symbol);
/// A line of the banner, `y` below its top, that pops up as the frame begins; it is the field `name` of the frame.
TextField& addBannerLine(Clip& frame, const std::string& name, double y, const TextStyle& style,
                         const std::string& text = {});

}  // namespace sarvento
