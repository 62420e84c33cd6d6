#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "runtime/types.h"

namespace sarvento {

/// Handles are never reused, so cancelling a spent one is harmless.
enum class TimerId : std::uint64_t { None = 0 };

/// The one queue through which everything reaches the game, one event at a time. It keeps its own time, which moves
/// only when its driver says so: in step with a real clock (`keepPace`) or as fast as a test likes (`advance`).
class EventLoop {
public:
    /// Game time since the start. Inside a timer's callback it is the timer's due time, so chains do not drift.
    Millis now() const { return now_; }

    TimerId setTimeout(Millis delay, Callback callback);
    TimerId setInterval(Millis period, Callback callback);
    void cancel(TimerId id);

    /// Queues an event. The only operation that other threads may call.
    void post(Callback event);
    /// `wake` is called, on the posting thread, to rouse a driver that sleeps.
    void setWakeHandler(Callback wake);

    /// Handles an event at once. Inside another event it becomes part of that one.
    void dispatch(const Callback& event);
    /// Runs `step` once, when the event being handled has ended.
    void atEventEnd(Callback step);
    /// Runs `step` after every event from now on.
    void afterEveryEvent(Callback step);
    /// Keeps alive, until the event has ended, something whose code may still be running.
    void releaseAfterEvent(std::shared_ptr<void> object);

    /// Handles the posted events and every timer that falls due within `span`, in order.
    void advance(Millis span);
    /// Advances to match a steady clock that read zero at the start. After a stall the game resumes where it was
    /// instead of replaying what it missed.
    void keepPace(Millis clock);
    /// How long a driver may sleep; nothing when no timer runs.
    std::optional<Millis> untilNextTimer() const;

    /// Drops every timer, event and step unhandled.
    void clear();

private:
    struct Timer {
        Millis period;  // Zero for a one-shot timer.
        std::shared_ptr<Callback> callback;
    };
    /// Timers due at the same moment fire in the order in which they were started.
    using Due = std::pair<Millis, TimerId>;

    TimerId start(Millis delay, Millis period, Callback callback);
    void fireNextTimer();
    void handlePosted();
    void endEvent();

    Millis now_{0};
    Millis lostToStalls_{0};
    std::uint64_t lastTimerId_ = 0;
    std::map<Due, Timer> timers_;
    std::unordered_map<TimerId, Millis> dueTimes_;

    bool inEvent_ = false;
    std::vector<Callback> endSteps_;
    std::vector<Callback> everyEventSteps_;
    std::vector<std::shared_ptr<void>> released_;

    std::mutex postMutex_;
    std::vector<Callback> posted_;
    Callback wake_;
};

}  // namespace sarvento
