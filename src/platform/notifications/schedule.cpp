/*
 * Keeps repeating notifications at their next occurrence and remembers the last one taken until it
 * is acknowledged. `lastTime_` links the methods: taking sets it, `replace` skips what is not
 * later, and `acknowledge` must name it.
 */
#include "platform/notifications/schedule.h"

#include <algorithm>

namespace sarvento {
namespace {

/// No honest adjustment sets a clock back further than this.
constexpr std::int64_t longestWait = std::chrono::days(35) / 1s;

/// Moves the notification, forwards or backwards, to its first occurrence after `time`.
void moveJustPast(LocalNotification& notification, std::int64_t time) {
    const std::int64_t interval = notification.repeatInterval.count();
    // The second remainder keeps the result from being negative when `firstTime` lies ahead. With
    // interval 100 and time 250, a `firstTime` of 20 or of 520 gives 30, and so 320. The interval
    // must not be zero.
    const std::int64_t sinceOccurrence = ((time - notification.firstTime) % interval + interval) % interval;
    notification.firstTime = time - sinceOccurrence + interval;
}

}  // namespace

void Schedule::replace(std::vector<LocalNotification> notifications) {
    notifications_ = std::move(notifications);
    for (LocalNotification& notification : notifications_) {
        if (notification.firstTime <= lastTime_) moveJustPast(notification, lastTime_);
    }
}

std::optional<LocalNotification> Schedule::takeLatestDue(std::int64_t now) {
    std::optional<LocalNotification> latest;
    for (LocalNotification& notification : notifications_) {
        if (notification.firstTime > now) continue;
        moveJustPast(notification, now);
        // The latest occurrence up to `now`, so several missed ones shrink to one.
        const std::int64_t dueTime = notification.firstTime - notification.repeatInterval.count();
        // Of two due at the same moment, the first in the list wins.
        if (latest && dueTime <= lastTime_) continue;
        latest = notification;
        lastTime_ = dueTime;
        lastExtra_ = notification.extra;
        lastIsAcknowledged_ = false;
    }
    return latest;
}

bool Schedule::followCorrectedClock(std::int64_t now) {
    // An empty schedule gives 0 here and stays as it is.
    if (nextTime().value_or(now) - now <= longestWait) return false;
    for (LocalNotification& notification : notifications_) moveJustPast(notification, now);
    // Otherwise `replace` would still push notifications past the wrong, later time.
    lastTime_ = 0;
    lastIsAcknowledged_ = true;
    return true;
}

std::optional<std::int64_t> Schedule::nextTime() const {
    if (notifications_.empty()) return std::nullopt;
    return std::ranges::min_element(notifications_, {}, &LocalNotification::firstTime)->firstTime;
}

std::optional<NotificationEvent> Schedule::unacknowledged() const {
    if (lastIsAcknowledged_) return std::nullopt;
    return NotificationEvent{lastExtra_, lastTime_};
}

bool Schedule::acknowledge(std::int64_t occurrence) {
    // A late acknowledgement of an older occurrence, or a second one, changes nothing.
    if (lastIsAcknowledged_ || occurrence != lastTime_) return false;
    lastIsAcknowledged_ = true;
    return true;
}

}  // namespace sarvento
