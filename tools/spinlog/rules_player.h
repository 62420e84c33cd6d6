#pragma once

#include "runtime/virtual/virtual_device.h"
#include "slots/games/game_rounds.h"

namespace sarvento {

/// Plays a game on its rules and bookings alone: 1 credit on every line, from a balance that never runs out.
class RulesPlayer {
public:
    RulesPlayer(GameId gameId, std::uint64_t seed, double budget)
        : device_(seed), terminal(std::to_string(largestNumber / 2), [](const std::string& /*saved*/) {}) {
        terminal.maxWin = budget;
        round = makeRound(gameId, terminal);
    }

    /// One paid spin and all its free games, and then the take. `afterDraw` is called for every spin.
    template <typename Observer>
    void playRound(Observer afterDraw) {
        do {
            round->bookSpin();
            round->getScrollingGameResult();
            afterDraw();
        } while (round->isFreeSpinDue());
        round->endFreeGames();
        if (round->record().paid() > 0) round->take();
    }

private:
    VirtualDevice device_;

public:
    Terminal terminal;
    std::unique_ptr<SlotRound> round;
};

}  // namespace sarvento
