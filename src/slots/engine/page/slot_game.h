#pragma once

#include "slots/engine/page/gamble_panel.h"
#include "slots/engine/page/info_pages.h"
#include "slots/engine/page/win_display.h"

namespace sarvento {

enum class GameStatus { Busy = -1, Idle, WinPending, FreeGamesPrompt, Gamble, InfoPage };

/// The parts of the page that a game may replace.
struct SlotParts {
    std::unique_ptr<Reels> reels;
    std::unique_ptr<FreeGamesScreens> screens;
    std::unique_ptr<WinDisplay> wins;
};

template <typename GameReels = Reels, typename Screens = FreeGamesScreens, typename Wins = WinDisplay>
SlotParts makeParts(const SlotPart& part) {
    SlotParts parts{.reels = std::make_unique<GameReels>(part)};
    parts.screens = std::make_unique<Screens>(part, *parts.reels);
    parts.wins = std::make_unique<Wins>(part, *parts.reels, *parts.screens);
    return parts;
}

/// The page of a slot game: its states and inputs, and what follows what. The round does the booking and the parts do
/// the showing.
class SlotGame : public Clip, private SlotPart {
public:
    SlotGame(GameClient& holder, std::unique_ptr<SlotRound> round, SlotParts (*partsOf)(const SlotPart&) = makeParts<>);

    GameStatus gameStatus() const { return gameStatus_; }
    bool autoPlay() const { return autoPlay_; }
    const SlotProperties& record() const { return game; }
    const Reels& reels() const { return *parts_.reels; }

private:
    // slot_game.cpp
    void setGameStatus(GameStatus status);
    InputMask enabledInputs() const;
    void onInput(Input input);
    void onIdleInput(Input input);
    void installDisplays();
    void showCredits();
    void showIdleMessage();
    void showNewBet();
    void initInfoPage();
    void initNextInfoPage();
    void startAutoPlay();
    void beginAutoPlay();
    void endAutoPlay();
    void showAutoPlayLamp(AutoPlayLamp lamp);

    // slot_game_spin.cpp
    void startScrolling();
    SpinSounds spinSounds() const;
    void stopScrolling();
    void afterWins();
    void endRound();
    void showBonusWin();
    void waitBonus();
    void startBonus();
    void endBonus();
    void hideBonus();

    // slot_game_take.cpp
    void offerWin();
    void takeWin();
    void takeWinAnimation(Credits collected);
    void showGamble();
    void offerGambleStep();
    void selectCard(CardColour guess);
    void continueGambleResult(bool won);
    void takeGambleWin();

    std::unique_ptr<SlotRound> round_;
    SlotParts parts_;
    GamblePanel gamblePanel_;
    InfoPages infoPages_;
    GameStatus gameStatus_ = GameStatus::Busy;
    bool autoPlay_ = false;
    /// Autoplay, parked while the free-games prompt waits.
    bool tmpAutoPlay_ = false;
};

}  // namespace sarvento
