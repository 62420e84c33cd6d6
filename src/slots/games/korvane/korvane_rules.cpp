/*
 * Builds the game's rules once, on the first call, from the standard configuration with its own
 * bonus music and free-spin sounds.
 */
#include "slots/games/korvane/korvane_rules.h"

namespace sarvento {
namespace {

SlotConfig korvaneConfig() {
    SlotConfig config = standardConfig("Korvane", "KQ");
    config.bonusMusic = "KQBonusGame";
    config.freeSpinSounds = {.atStart = SoundCut::OneShots, .loop = "", .atStop = SoundCut::Nothing};
    return config;
}

}  // namespace

const SlotRules& korvaneRules() {
    static const SlotRules rules(korvaneConfig());
    return rules;
}

}  // namespace sarvento
