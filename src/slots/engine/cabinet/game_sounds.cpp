/*
 * Fills a game's library with sounds from its band, taking names and waiting times from the rule
 * sheet.
 */
#include "slots/engine/cabinet/game_sounds.h"

namespace sarvento {

void addBandSounds(Library& library, const SlotConfig& config, const Band& band) {
    const auto add = [&](const std::string& name, SoundRole role, const auto& compose) {
        // `compose` runs only for a name that is set and not yet taken, so reels that share a
        // landing sound get the first one's.
        if (!name.empty() && !library.sounds().contains(soundAssetName(name))) addSound(library, name, role, compose());
    };
    for (int i = 0; i < reelCount; ++i) {
        add(config.landingSounds[i], SoundRole::Jingle, [&] { return band.landing(i + 1); });
    }
    add(config.addScrollSound, SoundRole::Effect, [&] { return band.suspense(anticipationLength(config)); });
    add(config.bonusStartSound, SoundRole::Jingle, [&] { return band.fanfare(config.waitShowBonusTimeout); });
    add(config.bonusAddSound, SoundRole::Jingle, [&] { return band.fanfare(config.waitShowAddBonusTimeout); });
    add(config.bonusMusic, SoundRole::Loop, [&] { return band.groove(); });
    add(config.bonusEndSound, SoundRole::Jingle, [&] { return band.farewell(config.waitHideBonusTimeout); });
}

Millis anticipationLength(const SlotConfig& config) {
    constexpr Millis symbolPassesIn = 80ms;
    const int usualGap = config.stopScrollingArray[1] - config.stopScrollingArray[0];
    // With a usual gap of 5 symbols and 20 added, the wait is 25 x 80 ms, or 2 s.
    return symbolPassesIn * (usualGap + config.stopScrollingAdd);
}

Millis winSoundLength(const SlotConfig& config, std::string_view name) {
    // The two lists run in parallel; if they are equally long, at() throws for an unknown name.
    return config.combsTimeouts.at(std::ranges::find(config.combsSounds, name) - config.combsSounds.begin());
}

}  // namespace sarvento
