#pragma once

#include "shell/game_client.h"

namespace sarvento {

/// The lobby: the games six to a page, the balance, the way to the card bonus, and the all-in of a VIP.
class GameSelectorMc final : public Clip {
public:
    static constexpr std::array<GameId, GameClient::gamesNum> gamesRating{
        GameId::Pelloria, GameId::Virelda, GameId::Essamine, GameId::Tazmund, GameId::Ustrel, GameId::Lunerra,
        GameId::Zulbar,   GameId::Grondel, GameId::Fendrak,  GameId::Korvane, GameId::Calvex};
    static constexpr int gamesPerPage = 6;

    explicit GameSelectorMc(GameClient& holder);

private:
    enum class Highlight { First, Last };

    void onInput(Input input);
    void showPage(int page, Highlight highlight);
    void showCredits();
    void showCurrency();
    void onTick();
    void showFreeTicket(ServerTime now);
    void showVipStatus(ServerTime now);
    bool offersAllIn() const;

    GameClient& holder_;
    Terminal& terminal_;
    int currentPage_ = 1;
};

}  // namespace sarvento
