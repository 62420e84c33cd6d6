#pragma once

#include "slots/engine/rules/slot_rules.h"
#include "terminal/gamble_cards.h"
#include "terminal/game_record.h"

namespace sarvento {

/// What a game remembers from one visit to the next. It lives in the terminal, and is never stored.
struct SlotProperties : GameRecord {
    SlotProperties(const SlotRules& rules, Callback saveHandler)
        : GameRecord(std::move(saveHandler)),
          rules(rules),
          lines(rules.config().lineCount()),
          slots(rules.getRandomNullSlots()) {}

    const SlotRules& rules;

    int lines;
    int betPerLine = 1;
    /// Free games awarded and started in the running series; both 0 outside one.
    int freeGames = 0;
    int freeGame = 0;
    /// Gamble steps taken on the current win.
    int gamble = 0;
    Screen slots;
    CardHistory<6> gambleIcons;
};

}  // namespace sarvento
