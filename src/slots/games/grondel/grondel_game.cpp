#include "slots/games/grondel/grondel_game.h"

#include "slots/games/grondel/beetle_symbol.h"
#include "slots/games/grondel/garden_party.h"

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
        showWinnerPaid(action.win);
        const auto cell = static_cast<int>(std::ranges::find(game.slots, action.slot) - game.slots.begin());
        return round.isFreeSpin() ? dance(cell, action.win) : perform(cell, wink, 0);
    }

private:
    Millis perform(int cell, int mode, Credits win) const {
        reels.symbolAt(cell).gotoAndPlay("f" + std::to_string(mode + 1));
        return playWinSound(winkSoundIndex + mode, win);
    }

    Millis dance(int cell, Credits win) const {
        dashboard.showEntry("BEETLE BONUS", win);
        reels.getSlotMc(cell).bringToFront();
        const int mode = Common::randRange(1, danceCount);
        const Millis duration = perform(cell, mode, win);
        const Millis ring = duration - config.combsTimeouts[winkSoundIndex + mode];
        cueDance(reels.symbolAt(cell), ring, win);
        return duration;
    }
};

/// The garden has a party in place of the big message, and the top of the page changes while the free games run.
class GrondelScreens final : public FreeGamesScreens {
public:
    using FreeGamesScreens::FreeGamesScreens;

    void hideAward() override { party().gotoAndStop(1); }

    void showEnd() override {
        dashboard.showMessage(MessageFrame::FreeGamesOver);
        party().gotoAndPlay("end");
        party().clip("sign_mc").field("win_txt").setNumber(game.paid());
    }

    void hideEnd() override {
        hideAward();
        showFreeGames(false);
    }

protected:
    void showAward() override {
        showFreeGames(true);
        party().gotoAndPlay("award");
    }

private:
    Clip& party() const { return page.clip("party_mc"); }

    void showFreeGames(bool running) const {
        showIndicators(running);
        page.clip("background_mc").clip("top_mc").gotoAndStop(running ? FloweringTop : PlainTop);
    }
};

}  // namespace

GrondelGame::GrondelGame(GameClient& holder, std::unique_ptr<SlotRound> round)
    : SlotGame(holder, std::move(round), makeParts<Reels, GrondelScreens, GrondelWins>) {}

}  // namespace sarvento
