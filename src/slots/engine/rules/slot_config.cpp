/*
 * Builds the rule sheets that games start from, in two layers: a plain one with lines, stops and
 * sounds, and a standard one that adds pays, weights and free games on top. Pay table, weights and
 * sound indexes are parallel tables by symbol, so a change to one has to be carried into the
 * others.
 */
#include "slots/engine/rules/slot_config.h"

namespace sarvento {

void SlotConfig::addWinSound(const std::string& name, Millis length) {
    // Both lists grow together because one index reads both. Appending leaves the indexes already
    // in use, and those of the rings, unchanged.
    combsSounds.push_back(name);
    combsTimeouts.push_back(length);
}

// Pay table, weights and scatter index stay unset here; they must be filled in before `SlotRules`
// is built, since its constructor indexes the weights by the scatter.
SlotConfig plainConfig(const std::string& title, const std::string& shortForm) {
    SlotConfig config{.title = title};
    config.payLines.assign(allPayLines.begin(), allPayLines.end());
    config.bonusStartSound = shortForm + "BonusStart";
    config.bonusEndSound = shortForm + "BonusEnd";
    config.stopScrollingArray = {1, 4, 7, 10, 13};
    for (int i = 0; i < reelCount; ++i) config.landingSounds[i] = shortForm + "BonusSlot" + std::to_string(i + 1);
    config.combsSounds = {"Win0", "Win1", "Win2", "Win3", "Ring0", "Ring1", "Ring2"};
    config.combsTimeouts = {579ms, 743ms, 1718ms, 4330ms, 1136ms, 2591ms, 3569ms};
    // The position of "Ring0" above. The rings must stay next to each other in rising order,
    // because the win display counts on from this index.
    config.firstRingIndex = 4;
    config.infoPagesClass = {title + "PayTable", title + "Info"};
    return config;
}

SlotConfig standardConfig(const std::string& title, const std::string& shortForm) {
    SlotConfig config = plainConfig(title, shortForm);
    config.payTable = {{0, 2, 5, 25, 100},   {0, 0, 5, 25, 100},   {0, 0, 5, 25, 100},   {0, 0, 5, 25, 100},
                       {0, 0, 10, 50, 125},  {0, 0, 10, 50, 125},  {0, 0, 15, 75, 250},  {0, 0, 15, 75, 250},
                       {0, 0, 20, 100, 400}, {0, 2, 25, 125, 750}, {0, 2, 25, 125, 750}, {0, 10, 250, 2500, 9000},
                       {0, 2, 5, 20, 500}};
    config.wildSlotIndex = 11;
    config.bonusSlotIndex = 12;
    config.wildMulti = 2;
    config.showsDoubledPays = true;
    config.distributionArray = {40, 40, 40, 40, 30, 30, 25, 25, 22, 16, 16, 12, 9};
    config.bonusSlotAdd = 10;
    config.losingDivisor = 131;
    config.freeGames = {15, 15, 15};
    config.bonusMulti = 3;
    config.hasRunningTotalClip = true;
    config.waitShowBonusTimeout = 5700ms;
    config.waitHideBonusTimeout = 3800ms;
    // Derived from the pay table, so it has to come after it.
    config.combsTimeoutIndexes = soundsByLength(config.payTable);
    return config;
}

std::vector<ByLength> soundsByLength(const std::vector<ByLength>& payTable) {
    std::vector<ByLength> indexes(payTable.size());
    for (std::size_t symbol = 0; symbol < payTable.size(); ++symbol) {
        // Here `i` is the length less one, so a run of two takes sound 0 and a run of five sound
        // 3. Pays of {0, 0, 10, 50, 125} give {-1, -1, 1, 2, 3}.
        for (int i = 0; i < reelCount; ++i) indexes[symbol][i] = payTable[symbol][i] > 0 ? i - 1 : -1;
    }
    return indexes;
}

}  // namespace sarvento
