/*
 * Drives the clips and sounds around a series of free games. The announcement shows the big
 * message, raises the indicators and starts a timer whose callback lets the page go on. The
 * indicators outlast the message and stay until the end is shown. Texts go on the clip that
 * showBanner returns, after its frame is chosen.
 */
#include "slots/engine/page/free_games_screens.h"

#include "sound/sound_manager.h"

namespace sarvento {

void FreeGamesScreens::presentAward(Callback onReady) {
    showAward();
    showRunningTotal(game.paid());
    // Without an add sound, a retrigger is announced with the start sound and its wait.
    const bool brief = round.isFreeSpin() && !config.bonusAddSound.empty();
    playSound(brief ? config.bonusAddSound : config.bonusStartSound);
    addTimeout("WaitBonus", brief ? config.waitShowAddBonusTimeout : config.waitShowBonusTimeout, std::move(onReady));
}

void FreeGamesScreens::showAward() {
    showBanner(round.isFreeSpin() ? Banner::Retrigger : Banner::Award);
    showIndicators(true);
}

void FreeGamesScreens::hideAward() {
    page.clip("main_bonus_message_mc").visible = false;
}

void FreeGamesScreens::showRunningTotal(Credits total) {
    if (config.hasRunningTotalClip) page.clip("win_bonus_message_mc").field("win_txt").setNumber(total);
}

void FreeGamesScreens::showEnd() {
    showIndicators(false);
    showBanner(Banner::End).field("win_txt").setNumber(game.paid());
}

void FreeGamesScreens::hideEnd() {
    // hideAward is virtual, so an override also changes how the end is hidden.
    hideAward();
}

Clip& FreeGamesScreens::showBanner(Banner banner) const {
    Clip& frame = page.clip("main_bonus_message_mc");
    frame.visible = true;
    Clip& message = frame.clip("message_mc");
    message.resetTo(static_cast<int>(banner));
    return message;
}

void FreeGamesScreens::showIndicators(bool visible) const {
    page.clip("red_bonus_message_mc").visible = visible;
    if (config.hasRunningTotalClip) page.clip("win_bonus_message_mc").visible = visible;
}

}  // namespace sarvento
