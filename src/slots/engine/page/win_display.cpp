/*
 * Steps through a spin's wins on a chain of timers and holds a blocking flag until the chain ends.
 * The symbols of the line and scatter wins start playing together; the entries then follow singly,
 * and the time that showing one returns sets the delay to the next. The steps share the entry list
 * and its total, so both must stay unchanged until the end callback runs.
 */
#include "slots/engine/page/win_display.h"

#include "sound/sound_manager.h"

namespace sarvento {
namespace {

constexpr std::array<Credits, 3> ringThresholds{100, 1000, 10'000};

}  // namespace

void WinDisplay::showWin(Callback onEnd) {
    block("ShowWin");
    onEnd_ = std::move(onEnd);
    winActions = round.winActions();
    winnerPaid_ = 0;
    totalWin_ = 0;
    for (const WinAction& action : winActions) totalWin_ += action.win;

    const CellSet cells = winningCells();
    for (int cell = 0; cell < cellCount; ++cell) {
        if (cells[cell]) animateCell(cell);
    }
    showWinAnimation(0);
}

CellSet WinDisplay::winningCells() const {
    CellSet cells;
    for (const WinAction& action : winActions) {
        // Cells shared by several lines merge here, so each is animated once.
        if (action.type != WinType::Feature) cells |= action.cells;
    }
    return cells;
}

void WinDisplay::animateCell(int cell) {
    reels.symbolAt(cell).gotoAndPlay(winLabel);
}

void WinDisplay::showWinAnimation(std::size_t winActionIndex) {
    hideWinAction();
    if (winActionIndex == winActions.size()) {
        unblock("ShowWin");
        // The flag is already down when the callback runs, and with no entries the first call ends
        // up here.
        return callSlot(onEnd_);
    }
    const Millis duration = showWinAction(winActions[winActionIndex]);
    addTimeout("WinAnimation", duration, [this, winActionIndex] { showWinAnimation(winActionIndex + 1); });
}

Millis WinDisplay::showWinAction(const WinAction& action) {
    const bool isLine = action.type == WinType::Line;
    dashboard.showEntry(isLine ? "LINE" : "SCATTER", action.win);
    showWinnerPaid(action.win);
    if (isLine) dashboard.showLine(action.line, action.slots());
    const Symbol row = isLine ? config.rowFor(action.slot) : action.slot;
    return playWinSound(config.combsTimeoutIndexes[row][action.slots() - 1], action.win);
}

void WinDisplay::hideWinAction() const {
    dashboard.clearEntry();
    dashboard.hideLines();
}

void WinDisplay::showWinnerPaid(Credits win) {
    winnerPaid_ += win;
    dashboard.showText(std::to_string(winnerPaid_) + (winnerPaid_ % 10 == 1 ? " CREDIT WON" : " CREDITS WON"));
    // The paid amount already holds the whole spin, and in free games the earlier spins too. With
    // 600 paid and entries of 80 and 20, the first shows 600 - 100 + 80 = 580, the second 600.
    const Credits totalSoFar = game.paid() - totalWin_ + winnerPaid_;
    dashboard.showWin(totalSoFar);
    if (round.isFreeSpin()) screens_.showRunningTotal(totalSoFar);
}

Millis WinDisplay::playWinSound(int index, Credits win) const {
    const std::string& sound = config.combsSounds.at(index);
    // Counts the thresholds reached: 99 gives 0, 100 gives 1, 1500 gives 2. With the first ring at
    // index 4, a win of 1500 rings with 4 + 2 - 1 = 5.
    const auto ringsReached = std::ranges::upper_bound(ringThresholds, win) - ringThresholds.begin();
    if (ringsReached == 0) {
        playSound(sound);
        return config.combsTimeouts[index];
    }
    const auto ring = config.firstRingIndex + ringsReached - 1;
    playSound(config.combsSounds[ring], [sound] { playSound(sound); });
    return config.combsTimeouts[ring] + config.combsTimeouts[index];
}

}  // namespace sarvento
