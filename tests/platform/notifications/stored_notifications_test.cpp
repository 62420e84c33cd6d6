/*
 * Tests a notification service that keeps its schedule in a file, under a virtual clock. Launching
 * replaces the service with a new one on the same file, as a restart of the app would, and the
 * fixture begins with a launch without a file followed by a first schedule. Moving the loop lets
 * time pass while the app runs; changing the clock's start stands for time passed while closed,
 * asleep or set by hand. Events are noted with their chips and the day they were due.
 */
#include "platform/notifications/stored_notifications.h"

#include <gmock/gmock.h>

#include "runtime/virtual/virtual_outside.h"
#include "support/real_outside.h"

namespace sarvento {
namespace {

using std::chrono::days;
using testing::ElementsAre;

/// Two weekly notifications, first due on days 2 and 4 and worth as many chips.
struct StoredNotificationsTest : testing::Test {
    StoredNotificationsTest() {
        launch();
        EXPECT_TRUE(service->hasLostSchedule());
        EXPECT_EQ(reschedule(), "ok");
    }

    std::int64_t day(int number) const { return (start + days(number)) / 1s; }
    LocalNotification weekly(int firstDay) const {
        // The quotes and the line break test whether text comes back from the file unchanged.
        return {firstDay, day(firstDay), days(7), "A \"title\"", "two\nlines", "", {firstDay}};
    }
    std::string reschedule() {
        std::string outcome;
        service->reschedule({weekly(2), weekly(4)}, [&](const auto& error) { outcome = error.value_or("ok"); });
        runUntil(loop, [&] { return !outcome.empty(); });
        return outcome;
    }

    void launch() {
        // The old service is destroyed before the new one is built, so two never share the file.
        // Events found at launch are noted once the loop runs, after both subscriptions.
        service.emplace(loop, clock, file,
                        [this](const LocalNotification& shown) { displayed.push_back(shown.title); });
        service->subscribeReceived([this](const NotificationEvent& event) { note("received", event); });
        service->subscribeOpenedFrom([this](const NotificationEvent& event) { note("opened from", event); });
        loop.advance(0ms);
    }
    void note(const std::string& kind, const NotificationEvent& event) {
        // Whole days since the start: an occurrence 9 * 86400 s after day 0 gives 9.
        events.push_back(kind + " " + std::to_string(static_cast<int>(event.extra.chips.value_or(0))) + " of day " +
                         std::to_string((event.occurrence.value_or(0) - day(0)) / (days(1) / 1s)));
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.path / "schedule";
    EventLoop loop;
    VirtualClock clock{loop};
    // Taken once, so later changes to the clock leave the day numbers as they are.
    const Millis start = clock.sinceEpoch();
    std::vector<std::string> events;
    std::vector<std::string> displayed;
    // Declared last and so destroyed first, while the loop, the clock and the lists it uses still
    // exist.
    std::optional<StoredNotifications> service;
};

TEST_F(StoredNotificationsTest, EachOccurrenceComesOnceAndOnTimeEvenWhenRescheduledInItsSecond) {
    launch();
    loop.advance(days(2) - 1ms);
    EXPECT_THAT(events, ElementsAre());
    loop.advance(1ms);
    EXPECT_THAT(events, ElementsAre("received 2 of day 2"));
    // Day 2 is due in this very second but has been delivered, so the new schedule must not bring
    // it again. Its next turn is day 9.
    reschedule();
    loop.advance(days(8));
    EXPECT_THAT(events, ElementsAre("received 2 of day 2", "received 4 of day 4", "received 2 of day 9"));
    EXPECT_THAT(displayed, ElementsAre("A \"title\"", "A \"title\"", "A \"title\""));
}

TEST_F(StoredNotificationsTest, TheLatestMissedOpensTheAppUntilItIsAcknowledged) {
    service.reset();
    // Days 2, 4, 9, 11 and 16 pass unseen, and only the last is reported. Acknowledging day 11
    // does not settle day 16, so the next launch reports it again; acknowledging day 16 ends it.
    clock.atStart += days(17);
    launch();
    reschedule();
    service->acknowledge(day(11));
    launch();
    service->acknowledge(day(16));
    launch();
    loop.advance(1h);
    EXPECT_THAT(events, ElementsAre("opened from 2 of day 16", "opened from 2 of day 16"));
    EXPECT_THAT(displayed, ElementsAre());
}

TEST_F(StoredNotificationsTest, FollowsSleepAndClockChangesWithoutRepeatingOrFallingSilent) {
    const auto setClockToDay = [&](int number) {
        // The loop's own time is subtracted because the clock adds it to its start. The minute
        // that follows gives the service time to notice the change.
        clock.atStart = start + days(number) - loop.now();
        loop.advance(1min);
        return std::exchange(events, {});
    };
    EXPECT_THAT(setClockToDay(12), ElementsAre("received 4 of day 11"));
    EXPECT_THAT(setClockToDay(8), ElementsAre());
    EXPECT_THAT(setClockToDay(12), ElementsAre());
    // 2 + 7 * 1000 is 7002. Having delivered that day must not silence the earlier ones once the
    // clock is back: day 16 still comes.
    EXPECT_THAT(setClockToDay(7003), ElementsAre("received 2 of day 7002"));
    EXPECT_THAT(setClockToDay(13), ElementsAre());
    EXPECT_THAT(setClockToDay(16), ElementsAre("received 2 of day 16"));
}

TEST_F(StoredNotificationsTest, AnyDamageToTheFileLosesTheScheduleAndPaysNothing) {
    service.reset();
    const std::string sound = contentOf(file);
    // Days 2 and 4 are now past, so a schedule wrongly accepted from a damaged file would show up
    // as an event.
    clock.atStart += days(5);
    for (std::size_t place = 0; place < sound.size(); ++place) {
        // Cuts the file at each place, down to nothing, and puts two zeros for each single byte.
        // The text grows by one, so it differs even where a zero stood.
        for (const std::string& damaged : {sound.substr(0, place), std::string(sound).replace(place, 1, "00")}) {
            overwrite(file, damaged);
            launch();
            ASSERT_TRUE(service->hasLostSchedule()) << damaged;
        }
    }
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(StoredNotificationsTest, ReportsAScheduleThatCannotBeStoredAndKeepsToItMeanwhile) {
    // With its folder gone the file cannot be written, and the error names it. The schedule in
    // memory still delivers day 2.
    std::filesystem::remove_all(folder.path);
    EXPECT_THAT(reschedule(), testing::HasSubstr(file.string()));
    loop.advance(days(3));
    EXPECT_THAT(events, ElementsAre("received 2 of day 2"));
}

}  // namespace
}  // namespace sarvento
