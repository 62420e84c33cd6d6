/*
 * Gives the standard machine longer scrolling with a sound of its own, free-spin music and its own
 * bonus waits, in one rules object built on the first call.
 */
#include "slots/games/ustrel/ustrel_rules.h"

namespace sarvento {
namespace {

SlotConfig ustrelConfig() {
    SlotConfig config = standardConfig("Ustrel", "UZ");
    config.addScrollSound = "UZAddReeling";
    config.stopScrollingAdd = 7;
    // Each landing has the same sound, so the theme needs to add just the first entry.
    config.landingSounds.fill("UZBonusSlot");
    config.bonusMusic = "UZBonus";
    config.freeSpinSounds = {.atStart = SoundCut::Nothing, .loop = "", .atStop = SoundCut::Nothing};
    config.hasRunningTotalClip = false;
    config.waitShowBonusTimeout = 6900ms;
    config.waitHideBonusTimeout = 3500ms;
    return config;
}

}  // namespace

const SlotRules& ustrelRules() {
    static const SlotRules rules(ustrelConfig());
    return rules;
}

}  // namespace sarvento
