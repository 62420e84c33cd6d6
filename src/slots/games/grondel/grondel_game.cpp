#include "slots/games/grondel/grondel_game.h"

#include "slots/games/grondel/beetle_symbol.h"
#include "slots/games/grondel/garden_party.h"
#include "slots/games/grondel/grondel_rules.h"

namespace sarvento {
namespace {

/// The beetle's modes, the wink and the three dances, have their sounds from here on and their labels from "f1" on.
constexpr int winkSoundIndex = 7;
constexpr int wink = 0;
constexpr int danceCount = 3;

class GrondelWins final : public WinDisplay {
public:
    using WinDisplay::WinDisplay;

    /// The dance is chosen with the entries, before the first of them shows.
    void showWin(Callback onEnd) override {
        const bool dances = round.isFreeSpin() && cellsShowing(game.slots, GrondelRound::beetleSlotIndex).any();
        mode_ = dances ? Common::randRange(1, danceCount) : wink;
        WinDisplay::showWin(std::move(onEnd));
    }

protected:
    Millis showWinAction(const WinAction& action) override {
        if (action.type != WinType::Feature) return WinDisplay::showWinAction(action);
        showWinnerPaid(action.win);
        const auto cell = static_cast<int>(std::ranges::find(game.slots, action.slot) - game.slots.begin());
        return mode_ == wink ? perform(cell, 0) : dance(cell, action.win);
    }

private:
    Millis perform(int cell, Credits win) const {
        reels.symbolAt(cell).gotoAndPlay("f" + std::to_string(mode_ + 1));
        return playWinSound(winkSoundIndex + mode_, win);
    }

    Millis dance(int cell, Credits win) const {
        dashboard.showEntry("BEETLE BONUS", win);
        reels.getSlotMc(cell).bringToFront();
        const Millis duration = perform(cell, win);
        const Millis ring = duration - config.combsTimeouts[winkSoundIndex + mode_];
        cueDance(reels.symbolAt(cell), ring, win);
        return duration;
    }

    int mode_ = wink;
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
