/*
 * Keeps event loop timers in two maps by key, cancelling the old timer before a new one takes its
 * key, and all of them together in clearAll().
 */
#include "shell/intervals_holder.h"

#include "runtime/runtime.h"

namespace sarvento {

void IntervalsHolder::addInterval(const std::string& key, Millis delay, Callback callback) {
    removeInterval(key);
    intervals_[key] = eventLoop().setInterval(delay, std::move(callback));
}

void IntervalsHolder::removeInterval(const std::string& key) {
    // The cancelled id stays in the map until it is replaced or cleared, so clearAll() can cancel
    // it again; cancel() has to accept ids that are already over.
    if (const auto held = intervals_.find(key); held != intervals_.end()) eventLoop().cancel(held->second);
}

void IntervalsHolder::addTimeout(const std::string& key, Millis delay, Callback callback) {
    removeTimeout(key);
    timeouts_[key] = eventLoop().setTimeout(delay, std::move(callback));
}

void IntervalsHolder::removeTimeout(const std::string& key) {
    if (const auto held = timeouts_.find(key); held != timeouts_.end()) eventLoop().cancel(held->second);
}

void IntervalsHolder::clearAll() {
    for (auto* timers : {&intervals_, &timeouts_}) {
        for (const auto& [key, timer] : *timers) eventLoop().cancel(timer);
        timers->clear();
    }
}

}  // namespace sarvento
