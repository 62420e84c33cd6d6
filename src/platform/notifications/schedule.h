#pragma once

#include <string_view>

#include "runtime/outside.h"

namespace sarvento {

/// What is to come and what came last, as a plain value. Times are seconds since the epoch, and the `firstTime` of
/// each notification is kept at its next occurrence.
class Schedule {
public:
    /// Nothing when the text is not, to the byte, one that `toText` gave.
    static std::optional<Schedule> fromText(std::string_view text);
    std::string toText() const;

    /// Leaves out any occurrence that is not later than the last one taken.
    void replace(std::vector<LocalNotification> notifications);
    /// Moves every notification past `now`, and gives the one that fell due last, if any did.
    std::optional<LocalNotification> takeLatestDue(std::int64_t now);
    /// A clock set back a little pays nothing twice: the schedule waits for it. But one that was wrong by months would
    /// silence the schedule for as long, so that it follows. Tells whether it did.
    bool followCorrectedClock(std::int64_t now);
    std::optional<std::int64_t> nextTime() const;

    /// The last occurrence taken, until it is acknowledged.
    std::optional<NotificationEvent> unacknowledged() const;
    /// Tells whether that changed anything.
    bool acknowledge(std::int64_t occurrence);

private:
    std::vector<LocalNotification> notifications_;
    std::int64_t lastTime_ = 0;
    NotificationExtra lastExtra_;
    bool lastIsAcknowledged_ = true;
};

}  // namespace sarvento
