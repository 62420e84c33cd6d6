/*
 * Scrolls the reels and brings them to rest on the screen in the game record. One interval moves
 * the clips; when a reel's lowest clip has left the window, it returns above it with a new symbol
 * and the reel's countdown falls by one. The countdown decides whether that symbol is filler or
 * result, and when the reel lands and bounces. The record must hold the result before a spin
 * starts, since stops, sounds and fillers are worked out from it.
 */
#include "slots/engine/page/reels.h"

#include <utility>

#include "sound/sound_manager.h"

namespace sarvento {
namespace {

constexpr Millis tickLength = 40ms;
// Two steps make one slotHeight, so a clip reaches the wrapping row exactly and the equality test
// in endScrolling holds.
constexpr double scrollStepY = 50;
/// The bounce of a landing reel. It adds up to nothing, so the clips come to rest exactly on their rows.
constexpr std::array<double, 6> scrollingReverseArray{20, 12, 4, -4, -12, -20};
constexpr Millis addScrollSoundInterval = 40ms;

}  // namespace

void Reels::initSlots() {
    for (int r = 0; r < reelCount; ++r) {
        const Column column = columnOf(game.slots, r);
        const Symbol hidden = hiddenSymbol(r);
        reels[r].model = {hidden, column[TopRow], column[MiddleRow]};
        for (int row = BottomRow; row >= -1; --row) {
            Clip& slot = slotsLayer().addInstance(titled("Slot"), cellPosition(r, row));
            reels[r].slotsMc[row + 1] = &slot;
            dress(r, slot, row < 0 ? hidden : column[row]);
        }
    }
}

Clip& Reels::getSlotMc(int cell) const {
    // Entering symbols rotate the array, so a cell may have another clip after a spin.
    return *reels[reelOf(cell)].slotsMc[rowOf(cell) + 1];
}

Symbol Reels::hiddenSymbol(int reel) const {
    const Column column = columnOf(game.slots, reel);
    return round.rules().getFiller(reel, {column[TopRow], column[MiddleRow]}, 0);
}

void Reels::dress(int /*reel*/, Clip& slot, Symbol symbol) {
    showSymbol(slot, symbol);
}

void Reels::spin(Callback onStop) {
    onStop_ = std::move(onStop);
    scheduleStops();
    addInterval("EndScrolling", tickLength, [this] { endScrolling(); });
}

void Reels::scheduleStops() {
    int scatters = 0;
    int extra = 0;
    for (int r = 0; r < reelCount; ++r) {
        Reel& reel = reels[r];
        const int reelsAfter = reelCount - 1 - r;
        // The addition builds up from reel to reel: were three scatters needed and two on the
        // first two reels, the other three would get it once, twice and three times.
        if (scatters >= scattersToAward - 1) extra += config.stopScrollingAdd;
        if (shows(columnOf(game.slots, r), config.bonusSlotIndex)) {
            ++scatters;
            // A scatter is announced only while an award is still possible.
            if (scatters + reelsAfter >= scattersToAward) reel.landingSound = config.landingSounds[scatters - 1];
        }
        reel.anticipates = scatters >= scattersToAward - 1 && reelsAfter > 0 && !config.addScrollSound.empty();
        // The first wrap lowers this before it is used, so it must start at -1 or more for all
        // three result rows to enter.
        reel.countdown = config.stopScrollingArray[r] + extra;
        reel.bounceStep = 0;
    }
}

void Reels::endScrolling() {
    // The last reel alone ends the spin, so it must be the last to land.
    if (reels.back().bounceStep == std::ssize(scrollingReverseArray)) {
        removeInterval("EndScrolling");
        return callSlot(onStop_);
    }
    for (int r = 0; r < reelCount; ++r) {
        Reel& reel = reels[r];
        if (reel.slotsMc.back()->y == slotHeight * rowCount) wrap(r);
        if (reel.bounceStep == std::ssize(scrollingReverseArray)) continue;
        const double step = reel.countdown > landed ? scrollStepY : scrollingReverseArray[reel.bounceStep++];
        for (Clip* slot : reel.slotsMc) slot->y += step;
    }
}

/// The clip that has left the window at the bottom comes back above it with the next symbol.
void Reels::wrap(int r) {
    Reel& reel = reels[r];
    --reel.countdown;
    const Symbol symbol = enteringSymbol(r);
    reel.model = {symbol, reel.model[0], reel.model[1]};
    std::rotate(reel.slotsMc.begin(), reel.slotsMc.end() - 1, reel.slotsMc.end());
    reel.slotsMc.front()->y = -slotHeight;
    dress(r, *reel.slotsMc.front(), symbol);

    if (reel.countdown == topEnters && reel.landingSound.empty()) playSound("StopSpin");
    if (reel.countdown == landed) land(reel);
}

void Reels::land(Reel& reel) {
    // Emptied here, so that a later landing without an announced scatter plays StopSpin again.
    if (!reel.landingSound.empty()) playSound(std::exchange(reel.landingSound, {}));
    if (!reel.anticipates) return;
    holder.intervalsHolder().addTimeout("PlayAddScrollSound", addScrollSoundInterval, [this] { playAddScrollSound(); });
}

void Reels::playAddScrollSound() const {
    playSound(config.addScrollSound);
}

Symbol Reels::enteringSymbol(int reel) const {
    const int countdown = reels[reel].countdown;
    if (countdown > bottomEnters || countdown < topEnters) return filler(reel);
    // Countdowns of -2, -3 and -4 give rows 2, 1 and 0: the result enters bottom row first.
    return game.slots[cellAt(reel, countdown - topEnters)];
}

Symbol Reels::filler(int r, SymbolSet excluded) const {
    const Reel& reel = reels[r];
    excluded.add(reel.model[0]);
    excluded.add(reel.model[1]);
    const int untilResult = reel.countdown - bottomEnters;
    // At a countdown of 0 one more filler follows before the bottom row; at -1 the bottom row
    // comes next and the middle row after it.
    if (untilResult == 1 || untilResult == 2) excluded.add(game.slots[cellAt(r, BottomRow)]);
    if (untilResult == 1) excluded.add(game.slots[cellAt(r, MiddleRow)]);
    return round.rules().getFiller(r, excluded, game.freeGames);
}

}  // namespace sarvento
