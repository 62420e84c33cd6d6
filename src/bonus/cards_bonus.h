#pragma once

#include "shell/game_client.h"

namespace sarvento {

/// The card bonus: a ticket buys one pick of sixteen cards. The win is booked at the pick, outside the payout budget;
/// the take only counts it up, and the double hands it to the gamble bonus.
class CardsBonus final : public Clip {
public:
    static constexpr int cardCount = 16;
    static constexpr std::array<int, cardCount> cardsWins{1000, 50,  100, 200, 125, 300, 50,  125,
                                                          500,  100, 50,  200, 125, 300, 100, 125};

    enum class Status { Busy = -1, ChooseTicket, PickCard, WinMessage };

    explicit CardsBonus(GameClient& holder);

    Status gameStatus() const { return gameStatus_; }

private:
    /// A ticket's kind is the VIP status whose free ticket it is: 0 plain, 1 bronze, 2 silver, 3 gold.
    using TicketKind = int;

    void wireButtons();
    void setGameStatus(Status status);
    void onInput(Input input);
    void showCredits();
    void showPrompt();
    const char* prompt() const;

    void onTick();
    void setFreeTicketTime(std::int64_t seconds);
    std::int64_t freeTicketTime() const;
    void updateBonus();
    std::int64_t* storedTickets(TicketKind kind) const;
    bool hasFreeTicket(TicketKind kind) const;
    bool hasTicket(TicketKind kind) const;
    void spendTicket();
    void showTable(TicketKind kind);

    void initTicket(TicketKind kind);
    void showCard();
    void selectCard(int card);
    void turnCard(int card, Callback whenTurned);
    void showOtherCards();
    void showWin();
    void closeWinMessage();
    void hideWinMessage();

    GameClient& holder_;
    Terminal& terminal_;
    CardsBonusProperties& game_;
    Clip& message_;
    Status gameStatus_ = Status::Busy;
    /// Seconds until the free ticket is ready, as the last tick found them: 0 when it is, negative while no time is
    /// known.
    std::int64_t freeTicketTime_ = CardsBonusProperties::noClock;

    TicketKind currentTicketIndex_ = 0;
    /// For each card, its place in `cardsWins`.
    std::vector<int> currentCardsWins_;
    std::vector<Clip*> cards_;
    int selectedCardIndex_ = 0;
    Credits currentWin_ = 0;
};

}  // namespace sarvento
