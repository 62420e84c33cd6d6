/*
 * Sets up the pay table, sounds and free games of this machine, and adds hearts to its free spins.
 * Each candidate draw picks the hearts anew and stores them through the reference to the record.
 * playedScreen then lays them over the drawn symbols as wilds, without changing the symbols in the
 * record.
 */
#include "slots/games/essamine/essamine_rules.h"

namespace sarvento {
namespace {

constexpr Symbol wild = 9;
constexpr Symbol scatter = 10;
/// A reel gets a heart on this many of the 101 values from 0 to 100.
constexpr int heartPercentage = 40;

SlotConfig essamineConfig() {
    SlotConfig config = plainConfig("Essamine", "EJ");
    // One row for each symbol, one column for each count from one to five. The wild's row starts
    // with 2, so a single one pays.
    config.payTable = {{0, 0, 5, 25, 100},    {0, 0, 5, 25, 100},        {0, 0, 5, 25, 200},  {0, 0, 10, 50, 200},
                       {0, 0, 10, 50, 250},   {0, 0, 20, 75, 500},       {0, 0, 20, 75, 500}, {0, 2, 25, 100, 500},
                       {0, 5, 50, 300, 3000}, {2, 10, 200, 2000, 10000}, {0, 2, 5, 20, 400}};
    config.wildSlotIndex = wild;
    config.bonusSlotIndex = scatter;
    config.distributionArray = {40, 40, 36, 30, 28, 22, 22, 18, 10, 8, 7};
    config.losingDivisor = 121;
    config.freeGames = {8, 15, 20};
    config.waitShowBonusTimeout = 7700ms;
    config.waitHideBonusTimeout = 2600ms;
    config.addWinSound("EJSlot5", 2100ms);
    config.addWinSound("EJSlot6", 1200ms);
    config.addWinSound("EJSlot7", 7700ms);
    config.addWinSound("EJSlot8", 5800ms);
    config.addWinSound("EJSlot9", 7600ms);
    config.combsTimeoutIndexes = soundsByLength(config.payTable);
    // These rows replace what soundsByLength filled in, so they must follow it. A -1 stands where
    // the pay table has 0: symbol 7 pays nothing for one, hence its leading -1, while its four and
    // five share index 9.
    config.combsTimeoutIndexes[5] = {-1, -1, 7, 7, 7};
    config.combsTimeoutIndexes[6] = {-1, -1, 8, 8, 8};
    config.combsTimeoutIndexes[7] = {-1, 0, 1, 9, 9};
    config.combsTimeoutIndexes[8] = {-1, 0, 1, 10, 10};
    config.combsTimeoutIndexes[wild] = {0, 1, 2, 11, 11};
    config.infoPagesClass = {"EssaminePayTable", "EssamineInfo1", "EssamineInfo2"};
    return config;
}

}  // namespace

const SlotRules& essamineRules() {
    static const SlotRules rules(essamineConfig());
    return rules;
}

Hearts genHearts(const Screen& screen, RandomSource source) {
    Hearts hearts = noHearts;
    for (int reel = 0; reel < reelCount; ++reel) {
        if (Common::randRange(0, 100, source) >= heartPercentage) continue;
        // The row is drawn again until its cell holds neither the wild nor the scatter.
        do {
            hearts[reel] = Common::randRange(0, rowCount - 1, source);
        } while (SymbolSet{wild, scatter}.contains(screen[cellAt(reel, hearts[reel])]));
    }
    return hearts;
}

void EssamineRound::drawCandidate() {
    SlotRound::drawCandidate();
    // The base class must draw first, since the hearts are fitted to its symbols. Outside free
    // spins they are reset, or those of an earlier draw would stay in the record.
    hearts_ = isFreeSpin() ? genHearts(record().slots, config().resultSource) : noHearts;
}

void EssamineRound::drawLosingScreen() {
    SlotRound::drawLosingScreen();
    // Hearts left from a candidate would put wilds on the losing screen.
    hearts_ = noHearts;
}

Screen EssamineRound::playedScreen() const {
    // Works on a copy: a heart in row 1 of reel 2 makes that one cell 9 here, while the record
    // keeps the symbol drawn.
    Screen screen = record().slots;
    for (int reel = 0; reel < reelCount; ++reel) {
        if (hearts_[reel] != noHeart) screen[cellAt(reel, hearts_[reel])] = wild;
    }
    return screen;
}

}  // namespace sarvento
