/*
 * Sets up the game's symbols, odds and sounds, and adds the rules for the beetle and the bonus
 * symbol to the common ones. The beetle lands on one reel only and pays nothing by itself; on a
 * free spin it doubles the total. `totalWithScreen` does the doubling, and `winActions` then
 * splits the added half off again, so that the display can show it as the beetle's own win. The
 * scatter counts only on an unbroken run of reels from the left.
 */
#include "slots/games/grondel/grondel_rules.h"

namespace sarvento {
namespace {

/// Of the beetle's weight, which ends the bag, this much counts only for the results of free spins.
constexpr int beetleSlotAdd = 4;

SlotConfig grondelConfig() {
    SlotConfig config = plainConfig("Grondel", "GK");
    // Rows go by symbol index, as do the weights below: 8 is the wild, 9 the bonus symbol and the
    // last, all zeros, the beetle.
    config.payTable = {{0, 0, 5, 20, 100},      {0, 0, 5, 20, 100},  {0, 0, 5, 20, 100},   {0, 0, 10, 40, 200},
                       {0, 0, 10, 40, 200},     {0, 5, 15, 65, 250}, {0, 5, 25, 100, 500}, {0, 5, 30, 200, 1000},
                       {0, 10, 80, 1000, 5000}, {0, 0, 2, 15, 50},   {0, 0, 0, 0, 0}};
    config.wildSlotIndex = 8;
    config.bonusSlotIndex = 9;
    config.distributionArray = {20, 20, 20, 14, 14, 8, 7, 6, 6, 7, 8};
    config.barredFromReel.fill({GrondelRound::beetleSlotIndex});
    // Must follow the `fill`, which bars the beetle from every reel, this one included.
    config.barredFromReel[GrondelRound::beetleReel] = {};
    config.losingDivisor = 119;
    config.drawsLossOnFreeSpins = true;
    config.resultSource = RandomSource::Direct;
    config.freeGames = {10, 10, 10};
    config.retriggers = false;
    config.waitShowBonusTimeout = 3500ms;
    config.waitHideBonusTimeout = 6500ms;
    config.landingSounds = {};
    config.freeSpinSounds = {.atStart = SoundCut::All, .loop = "GKBonusReeling", .atStop = SoundCut::Nothing};
    config.addWinSound("GKWink", 90ms);
    config.addWinSound("GKBonusType1", 8800ms);
    config.addWinSound("GKBonusType2", 3700ms);
    config.addWinSound("GKBonusType3", 7300ms);
    config.combsTimeoutIndexes = soundsByLength(config.payTable);
    // Must come after the line above, which replaces the whole table.
    config.combsTimeoutIndexes[config.bonusSlotIndex] = {0, 0, 0, 0, 0};
    return config;
}

class GrondelRules final : public SlotRules {
public:
    using SlotRules::SlotRules;

    CellSet scatterCells(const Screen& screen) const override {
        // Stops at the first reel without the bonus symbol. The bound is tested first, so that no
        // column past the last is read.
        int reels = 0;
        while (reels < reelCount && shows(columnOf(screen, reels), config().bonusSlotIndex)) ++reels;
        // Keeps the cells numbered below the first cell of the reel where the run broke. With
        // three cells to a reel, a run of two reels keeps cells 0 to 5; a bonus symbol beyond the
        // gap is dropped.
        return SlotRules::scatterCells(screen) & CellSet((1U << cellAt(reels, TopRow)) - 1);
    }

    Symbol getFiller(int reel, SymbolSet excluded, int /*freeGames*/) const override {
        // Passing 0 has fillers drawn as on a paid spin, even during free games.
        return SlotRules::getFiller(reel, excluded, 0);
    }

protected:
    // On a paid spin 4 of the beetle's 8 are cut, which leaves 4 in a bag of 126; on a free spin
    // it has 8 of 130.
    int bagCut(int freeGames) const override { return freeGames == 0 ? beetleSlotAdd : 0; }
};

}  // namespace

// Built on the first call and kept until the program ends, so the reference may be held.
const SlotRules& grondelRules() {
    static const GrondelRules rules(grondelConfig());
    return rules;
}

Credits GrondelRound::totalWithScreen() const {
    const bool doubles = isFreeSpin() && shows(columnOf(record().slots, beetleReel), beetleSlotIndex);
    return SlotRound::totalWithScreen() * (doubles ? 2 : 1);
}

std::vector<WinAction> GrondelRound::winActions() const {
    std::vector<WinAction> actions = SlotRound::winActions();
    if (const CellSet beetle = cellsShowing(record().slots, beetleSlotIndex); beetle.any()) {
        // Relies on the total being doubled already: wins of 30 are paid as 60, and 30 of that is
        // the beetle's. On a paid spin the action is still added, with a win of 0, and sets off
        // the wink.
        const Credits added = isFreeSpin() ? record().paid() / 2 : 0;
        actions.push_back({.type = WinType::Feature, .win = added, .slot = beetleSlotIndex, .cells = beetle});
    }
    return actions;
}

}  // namespace sarvento
