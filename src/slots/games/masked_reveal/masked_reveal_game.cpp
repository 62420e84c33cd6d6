/*
 * Runs a free spin by covering the new screen and opening the covers in turn, while other spins go
 * to the ordinary reels. One repeating timer walks through bonusSpinOrder; each tick may announce
 * a scatter, opens a cover and sets a timer that removes it. Removing the last cover leads, after
 * a pause, to the caller's callback. The timers share the step counter, the scatter count and the
 * cover pointers, so the next free spin must wait for that callback.
 */
#include "slots/games/masked_reveal/masked_reveal_game.h"

#include <utility>

#include "slots/games/masked_reveal/cover_timeline.h"
#include "sound/sound_manager.h"

namespace sarvento {
namespace {

/// The cell that each step opens: diagonal by diagonal, each from its bottom left.
constexpr std::array<int, cellCount> bonusSpinOrder{0, 1, 3, 2, 4, 6, 5, 7, 9, 8, 10, 12, 11, 13, 14};
/// At each step, how many scatters must have come before for a scatter to be announced.
constexpr std::array<int, cellCount> scattersNeededBefore{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2};
constexpr int lastStep = cellCount - 1;

constexpr Millis bonusSpinEndInterval = 250ms;
constexpr Millis bonusSpinSoundInterval = 200ms;
constexpr Millis bonusSpinMaskHideInterval = 450ms;
/// The last cover of a diagonal stays this much longer.
constexpr Millis bonusSpinDeltaInterval = 200ms;

constexpr int diagonalOf(int cell) {
    return reelOf(cell) + rowOf(cell);
}

class CoveredReels final : public Reels {
public:
    using Reels::Reels;

    const std::array<Clip*, cellCount>& bonusSlotsMasksMc() const { return bonusSlotsMasksMc_; }

    void spin(Callback onStop) override {
        if (!round.isFreeSpin()) return Reels::spin(std::move(onStop));
        onRevealed_ = std::move(onStop);
        bonusSpinIndex_ = 0;
        scattersUncovered_ = 0;
        for (int cell = 0; cell < cellCount; ++cell) {
            layCover(cell);
            showSymbol(getSlotMc(cell), game.slots[cell]);
        }
        addInterval("EndBonusSpin", bonusSpinEndInterval, [this] { endBonusSpin(); });
    }

private:
    void layCover(int cell) {
        Clip& cover = slotsLayer().addInstance(titled("SlotMask"), cellPosition(reelOf(cell), rowOf(cell)));
        // Frames count from 1: diagonals 0, 1 and 2 start at frames 1, 3 and 5, and diagonal 3 is
        // back at 1.
        cover.clip("lights_mc").gotoAndPlay(1 + framesPerLight * (diagonalOf(cell) % lightGroups));
        bonusSlotsMasksMc_[cell] = &cover;
    }

    void endBonusSpin() {
        const int step = bonusSpinIndex_++;
        const int cell = bonusSpinOrder[step];
        if (game.slots[cell] == config.bonusSlotIndex) announceScatter(step);
        bonusSlotsMasksMc_[cell]->gotoAndPlay(openingLabel);

        const bool endsDiagonal = step != lastStep && diagonalOf(bonusSpinOrder[step + 1]) != diagonalOf(cell);
        // Ticks are 250 ms apart but a cover stays 450 or 650 ms, so these timers overlap and each
        // has its step in its name. Step 13 ends a diagonal and clears 650 ms after its tick; step
        // 14 clears 250 + 450 = 700 ms after that same tick, so the last step is still the last to
        // clear.
        addTimeout("PlayBonusHideSlotMask" + std::to_string(step),
                   bonusSpinMaskHideInterval + (endsDiagonal ? bonusSpinDeltaInterval : 0ms),
                   [this, step] { removeCover(step); });
        if (step == lastStep) removeInterval("EndBonusSpin");
    }

    void announceScatter(int step) {
        // A silent scatter still counts: if the first comes at step 10 it is not announced, but
        // one at step 12 then finds 1 before it and plays landingSounds[1].
        const int before = scattersUncovered_++;
        if (before < scattersNeededBefore[step]) return;
        addTimeout("PlayBonusSpinSoundsAtIndex" + std::to_string(step), bonusSpinSoundInterval,
                   [this, before] { playSound(config.landingSounds[before]); });
    }

    void removeCover(int step) {
        // The entry turns null before the cover is removed, so callers of bonusSlotsMasksMc() are
        // not left with a stale pointer.
        slotsLayer().removeChild(*std::exchange(bonusSlotsMasksMc_[bonusSpinOrder[step]], nullptr));
        if (step == lastStep) addTimeout("StopScrolling", bonusSpinEndInterval, onRevealed_);
    }

    std::array<Clip*, cellCount> bonusSlotsMasksMc_{};
    int bonusSpinIndex_ = 0;
    int scattersUncovered_ = 0;
    Callback onRevealed_;
};

}  // namespace

MaskedRevealGame::MaskedRevealGame(GameClient& holder, std::unique_ptr<SlotRound> round)
    : SlotGame(holder, std::move(round), makeParts<CoveredReels>) {}

// The cast throws std::bad_cast unless the reels are the CoveredReels named in the constructor.
const std::array<Clip*, cellCount>& MaskedRevealGame::bonusSlotsMasksMc() const {
    return dynamic_cast<const CoveredReels&>(reels()).bonusSlotsMasksMc();
}

}  // namespace sarvento
