#pragma once

#include "slots/engine/rules/slot_config.h"

namespace sarvento {

struct Draw {
    /// The free games awarded in the running series; 0 outside one.
    int freeGames = 0;
    RandomSource source = RandomSource::Direct;
};

struct LineWin {
    int pay = 0;  // In bets per line. The other two mean nothing when it is 0.
    Symbol symbol = noSymbol;
    int length = 0;

    bool operator==(const LineWin&) const = default;
};

/// How a game draws screens and what they are worth. It holds no state, and knows nothing of money or display.
class SlotRules : public Interface {
public:
    explicit SlotRules(SlotConfig config);

    const SlotConfig& config() const { return config_; }

    /// The bag: every symbol as often as its weight, in order.
    const std::vector<Symbol>& slotsDistribution() const { return slotsDistribution_; }
    Symbol getRandomSlot(SymbolSet excluded, Draw draw = {}) const;
    /// Three different symbols.
    virtual Column getRandomColumn(int reel, Draw draw) const;
    Screen getRandomSlots(Draw draw = {}) const;
    /// A screen that pays nothing on any line, played or not.
    Screen getRandomNullSlots() const;
    /// A symbol that only passes by, or waits above the window.
    virtual Symbol getFiller(int reel, SymbolSet excluded, int freeGames) const;

    /// The best run from the left; of two that pay the same, the longer.
    LineWin getLineWin(const Line& line) const;
    /// The scatters that count.
    virtual CellSet scatterCells(const Screen& screen) const;
    /// Lines and scatters, in bets per line.
    int getWin(const Screen& screen, int lines) const;

protected:
    /// How many entries at the end of the bag are left out.
    virtual int bagCut(int freeGames) const;
    Column getDifferentSlots(int reel, Draw draw) const;
    static Column shuffled(Column symbols, RandomSource source);

private:
    Symbol drawFromBag(int entries, SymbolSet excluded, RandomSource source) const;
    int entriesInPlay(int freeGames) const;

    SlotConfig config_;
    std::vector<Symbol> slotsDistribution_;
};

}  // namespace sarvento
