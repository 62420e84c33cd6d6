/*
 * Sets the pays of the game and works out what the special symbol wins in free spins. The award
 * that starts a series draws the symbol into the player's record, the total and the list of wins
 * count it while the series runs, and the end of the series clears it.
 */
#include "slots/games/fendrak/fendrak_rules.h"

namespace sarvento {
namespace {

constexpr Symbol book = 9;

SlotConfig fendrakConfig() {
    SlotConfig config = plainConfig("Fendrak", "FW");
    // A row for each symbol from 0 to 9, and in it the pays for one to five of them.
    config.payTable = {{0, 0, 5, 25, 100},       {0, 0, 5, 25, 100},   {0, 0, 5, 25, 100},   {0, 0, 5, 40, 150},
                       {0, 0, 5, 40, 150},       {0, 5, 30, 100, 750}, {0, 5, 30, 100, 750}, {0, 5, 40, 400, 2000},
                       {0, 10, 100, 1000, 5000}, {0, 0, 2, 20, 200}};
    config.wildSlotIndex = book;
    config.bonusSlotIndex = book;
    config.wildPaysAs = 8;
    config.distributionArray = {40, 40, 40, 36, 36, 14, 14, 12, 8, 7};
    config.losingDivisor = 124;
    config.drawsLossOnFreeSpins = true;
    config.freeGames = {10, 10, 10};
    config.bonusMusic = "FWBonusBackground";
    config.waitHideBonusTimeout = 6400ms;
    config.freeSpinSounds = {.atStart = SoundCut::OneShots, .loop = "", .atStop = SoundCut::Nothing};
    config.combsTimeoutIndexes = soundsByLength(config.payTable);
    return config;
}

}  // namespace

const SlotRules& fendrakRules() {
    static const SlotRules rules(fendrakConfig());
    return rules;
}

// Counts without a pay are left out: symbol 8 at a bet of 2 gives 10000, 2000, 200 and 20 for five
// down to two.
std::string getBonusSymbolPaymentsText(Symbol symbol, int bet) {
    std::string text;
    for (int count = reelCount; count > 0; --count) {
        const int pay = fendrakRules().config().pay(symbol, count);
        if (pay > 0) text += std::to_string(count) + " - " + std::to_string(pay * bet) + "\n";
    }
    return text;
}

Credits FendrakRound::specialWin() const {
    if (!isFreeSpin()) return 0;
    return totalBet() * config().pay(bonusSymbol_, countOf(cellsShowing(record().slots, bonusSymbol_)));
}

Credits FendrakRound::totalWithScreen() const {
    return SlotRound::totalWithScreen() + specialWin();
}

void FendrakRound::drawLosingScreen() {
    // A screen that loses by the lines may still pay for the special symbol: two of symbol 8 pay
    // 10 times the total bet. Such screens are drawn again.
    do {
        SlotRound::drawLosingScreen();
    } while (specialWin() > 0);
}

void FendrakRound::award(int games) {
    if (!isFreeSpin()) bonusSymbol_ = Common::randRange(0, book - 1);
    SlotRound::award(games);
}

void FendrakRound::endFreeGames() {
    SlotRound::endFreeGames();
    bonusSymbol_ = noSymbol;
}

std::vector<WinAction> FendrakRound::winActions() const {
    std::vector<WinAction> actions = SlotRound::winActions();
    if (const Credits win = specialWin(); win > 0) {
        const CellSet cells = cellsShowing(record().slots, bonusSymbol_);
        // With no scatter win the search gives the end of the list, and the special win goes last.
        actions.insert(std::ranges::find(actions, WinType::Scatter, &WinAction::type),
                       {.type = WinType::Feature, .win = win, .slot = bonusSymbol_, .cells = cells});
    }
    return actions;
}

}  // namespace sarvento
