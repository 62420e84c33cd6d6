#pragma once

#include "runtime/display/clip.h"
#include "shell/input_interface.h"
#include "shell/intervals_holder.h"
#include "shell/page_loader.h"
#include "terminal/game_id.h"
#include "terminal/terminal.h"

namespace sarvento {

/// The page to which the gamble bonus returns.
enum class GambleOrigin { MainPage = 0, CardsBonusPage = 2 };

/// The host: two columns of control buttons and, between them, one page at a time. It owns the shell's services, and
/// never calls a page but through the slots that the page has filled.
class GameClient final : public Clip {
public:
    static constexpr int gamesNum = allGames.size();

    /// Lays itself out for the screen, once, and shows the lobby.
    GameClient(double displayWidth, double displayHeight, const std::optional<std::string>& terminalData,
               Terminal::SaveCallback saveData, std::int64_t bonusInterval);

    void onAddedToStage() override;

    // Each unloads the current page, then builds and shows the new one.
    void initGameSelector();
    /// An unknown id opens Korvane.
    void initGame(GameId gameId);
    void initCardsBonus();
    void initGambleBonus(Credits win, GambleOrigin fromPage = GambleOrigin::MainPage);

    /// Shows a text over the pages for a few seconds, or until it is tapped. An empty text hides the box.
    void showMessage(const std::string& message);
    /// Credits the bonus of a notification, outside the payout budget.
    void showNotificationResult(double chips);

    Terminal& terminal() { return terminal_; }
    InputInterface& inputInterface() { return inputInterface_; }
    IntervalsHolder& intervalsHolder() { return intervalsHolder_; }
    PageLoader& pageLoader() { return pageLoader_; }

    // The current page's displays.
    Callback showCredits = doNothing;
    Callback showCurrency = doNothing;
    Callback showDenomination = doNothing;
    Callback updateCardsBonus = doNothing;

private:
    void recalculateSizes(double displayWidth, double displayHeight);
    InputInterface::Buttons addButtons();
    Clip& messageBox() const;
    void hideMessage() { showMessage(""); }

    IntervalsHolder intervalsHolder_;
    InputInterface inputInterface_;
    Terminal terminal_;
    PageLoader pageLoader_;
    TimerId hideMessageTimeoutID_ = TimerId::None;
};

}  // namespace sarvento
