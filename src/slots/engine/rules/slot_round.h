#pragma once

#include "slots/engine/rules/slot_properties.h"
#include "terminal/terminal.h"

namespace sarvento {

enum class WinType { Line, Scatter, Feature };

/// One entry of a spin's win.
struct WinAction {
    WinType type = WinType::Line;
    Credits win = 0;
    int line = 0;  // From 1; only for a line.
    Symbol slot = noSymbol;
    CellSet cells;

    /// The length of the run, or the count of the symbol.
    int slots() const { return countOf(cells); }
};

struct GambleStep {
    bool won = false;
    Card card = Card::Diamonds;
};

/// The play of one game without any display: bets, and the booking of stake, result, gamble and take. A game with a
/// feature overrides the protected steps.
class SlotRound : public Interface {
public:
    static constexpr int maxGambleSteps = 5;

    SlotRound(SlotProperties& record, Terminal& terminal);

    SlotProperties& record() const { return record_; }
    const SlotRules& rules() const { return record_.rules; }
    const SlotConfig& config() const { return rules().config(); }

    // Bets

    Credits totalBet() const { return Credits{record_.lines} * record_.betPerLine; }
    bool isAffordable() const { return canAfford(record_.betPerLine, record_.lines); }
    void chooseEntryBet();
    /// One step up the ladder, or back to its foot when the next step is out of reach.
    void setNextBet();
    void setMaxBet();
    /// False, and no change, when the stake would be out of reach or the game's lines are fixed.
    bool setLines(int lines);

    // Spins

    bool isFreeSpinDue() const { return record_.freeGames > record_.freeGame; }
    /// Whether the latest spin is one of a series. The spin that opens a series is not.
    bool isFreeSpin() const { return record_.freeGame > 0; }
    /// Takes the stake, or counts the free spin that is due.
    void bookSpin();
    /// Draws the screen under the payout budget, books its win as pending, and awards free games.
    void getScrollingGameResult();
    /// By the latest spin.
    int gamesAwarded() const { return gamesAwarded_; }
    /// The latest spin's win as it is presented: lines in order, then the scatters.
    virtual std::vector<WinAction> winActions() const;
    virtual void endFreeGames();

    // The pending win

    /// Doubles it or loses it.
    GambleStep gamble(CardColour guess);
    void take();

protected:
    /// Leaves the spin's result in the record.
    virtual void drawResult();
    virtual void drawCandidate();
    virtual void drawLosingScreen();
    /// The record's screen as the pay lines see it.
    virtual Screen playedScreen() const { return record_.slots; }
    /// What `paid` becomes with the record's screen.
    virtual Credits totalWithScreen() const;
    virtual void award(int games);

private:
    bool losesOutright() const;
    bool canAfford(int betPerLine, int lines) const;
    std::vector<int> affordableBets() const;
    /// Credits for each unit of the pay table.
    Credits unitWin() const;

    SlotProperties& record_;
    Terminal& terminal_;
    int gamesAwarded_ = 0;
};

}  // namespace sarvento
