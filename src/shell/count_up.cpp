/*
 * Runs a count as a repeating timer whose callback object holds the progress. `startCountUp`
 * blocks input and starts the slow sound; a tick shows the count and then advances it, until one
 * finds it complete, lifts the blocking and calls `onEnd`.
 */
#include "shell/count_up.h"

#include "shell/game_client.h"
#include "sound/sound_manager.h"

namespace sarvento {
namespace {

constexpr Millis tickLength = 40ms;
/// Each tick counts this fraction of the rest, rounded up.
constexpr Credits takeVolume = 9;

/// The timer's callback, which carries the state of the count from tick to tick.
class Counter {
public:
    Counter(GameClient& holder, CountUp countUp) : holder_(holder), countUp_(std::move(countUp)) {}

    void operator()() { takeWinCollected_ == countUp_.amount ? end() : step(); }

private:
    void step() {
        countUp_.show(takeWinCollected_);
        // For 100 the count goes 12, 22, 31. Rounding up makes every step at least 1 but never
        // more than the rest, so the equality test is met in the end. The amount must not be
        // negative.
        takeWinCollected_ += (countUp_.amount - takeWinCollected_ + takeVolume - 1) / takeVolume;
        if (takeSlow_ && takeWinCollected_ * 10 >= countUp_.amount * 9) {
            takeSlow_ = false;
            SoundManager::removeAllSounds();
            loopSound("TakeFast");
        }
    }

    void end() {
        SoundManager::removeAllSounds();
        // Timer and blocking go before `onEnd`, which could otherwise not start another count
        // under the same key.
        holder_.intervalsHolder().removeInterval(countUp_.key);
        holder_.inputInterface().setCtrlBlocking(countUp_.key, false);
        countUp_.onEnd();
    }

    GameClient& holder_;
    CountUp countUp_;
    Credits takeWinCollected_ = 0;
    bool takeSlow_ = true;
};

}  // namespace

void startCountUp(GameClient& holder, CountUp countUp) {
    const std::string key = countUp.key;
    holder.inputInterface().setCtrlBlocking(key, true);
    holder.showCredits = doNothing;
    SoundManager::removeAllSounds();
    loopSound("TakeSlow");
    holder.intervalsHolder().addInterval(key, tickLength, Counter(holder, std::move(countUp)));
}

}  // namespace sarvento
