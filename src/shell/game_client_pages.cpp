// The one place where the host looks up at the pages.

#include "bonus/cards_bonus.h"
#include "bonus/gamble_bonus.h"
#include "lobby/game_selector_mc.h"
#include "shell/game_client.h"
#include "slots/games/game_pages.h"
#include "slots/games/game_rounds.h"

namespace sarvento {

// The old page must go before the new one is made, because unloadPage() clears the sounds, timers
// and callbacks that a new page may set as it is built. enableButtons() lights nothing by itself:
// the buttons stay dark until the page sets its mask of inputs.
void GameClient::initGame(GameId gameId) {
    inputInterface_.enableButtons();
    pageLoader_.unloadPage();
    pageLoader_.loadPage(makeGamePage(gameId, *this, makeRound(gameId, terminal_)));
}

void GameClient::initGameSelector() {
    // Only the ten control buttons go dead; inputs sent through ctrlInput() still pass.
    inputInterface_.disableButtons();
    pageLoader_.unloadPage();
    pageLoader_.loadPage(std::make_unique<GameSelectorMc>(*this));
}

void GameClient::initCardsBonus() {
    inputInterface_.disableButtons();
    pageLoader_.unloadPage();
    pageLoader_.loadPage(std::make_unique<CardsBonus>(*this));
}

void GameClient::initGambleBonus(Credits win, GambleOrigin fromPage) {
    inputInterface_.disableButtons();
    pageLoader_.unloadPage();
    pageLoader_.loadPage(std::make_unique<GambleBonus>(*this, win, fromPage));
}

}  // namespace sarvento
