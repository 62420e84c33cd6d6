/*
 * Runs posted events and timers one at a time on a game clock that moves only when advanced.
 * Timers are kept in order of due time, with a second map from id to due time, and the two must
 * change together. Each event passes through dispatch, and the outermost ends in endEvent: one-off
 * steps first, then released objects, then the standing steps.
 */
#include "runtime/event_loop.h"

#include <algorithm>
#include <utility>

namespace sarvento {
namespace {

/// A timer later than this was held up by a stall. Anything less is ordinary jitter, and is caught up.
constexpr Millis stallThreshold = 200ms;

}  // namespace

TimerId EventLoop::setTimeout(Millis delay, Callback callback) {
    return start(std::max(delay, 0ms), 0ms, std::move(callback));
}

TimerId EventLoop::setInterval(Millis period, Callback callback) {
    // A period of zero would mark the timer as one-shot in fireNextTimer.
    period = std::max(period, 1ms);
    return start(period, period, std::move(callback));
}

TimerId EventLoop::start(Millis delay, Millis period, Callback callback) {
    const TimerId id{++lastTimerId_};
    timers_.emplace(Due{now_ + delay, id}, Timer{period, std::make_shared<Callback>(std::move(callback))});
    dueTimes_.emplace(id, now_ + delay);
    return id;
}

void EventLoop::cancel(TimerId id) {
    // The key in timers_ includes the due time, so it is looked up by id first. Ids start at 1, so
    // None finds nothing.
    const auto found = dueTimes_.find(id);
    if (found == dueTimes_.end()) return;
    timers_.erase(Due{found->second, id});
    dueTimes_.erase(found);
}

void EventLoop::post(Callback event) {
    const std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(event));
    // Runs under the lock, so the handler must not call post or setWakeHandler.
    if (wake_) wake_();
}

void EventLoop::setWakeHandler(Callback wake) {
    const std::lock_guard lock(postMutex_);
    wake_ = std::move(wake);
}

void EventLoop::dispatch(const Callback& event) {
    if (inEvent_) return event();
    inEvent_ = true;
    try {
        event();
    } catch (...) {
        // endEvent is skipped, so pending steps and released objects wait for the next event that
        // ends normally.
        inEvent_ = false;
        throw;
    }
    endEvent();
}

void EventLoop::endEvent() {
    while (!endSteps_.empty()) {
        // Takes the whole batch out first, since a step may add further steps; the outer loop runs
        // those.
        for (const Callback& step : std::exchange(endSteps_, {})) step();
    }
    released_.clear();
    for (const Callback& step : everyEventSteps_) step();
    inEvent_ = false;
}

void EventLoop::atEventEnd(Callback step) {
    endSteps_.push_back(std::move(step));
}

void EventLoop::afterEveryEvent(Callback step) {
    everyEventSteps_.push_back(std::move(step));
}

void EventLoop::releaseAfterEvent(std::shared_ptr<void> object) {
    released_.push_back(std::move(object));
}

void EventLoop::advance(Millis span) {
    const Millis target = now_ + span;
    dispatch(doNothing);  // Concludes whatever was done outside an event, such as the start-up.
    handlePosted();
    // Reads the earliest timer anew each round, so one started by a callback still fires if due
    // within the span.
    while (!timers_.empty() && timers_.begin()->first.first <= target) {
        fireNextTimer();
        handlePosted();
    }
    now_ = target;
}

void EventLoop::keepPace(Millis clock) {
    Millis span = std::max(clock - lostToStalls_ - now_, 0ms);
    // With 500ms to catch up and a timer due in 40ms, 460ms is over the threshold and is written
    // off, and the clock moves 40ms.
    if (const auto next = untilNextTimer(); next && span - *next > stallThreshold) {
        lostToStalls_ += span - *next;
        span = *next;
    }
    advance(span);
}

std::optional<Millis> EventLoop::untilNextTimer() const {
    if (timers_.empty()) return std::nullopt;
    return timers_.begin()->first.first - now_;
}

void EventLoop::fireNextTimer() {
    auto timer = timers_.extract(timers_.begin());
    const auto [due, id] = timer.key();
    const auto [period, callback] = timer.mapped();  // Shared, so that a callback outlives cancelling itself.
    now_ = due;
    if (period > 0ms) {
        // An interval is due again before its callback runs, so the callback can cancel it.
        timer.key().first = dueTimes_[id] = due + period;
        timers_.insert(std::move(timer));
    } else {
        dueTimes_.erase(id);
    }
    dispatch(*callback);
}

void EventLoop::handlePosted() {
    for (;;) {
        std::vector<Callback> events;
        {
            // Held only for the swap, so that an event may itself post; the outer loop picks that
            // up.
            const std::lock_guard lock(postMutex_);
            events.swap(posted_);
        }
        if (events.empty()) return;
        for (const Callback& event : events) dispatch(event);
    }
}

// The clock, the last id and the wake handler stay, so old ids are not handed out again.
void EventLoop::clear() {
    timers_.clear();
    dueTimes_.clear();
    endSteps_.clear();
    everyEventSteps_.clear();
    released_.clear();
    const std::lock_guard lock(postMutex_);
    posted_.clear();
}

}  // namespace sarvento
