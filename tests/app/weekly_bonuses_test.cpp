/*
 * Checks how many seconds after a given time each of the two weekly bonuses first falls due.
 */
#include "app/weekly_bonuses.h"

#include <gtest/gtest.h>

namespace sarvento {
namespace {

TEST(WeeklyBonuses, FallDueOnTheNextWednesdayAtTenAndFridayAtNoon) {
    constexpr std::int64_t hour = 3600;
    // Midnight UTC, a whole number of days after the epoch. The epoch itself was a Thursday, so
    // from 0 the Friday bonus is 36 hours away: 129600.
    constexpr std::int64_t monday = 1'800'230'400;
    constexpr std::int64_t wednesday = monday + 48 * hour;
    constexpr std::int64_t friday = monday + 96 * hour;
    const struct {
        std::int64_t now, toWednesday, toFriday;
    } cases[] = {
        {0, 554400, 129600},
        {monday, 208800, 388800},
        {wednesday + 9 * hour, 3600, 183600},
        {wednesday + 10 * hour, 0, 180000},
        {wednesday + 10 * hour + 1, 604799, 179999},
        {friday + 13 * hour, 421200, 601200},
    };
    for (const auto& [now, toWednesday, toFriday] : cases) {
        const auto bonuses = weeklyBonuses(now);
        // A bonus due at this very second counts as now, with 0 to wait; one second later it is a
        // week less a second, 604799.
        EXPECT_EQ(bonuses.at(0).firstTime - now, toWednesday) << now;
        EXPECT_EQ(bonuses.at(1).firstTime - now, toFriday) << now;
    }
}

}  // namespace
}  // namespace sarvento
