#pragma once

#include "slots/engine/page/free_games_screens.h"

namespace sarvento {

/// Presents a spin's wins, each once. It changes no money: all was booked when the spin began.
class WinDisplay : public SlotPart {
public:
    WinDisplay(const SlotPart& part, Reels& reels, FreeGamesScreens& screens)
        : SlotPart(part), reels(reels), screens_(screens) {}

    /// Calls `onEnd` after the last entry, and at once when there is none.
    virtual void showWin(Callback onEnd);

protected:
    /// The cells of the line and scatter entries.
    CellSet winningCells() const;
    /// Starts the win animation of one of them.
    virtual void animateCell(int cell);
    /// Shows an entry, and gives how long it stays. A game with entries of its own shows those itself.
    virtual Millis showWinAction(const WinAction& action);

    /// Takes the entry on show off the dashboard. Its symbols play on.
    void hideWinAction() const;
    /// Adds to the amount shown as won so far.
    void showWinnerPaid(Credits win);
    /// Plays one of the game's `combsSounds`, after a ring if the win is large, and gives how long that takes.
    Millis playWinSound(int index, Credits win) const;

    Reels& reels;
    std::vector<WinAction> winActions;

private:
    void showWinAnimation(std::size_t winActionIndex);

    FreeGamesScreens& screens_;
    Credits totalWin_ = 0;
    Credits winnerPaid_ = 0;
    Callback onEnd_;
};

}  // namespace sarvento
