#pragma once

#include "runtime/outside.h"

namespace sarvento {

constexpr int WEDNESDAY_NOTIFICATION_ID = 1101;
constexpr int FRIDAY_NOTIFICATION_ID = 1102;

/// Seconds from `time`, in seconds since the epoch, to the next such time of the week in UTC; 0 at that very second.
/// Monday is week day 0.
std::int64_t getNotificationTime(std::int64_t time, int weekDay, int hours, int minutes = 0);

/// The two notifications that bring bonus credits, each first due at its next time from `now`.
std::vector<LocalNotification> weeklyBonuses(std::int64_t now);

}  // namespace sarvento
