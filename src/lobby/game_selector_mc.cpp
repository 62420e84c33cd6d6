/*
 * Runs the lobby page: it fills the tile frame with one page of games, keeps the balance, ticket
 * and VIP displays current, and turns key inputs into page changes or the start of a bonus. The
 * constructor hooks the page up to three sources: the holder's credit and currency callbacks, the
 * shared timer's tick, and the input interface, through which the taps of the four keys come back
 * to `onInput`. Game tiles bypass that route and call the holder themselves. The callbacks hold
 * `this`, so they may be called only while the page exists.
 */
#include "lobby/game_selector_mc.h"

#include "lobby/game_selector_btn.h"
#include "terminal/sync_timer.h"

namespace sarvento {
namespace {

// Division rounded up: 11 games at 6 to a page give 16 / 6 = 2 pages.
constexpr int pageCount = (GameClient::gamesNum + GameSelectorMc::gamesPerPage - 1) / GameSelectorMc::gamesPerPage;
// Slots run along the upper row of three and then along the lower one.
constexpr std::array<double, GameSelectorMc::gamesPerPage> coordsX{2, 215, 428, 2, 215, 428};
constexpr std::array<double, GameSelectorMc::gamesPerPage> coordsY{230, 230, 230, 333, 333, 333};
constexpr double coordsDY = 0;

constexpr Input openCardsBonus{1};
constexpr Input previousPage{3};
constexpr Input allIn{4};
constexpr Input nextPage{5};

// Frame numbers count from 1 and must follow the order in which the lobby's clip builder adds the
// frames of each plate.
enum BonusFrame { TicketReady = 1, NoTicketClock, TicketCountdown };
// `BeforeBronze` is a blank frame that serves as a base: status 1 is added to it to give frame 4,
// the bronze plate.
enum VipFrame { NoTimeKnown = 1, NoStatus, BeforeBronze };

}  // namespace

GameSelectorMc::GameSelectorMc(GameClient& holder)
    : Clip("GameSelectorMc"), holder_(holder), terminal_(holder.terminal()) {
    showPage(1, Highlight::First);
    holder.showCredits = [this] { showCredits(); };
    holder.showCurrency = [this] { showCurrency(); };
    SyncTimer::sharedInstance().onTick = [this] { onTick(); };
    // The displays are filled once by hand, so that the page is right before the first callback or
    // tick.
    showCredits();
    showCurrency();
    onTick();

    InputInterface& inputs = holder.inputInterface();
    clip("button_bonus_mc").onTap = inputs.sender(openCardsBonus);
    clip("allin_mc").onTap = inputs.sender(allIn);
    clip("button_left_mc").onTap = inputs.sender(previousPage);
    clip("button_right_mc").onTap = inputs.sender(nextPage);
    inputs.ctrlInputListener = [this](Input input) { onInput(input); };
    inputs.setCtrlBtnsEnabled({openCardsBonus, previousPage, allIn, nextPage});
}

// Paging wraps at both ends. With two pages, next gives 1 % 2 + 1 = 2 and then 2 % 2 + 1 = 1. The
// all-in condition is tested again here, because the key's visibility is refreshed only on a tick
// and the balance may have changed since.
void GameSelectorMc::onInput(Input input) {
    if (input == openCardsBonus) holder_.initCardsBonus();
    if (input == previousPage) showPage(currentPage_ == 1 ? pageCount : currentPage_ - 1, Highlight::Last);
    if (input == nextPage) showPage(currentPage_ % pageCount + 1, Highlight::First);
    if (input == allIn && offersAllIn()) holder_.initGambleBonus(terminal_.wholeCredits(), GambleOrigin::MainPage);
}

// Pages count from 1. For page 2 of 11 games `firstGame` is 6 and `gameCount` is 5, so slot 5
// becomes a "coming soon" tile and `Highlight::Last` lights slot 4, the last real game.
void GameSelectorMc::showPage(int page, Highlight highlight) {
    currentPage_ = page;
    const int firstGame = (page - 1) * gamesPerPage;
    const int gameCount = std::min(GameClient::gamesNum - firstGame, gamesPerPage);
    const int currentSelect = highlight == Highlight::First ? 0 : gameCount - 1;

    Clip& gameBtns = clip("buttons_frame_mc");
    gameBtns.removeChildren();
    for (int slot = 0; slot < gamesPerPage; ++slot) {
        const bool comingSoon = slot >= gameCount;
        // The test also guards the lookup: past the last game the index would run off the end of
        // `gamesRating`.
        const GameId gameId = comingSoon ? GameId::None : gamesRating[firstGame + slot];
        auto& tile = gameBtns.addChild(std::make_unique<GameSelectorBtn>(gameId, holder_, comingSoon));
        tile.moveTo({coordsX[slot], coordsY[slot] + coordsDY});
        if (slot == currentSelect) tile.highlight();
    }
}

// Credits are counted in tenths, so the second decimal is always 0: 1234 shows as "123.40".
void GameSelectorMc::showCredits() {
    const Tenths credits = terminal_.credits();
    field("balance_txt").setText(std::to_string(credits / 10) + "." + std::to_string(credits % 10) + "0");
}

void GameSelectorMc::showCurrency() {
    field("currency_txt").setText(std::string(Common::currenciesTitles[Terminal::currencyId]));
}

void GameSelectorMc::onTick() {
    const ServerTime now = SyncTimer::sharedInstance().time();
    showFreeTicket(now);
    showVipStatus(now);
    clip("allin_mc").visible = offersAllIn();
}

void GameSelectorMc::showFreeTicket(ServerTime now) {
    Clip& display = clip("bonus_btn_mc");
    // Zero means the ticket is ready, a negative result that there is no clock to show, and a
    // positive one the seconds to count down.
    const std::int64_t secondsLeft = terminal_.cardsBonusProperties.tickFreeTicketClock(now);
    if (secondsLeft <= 0) return display.gotoAndStop(secondsLeft == 0 ? TicketReady : NoTicketClock);
    display.gotoAndStop(TicketCountdown);
    display.field("time_txt").setText(Common::secToString(secondsLeft));
}

void GameSelectorMc::showVipStatus(ServerTime now) {
    Clip& display = clip("vip_btn");
    const int status = terminal_.currentStatus();
    // A time of 0 is taken as not known yet, and shows a different frame from a known time without
    // a status.
    if (status == Common::noVIPStatus) return display.gotoAndStop(now == 0 ? NoTimeKnown : NoStatus);
    // The frame is chosen before the text is set, since each frame of the plate has a `time_txt`
    // of its own.
    display.gotoAndStop(BeforeBronze + status);
    display.field("time_txt").setText(Common::secToString(terminal_.vipStatusTime + Common::vipTime - now));
}

bool GameSelectorMc::offersAllIn() const {
    return terminal_.currentStatus() != Common::noVIPStatus && terminal_.credits() > 0;
}

}  // namespace sarvento
