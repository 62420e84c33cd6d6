#pragma once

// What the card bonus and its clips agree on.

#include <array>

#include "runtime/display/geometry.h"

namespace sarvento {

/// By kind. A ticket's clips are its name followed by "_btn_mc" and "_lbl_mc".
inline constexpr std::array ticketNames{"free", "bronze", "silver", "gold"};
constexpr int kindCount = std::ssize(ticketNames);

/// The frames of a ticket's label.
enum LabelFrame { NoTicket = 1, Playable, FreeCountdown, NoTimeKnown, ReplacedByTier, TierCountdown };

/// `round_mc` explains the game on this frame. Each later one singles out the ticket in play.
constexpr int invitationFrame = 1;

constexpr int cardsPerRow = 4;
constexpr Size cardPitch{85, 115};
constexpr Rect cardArea{0, 0, 81, 110};

// The frames of a card. Its first shows the back.
constexpr int cardTurnFrame = 2;
constexpr int firstFaceUpFrame = 6;

}  // namespace sarvento
