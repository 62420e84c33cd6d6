/*
 * Holds back the display of the wins until each heart of the spin has been flown to its cell.
 * showWin keeps the caller's callback and starts at the last reel; showNextHeart starts a flight,
 * and its frame handler turns the cell wild, ends the flight and calls showNextHeart for the reel
 * to the left. Past the first reel, the base class shows the wins and receives the callback.
 */
#include "slots/games/essamine/essamine_game.h"

#include "slots/games/essamine/essamine_rules.h"
#include "slots/games/essamine/heart_flights.h"
#include "sound/sound_manager.h"

namespace sarvento {
namespace {

/// Before the wins are shown, the angel delivers the hearts from the last reel to the first.
class HeartsThenWins final : public WinDisplay {
public:
    using WinDisplay::WinDisplay;

    void showWin(Callback onEnd) override {
        afterWins_ = std::move(onEnd);
        showNextHeart(reelCount - 1);
    }

private:
    Clip& flight() const { return page.clip("bonus_animation_mc").clip("animation_mc"); }

    void showNextHeart(int currentHeartCol) {
        if (currentHeartCol < 0) return WinDisplay::showWin(afterWins_);
        const int row = holder.terminal().essamineProperties->hearts[currentHeartCol];
        // Reels without a heart are passed over at once, so a spin with no hearts goes straight to
        // its wins.
        if (row == noHeart) return showNextHeart(currentHeartCol - 1);

        const int cell = cellAt(currentHeartCol, row);
        playSound("EJBonusAngel");
        flight().gotoAndPlay(heartAnimtionStartFrame[cell]);
        flight().setOnEnterFrame([this, cell] { bonusAnimationOnEnterFrame(cell); });
    }

    void bonusAnimationOnEnterFrame(int cell) {
        const int frame = flight().currentFrame();
        // The carried heart vanishes on the very frame on which the cell turns wild, one after the
        // middle frame.
        flight().clip("angel_mc").clip("heart_mc").visible = frame <= heartAnimtionMiddleFrame[cell];
        if (frame == heartAnimtionMiddleFrame[cell] + 1) {
            playSound("EJBonusHeart");
            Reels::showSymbol(reels.getSlotMc(cell), config.wildSlotIndex);
        } else if (frame == heartAnimtionEndFrame[cell]) {
            flight().stop();
            // The handler is cleared before the next heart starts, because that flight sets its
            // own, which a later clearing would remove.
            flight().setOnEnterFrame({});
            showNextHeart(reelOf(cell) - 1);
        }
    }

    Callback afterWins_;
};

class EssamineScreens final : public FreeGamesScreens {
public:
    using FreeGamesScreens::FreeGamesScreens;

protected:
    void showAward() override {
        const std::string bonusGamesWin = std::to_string(round.gamesAwarded());
        // Eight games won read "8 free games", or "8 more free games" when won during a free spin.
        showBanner(Banner::Award)
            .field("message_txt")
            .setText(bonusGamesWin + (round.isFreeSpin() ? " more " : " ") + "free games");
        showIndicators(true);
    }
};

}  // namespace

EssamineGame::EssamineGame(GameClient& holder, std::unique_ptr<SlotRound> round)
    : SlotGame(holder, std::move(round), makeParts<Reels, EssamineScreens, HeartsThenWins>) {}

}  // namespace sarvento
