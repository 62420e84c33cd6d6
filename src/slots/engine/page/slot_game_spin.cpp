// The road of a spin, and of a series of free games.

#include <utility>

#include "slots/engine/page/slot_game.h"
#include "sound/sound_manager.h"

namespace sarvento {
namespace {

void cutSounds(SoundCut cut) {
    // Any other value lets the sounds play on.
    if (cut == SoundCut::All) SoundManager::removeAllSounds();
    if (cut == SoundCut::OneShots) SoundManager::removeSimpleSounds();
}

}  // namespace

void SlotGame::startScrolling() {
    // A due free game skips the affordability test.
    if (!round.isFreeSpinDue() && !round.isAffordable()) return;
    setGameStatus(GameStatus::Busy);
    block("Scrolling");
    dashboard.hideLines();

    // Booked before anything is shown: isFreeSpin, the game number and the balance below are read
    // for the booked spin.
    round.bookSpin();
    if (round.isFreeSpin()) {
        dashboard.showText(std::to_string(game.freeGame) + " OF " + std::to_string(game.freeGames) + " FREE GAMES");
    } else {
        dashboard.showText("");
        dashboard.clearWin();
        holder.showCredits();
    }
    const SpinSounds sounds = spinSounds();
    cutSounds(sounds.atStart);
    if (!sounds.loop.empty()) loopSound(sounds.loop);

    // The result has to be in the record before the reels spin, as they plan their stops from it.
    round.getScrollingGameResult();
    parts_.reels->spin([this] { stopScrolling(); });
}

SpinSounds SlotGame::spinSounds() const {
    return round.isFreeSpin() ? config.freeSpinSounds : SpinSounds{};
}

void SlotGame::stopScrolling() {
    unblock("Scrolling");
    cutSounds(spinSounds().atStop);
    parts_.wins->showWin([this] { afterWins(); });
}

// The order matters: a last free game that awards more goes to the prompt and not to the end of
// the series, and wins made in free games are not offered until the series is over.
void SlotGame::afterWins() {
    if (round.gamesAwarded() > 0) return showBonusWin();
    if (round.isFreeSpinDue()) return startScrolling();
    if (round.isFreeSpin()) return endBonus();
    if (game.paid() > 0) return offerWin();
    dashboard.clearWin();
    endRound();
}

void SlotGame::endRound() {
    showIdleMessage();
    // Autoplay repeats from here until it is ended or the bet cannot be afforded.
    if (autoPlay_ && round.isAffordable()) return startScrolling();
    if (autoPlay_) endAutoPlay();
    setGameStatus(GameStatus::Idle);
}

// Free games

void SlotGame::showBonusWin() {
    block("Bonus");
    dashboard.showMessage(MessageFrame::FreeGamesPrompt);
    SoundManager::removeAllSounds();
    parts_.screens->presentAward([this] { waitBonus(); });
}

void SlotGame::waitBonus() {
    // With autoPlay_ cleared, setGameStatus can enable the prompt's buttons, and a press starts
    // the games instead of ending autoplay.
    tmpAutoPlay_ = std::exchange(autoPlay_, false);
    if (tmpAutoPlay_) showAutoPlayLamp(AutoPlayLamp::Parked);
    unblock("Bonus");
    parts_.screens->showPrompt();
    dashboard.askForPress();
    setGameStatus(GameStatus::FreeGamesPrompt);
}

void SlotGame::startBonus() {
    // Autoplay resumes before startScrolling changes the status, which keeps START enabled.
    if (tmpAutoPlay_) beginAutoPlay();
    if (!config.bonusMusic.empty()) loopSound(config.bonusMusic);
    parts_.screens->hideAward();
    startScrolling();
}

void SlotGame::endBonus() {
    block("Bonus");
    dashboard.showText("");
    parts_.screens->showEnd();
    // showEnd comes first because it reads the record as the series left it.
    round.endFreeGames();
    SoundManager::removeAllSounds();
    playSound(config.bonusEndSound);
    addTimeout("WaitBonus", config.waitHideBonusTimeout, [this] { hideBonus(); });
}

void SlotGame::hideBonus() {
    unblock("Bonus");
    parts_.screens->hideEnd();
    offerWin();
}

}  // namespace sarvento
