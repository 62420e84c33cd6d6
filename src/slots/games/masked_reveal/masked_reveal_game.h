#pragma once

#include "slots/engine/page/slot_game.h"

namespace sarvento {

/// A game whose free spins are not spun: covers are laid over the new screen, and open one by one.
class MaskedRevealGame : public SlotGame {
public:
    MaskedRevealGame(GameClient& holder, std::unique_ptr<SlotRound> round);

    /// By cell, the covers that lie on the screen now.
    const std::array<Clip*, cellCount>& bonusSlotsMasksMc() const;
};

}  // namespace sarvento
