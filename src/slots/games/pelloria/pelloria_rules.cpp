/*
 * Adds two win tunes to the standard machine and keeps the result in one rules object, built on
 * the first call.
 */
#include "slots/games/pelloria/pelloria_rules.h"

namespace sarvento {
namespace {

SlotConfig pelloriaConfig() {
    SlotConfig config = standardConfig("Pelloria", "PX");
    // Sounds and timeouts go in at the same place, so the two lists stay in step. The ring index
    // moves on by two only afterwards, because both inserts need its old value.
    config.combsSounds.insert(config.combsSounds.begin() + config.firstRingIndex, {"PXSlot10", "PXSlot11"});
    config.combsTimeouts.insert(config.combsTimeouts.begin() + config.firstRingIndex, {2478ms, 2242ms});
    config.firstRingIndex += 2;
    config.combsTimeoutIndexes[10] = {-1, 0, 4, 4, 4};
    config.combsTimeoutIndexes[config.wildSlotIndex] = {-1, 1, 5, 5, 5};
    config.hasRunningTotalClip = false;
    config.waitShowBonusTimeout = 3100ms;
    config.waitHideBonusTimeout = 5700ms;
    return config;
}

}  // namespace

const SlotRules& pelloriaRules() {
    static const SlotRules rules(pelloriaConfig());
    return rules;
}

}  // namespace sarvento
