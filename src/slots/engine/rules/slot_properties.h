#pragma once

#include "slots/engine/rules/slot_rules.h"
#include "terminal/gamble_cards.h"
#include "terminal/game_record.h"

namespace sarvento {

/// The lines played. Where the game fixes them, a write is accepted and changes nothing.
class PlayedLines {
public:
    explicit PlayedLines(const SlotConfig& config) : lines_(config.lineCount()), fixed_(!config.choosesLines) {}

    operator int() const { return lines_; }
    PlayedLines& operator=(int lines) {
        if (!fixed_) lines_ = lines;
        return *this;
    }

private:
    int lines_;
    bool fixed_;
};

/// What a game remembers from one visit to the next. It lives in the terminal, and is never stored.
struct SlotProperties : GameRecord {
    SlotProperties(const SlotRules& rules, Callback saveHandler)
        : GameRecord(std::move(saveHandler)), rules(rules), lines(rules.config()), slots(rules.getRandomNullSlots()) {}

    const SlotRules& rules;

    PlayedLines lines;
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
