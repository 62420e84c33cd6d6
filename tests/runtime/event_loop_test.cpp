/*
 * Checks how timers behave when time jumps and when a callback cancels timers.
 */
#include "runtime/event_loop.h"

#include <gmock/gmock.h>

namespace sarvento {
namespace {

using testing::ElementsAre;

TEST(EventLoop, IntervalsCatchUpWithJitterButDoNotReplayAStall) {
    EventLoop loop;
    std::vector<Millis> ticks;
    loop.setInterval(40ms, [&] { ticks.push_back(loop.now()); });

    // A short delay is made up for with both ticks, 40 and 80. After the long stall only the tick
    // of 120 runs, and the next one comes 40 ms later.
    loop.keepPace(95ms);
    EXPECT_THAT(ticks, ElementsAre(40ms, 80ms));
    loop.keepPace(60s);
    EXPECT_THAT(ticks, ElementsAre(40ms, 80ms, 120ms));
    loop.keepPace(60s + 40ms);
    EXPECT_EQ(ticks.size(), 4);
}

TEST(EventLoop, ATimerMayCancelItselfAndOthersThatAreDueWithIt) {
    EventLoop loop;
    std::string order;
    TimerId second{};
    TimerId first{};
    // At 40 characters the string lies on the heap, so reading it after the cancel shows whether
    // the running callback was destroyed too early.
    first = loop.setInterval(10ms, [&, mark = std::string(40, 'a')] {
        loop.cancel(first);
        loop.cancel(second);
        order += mark.front();
    });
    second = loop.setTimeout(10ms, [&] { order += 'b'; });
    loop.setTimeout(10ms, [&] { order += 'c'; });
    loop.advance(1s);
    EXPECT_EQ(order, "ac");
    EXPECT_EQ(loop.untilNextTimer(), std::nullopt);
}

}  // namespace
}  // namespace sarvento
