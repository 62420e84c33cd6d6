#include "slots/games/zulbar/zulbar_game.h"

namespace sarvento {
namespace {

class ZulbarWins final : public WinDisplay {
public:
    using WinDisplay::WinDisplay;

protected:
    /// A run of five has an animation of its own. A cell on several lines goes by the last of them.
    void animateCell(int cell) override {
        const auto last = std::find_if(winActions.rbegin(), winActions.rend(),
                                       [cell](const WinAction& action) { return action.cells[cell]; });
        const bool isGrand = last->type == WinType::Line && last->slots() == reelCount;
        reels.symbolAt(cell).gotoAndPlay(isGrand ? grandWinLabel : winLabel);
    }
};

}  // namespace

ZulbarGame::ZulbarGame(GameClient& holder, std::unique_ptr<SlotRound> round)
    : SlotGame(holder, std::move(round), makeParts<Reels, FreeGamesScreens, ZulbarWins>) {}

}  // namespace sarvento
