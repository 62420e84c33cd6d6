#include "runtime/event_loop.h"

#include <gmock/gmock.h>

namespace sarvento {
namespace {

using testing::ElementsAre;

TEST(EventLoop, IntervalsCatchUpWithJitterButDoNotReplayAStall) {
    EventLoop loop;
    std::vector<Millis> ticks;
    loop.setInterval(40ms, [&] { ticks.push_back(loop.now()); });

    loop.keepPace(95ms);
    EXPECT_THAT(ticks, ElementsAre(40ms, 80ms));
    loop.keepPace(60s);
    EXPECT_THAT(ticks, ElementsAre(40ms, 80ms, 120ms));
    loop.keepPace(60s + 40ms);
    EXPECT_EQ(ticks.size(), 4);
}

}  // namespace
}  // namespace sarvento
