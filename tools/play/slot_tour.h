#pragma once

#include "play/virtual_game.h"

namespace sarvento {

/// Called when the tour shows something worth a picture.
using Sight = std::function<void(const std::string& name)>;

/// Plays through everything that a slot game shows: bets, info pages, a win, the gamble, and a whole series of free
/// games with its feature and a retrigger. The payout budget must be ample.
void tourSlotGame(VirtualGame& game, GameId gameId, const Sight& see);

}  // namespace sarvento
