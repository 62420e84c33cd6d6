#pragma once

#include <map>
#include <string>

#include "runtime/event_loop.h"

namespace sarvento {

/// The pages' timers under text keys, so that leaving a page can cancel them all. Adding under a key replaces the timer
/// held there. Intervals and one-shot timers have separate keys.
class IntervalsHolder {
public:
    void addInterval(const std::string& key, Millis delay, Callback callback);
    void removeInterval(const std::string& key);
    void addTimeout(const std::string& key, Millis delay, Callback callback);
    void removeTimeout(const std::string& key);
    void clearAll();

private:
    std::map<std::string, TimerId> intervals_;
    std::map<std::string, TimerId> timeouts_;
};

}  // namespace sarvento
