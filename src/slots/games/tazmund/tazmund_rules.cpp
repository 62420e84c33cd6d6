/*
 * Gives the standard machine a sound and a 2 second wait for added free games, against 6.1 seconds
 * for the first award, in one rules object built on the first call.
 */
#include "slots/games/tazmund/tazmund_rules.h"

namespace sarvento {
namespace {

SlotConfig tazmundConfig() {
    SlotConfig config = standardConfig("Tazmund", "ZD");
    config.waitShowBonusTimeout = 6100ms;
    config.bonusAddSound = "ZDBonusAdd";
    config.waitShowAddBonusTimeout = 2000ms;
    config.waitHideBonusTimeout = 3500ms;
    config.showsDoubledPays = false;
    return config;
}

}  // namespace

const SlotRules& tazmundRules() {
    static const SlotRules rules(tazmundConfig());
    return rules;
}

}  // namespace sarvento
