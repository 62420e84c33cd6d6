#pragma once

#include <variant>

#include "shell/game_client.h"

namespace sarvento {

/// The gamble bonus: guess a card's colour to double the stake, or its suit for four times as much. The stake is in
/// the balance all along, so each step books only the difference and the collect books nothing.
class GambleBonus final : public Clip {
public:
    static constexpr GambleOrigin mainPage = GambleOrigin::MainPage;
    static constexpr GambleOrigin cardsBonusPage = GambleOrigin::CardsBonusPage;

    enum class Status { Busy = -1, Choose };
    using Guess = std::variant<CardColour, Card>;

    GambleBonus(GameClient& holder, Credits win, GambleOrigin fromPage);

    Status gameStatus() const { return gameStatus_; }

private:
    void setGameStatus(Status status, const char* prompt);
    void onInput(Input input);

    void showCredits();
    void showAmounts(Credits stake);
    void showGambleIcons();
    void showFaceDown();

    void showAllIn();
    void showGamble();
    void select(const Guess& guess);
    double chanceOf(const Guess& guess) const;
    void book(bool won, Credits gain);
    void showResult(Card card, bool won);
    void continueGambleResult();
    void takeGambleWin();
    void closeGamble();

    GameClient& holder_;
    Terminal& terminal_;
    GambleBonusProperties& game_;
    Credits win_;
    GambleOrigin fromPage_;
    Status gameStatus_ = Status::Busy;
};

}  // namespace sarvento
