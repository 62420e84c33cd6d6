#pragma once

#include "slots/engine/rules/slot_config.h"

namespace sarvento {

/// Virelda and Calvex are one game under two names.
inline SlotConfig maskedRevealConfig(const std::string& title, const std::string& shortForm) {
    SlotConfig config = standardConfig(title, shortForm);
    config.bonusMusic = shortForm + "Bonus";
    config.freeSpinSounds = {.atStart = SoundCut::Nothing, .loop = "", .atStop = SoundCut::Nothing};
    config.waitShowBonusTimeout = 5500ms;
    config.waitHideBonusTimeout = 3700ms;
    return config;
}

}  // namespace sarvento
