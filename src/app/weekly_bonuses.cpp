/*
 * Makes the two weekly bonus notifications, with fixed chips and hours, by adding to now the wait
 * that getNotificationTime finds. The wait is a remainder by one week, so it needs no calendar.
 */
#include "app/weekly_bonuses.h"

namespace sarvento {
namespace {

constexpr int wednesday = 2;
constexpr int thursday = 3;
constexpr int friday = 4;
constexpr std::chrono::seconds week = std::chrono::weeks(1);

constexpr double WEDNESDAY_NOTIFICATION_BONUS = 1000;
constexpr int WEDNESDAY_NOTIFICATION_UTF_TIME_HOUR = 10;
constexpr int WEDNESDAY_NOTIFICATION_UTF_TIME_MINUTE = 0;

constexpr double FRIDAY_NOTIFICATION_BONUS = 2000;
constexpr int FRIDAY_NOTIFICATION_UTF_TIME_HOUR = 12;
constexpr int FRIDAY_NOTIFICATION_UTF_TIME_MINUTE = 0;

LocalNotification bonus(int id, std::int64_t firstTime, double chips) {
    return {.id = id,
            .firstTime = firstTime,
            .repeatInterval = week,
            .title = "Bonus is ready!",
            .text = "Click to get bonus",
            .actionLabel = "OK",
            .extra = {chips},
            .number = 1,
            .soundFile = "empty.wav"};
}

}  // namespace

std::int64_t getNotificationTime(std::int64_t time, int weekDay, int hours, int minutes) {
    // The epoch was a Thursday.
    const auto inFirstWeek = std::chrono::days(weekDay - thursday) + hours * 1h + minutes * 1min;
    // For Wednesday 10:00, inFirstWeek is -1 day + 10 h = -50400 s. At time 0 the remainder stays
    // -50400, since % keeps the sign, and adding a week of 604800 gives 554400, or 6 days 10
    // hours. The second % turns a full week back into 0.
    return (((inFirstWeek - time * 1s) % week + week) % week).count();
}

std::vector<LocalNotification> weeklyBonuses(std::int64_t now) {
    // Turns the wait into a time since the epoch.
    const auto next = [now](int weekDay, int hours, int minutes) {
        return now + getNotificationTime(now, weekDay, hours, minutes);
    };
    return {bonus(WEDNESDAY_NOTIFICATION_ID,
                  next(wednesday, WEDNESDAY_NOTIFICATION_UTF_TIME_HOUR, WEDNESDAY_NOTIFICATION_UTF_TIME_MINUTE),
                  WEDNESDAY_NOTIFICATION_BONUS),
            bonus(FRIDAY_NOTIFICATION_ID,
                  next(friday, FRIDAY_NOTIFICATION_UTF_TIME_HOUR, FRIDAY_NOTIFICATION_UTF_TIME_MINUTE),
                  FRIDAY_NOTIFICATION_BONUS)};
}

}  // namespace sarvento
