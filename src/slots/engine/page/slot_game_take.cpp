// The road of a pending win: the take, and the gamble.

#include "shell/count_up.h"
#include "slots/engine/page/slot_game.h"
#include "sound/sound_manager.h"

namespace sarvento {
namespace {

// How long the drawn card stays on view before the gamble goes on or ends.
constexpr Millis waitContinueGambleTimeout = 600ms;

}  // namespace

void SlotGame::offerWin() {
    // Autoplay does not stop to offer the gamble.
    if (autoPlay_) return takeWin();
    dashboard.showMessage(MessageFrame::WinPending);
    SoundManager::removeAllSounds();
    loopSound("Wait");
    setGameStatus(GameStatus::WinPending);
}

void SlotGame::takeWin() {
    setGameStatus(GameStatus::Busy);
    // The win is booked before the count starts; the count only shows it arriving.
    round.take();
    dashboard.showText("");
    const auto show = [this](Credits collected) { takeWinAnimation(collected); };
    const auto end = [this] {
        dashboard.showWinnerPaid(game.paid());
        // Puts the page's own credit display back, so that later balance changes are drawn by
        // showCredits.
        holder.showCredits = [this] { showCredits(); };
        showCredits();
        endRound();
    };
    startCountUp(holder, {titled("TakeWin"), game.paid(), show, end});
}

/// Reads the balance afresh, because a bonus may arrive during the count.
void SlotGame::takeWinAnimation(Credits collected) {
    // With 30 won and a balance of 130 after the take, 10 collected leaves a rest of 20: the
    // credits show 110 and the win 20.
    const Credits rest = game.paid() - collected;
    field("credits_txt").setNumber(holder.terminal().wholeCredits() - rest);
    dashboard.showWin(rest);
}

void SlotGame::showGamble() {
    setGameStatus(GameStatus::Busy);
    block("ShowGamble");
    dashboard.showText("");
    gamblePanel_.open([this] {
        offerGambleStep();
        unblock("ShowGamble");
    });
}

void SlotGame::offerGambleStep() {
    dashboard.showMessage(MessageFrame::PickColour);
    gamblePanel_.offerStep();
    setGameStatus(GameStatus::Gamble);
}

void SlotGame::selectCard(CardColour guess) {
    SoundManager::removeAllSounds();
    // The status stays Gamble while the card is shown, so this block keeps a second pick out until
    // continueGambleResult lifts it.
    block("SelectCard");
    dashboard.showText("");
    const GambleStep step = round.gamble(guess);
    gamblePanel_.showStep(guess, step.card);
    if (step.won) {
        dashboard.showWin(game.paid());
        // The sound's name ends in the record's gamble value after this step.
        playSound("GambleWin" + std::to_string(game.gamble));
    } else {
        dashboard.clearWin();
    }
    addTimeout("ContinueGamble", waitContinueGambleTimeout, [this, step] { continueGambleResult(step.won); });
}

void SlotGame::continueGambleResult(bool won) {
    if (!won) {
        gamblePanel_.close();
        showIdleMessage();  // The stake may have taken the last credits.
        setGameStatus(GameStatus::Idle);
    } else if (game.gamble == SlotRound::maxGambleSteps) {
        // After the last allowed step the win is taken without asking.
        takeGambleWin();
    } else {
        offerGambleStep();
    }
    // Lifted last, when the next status is already set.
    unblock("SelectCard");
}

void SlotGame::takeGambleWin() {
    gamblePanel_.close();
    takeWin();
}

}  // namespace sarvento
