#pragma once

#include "slots/engine/page/slot_game.h"

namespace sarvento {

/// A game whose free spins are not spun: covers are laid over the new screen, and open one by one.
class MaskedRevealGame : public SlotGame {
public:
    MaskedRevealGame(GameClient& holder, std::unique_ptr<SlotRound> round);
};

}  // namespace sarvento
