#include "slots/games/grondel/grondel_game.h"

namespace sarvento {
namespace {

/// The beetle's modes, the wink and the three dances, have their sounds from here on and their labels from "f1" on.
constexpr int winkSoundIndex = 7;
constexpr int wink = 0;
constexpr int danceCount = 3;

class GrondelWins final : public WinDisplay {
public:
    using WinDisplay::WinDisplay;

protected:
    Millis showWinAction(const WinAction& action) override {
        if (action.type != WinType::Feature) return WinDisplay::showWinAction(action);
        const int mode = round.isFreeSpin() ? Common::randRange(1, danceCount) : wink;
        if (mode != wink) dashboard.showEntry("BEETLE BONUS", action.win);
        showWinnerPaid(action.win);
        const auto cell = static_cast<int>(std::ranges::find(game.slots, action.slot) - game.slots.begin());
        reels.symbolAt(cell).gotoAndPlay("f" + std::to_string(mode + 1));
        return playWinSound(winkSoundIndex + mode, action.win);
    }
};

/// There is no big message: the top of the page changes for as long as the free games run.
class GrondelScreens final : public FreeGamesScreens {
public:
    using FreeGamesScreens::FreeGamesScreens;

    void hideAward() override {}
    void showEnd() override { dashboard.showMessage(MessageFrame::FreeGamesOver); }
    void hideEnd() override { showFreeGames(false); }

protected:
    void showAward() override { showFreeGames(true); }

private:
    void showFreeGames(bool running) const {
        showIndicators(running);
        page.clip("background_mc").clip("top_mc").gotoAndStop(running ? 2 : 1);
    }
};

}  // namespace

GrondelGame::GrondelGame(GameClient& holder, std::unique_ptr<SlotRound> round)
    : SlotGame(holder, std::move(round), makeParts<Reels, GrondelScreens, GrondelWins>) {}

}  // namespace sarvento
