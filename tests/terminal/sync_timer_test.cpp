/*
 * Drives the shared clock with scripted replies from a virtual time server, and checks the time it
 * shows, its ticks and the moments of its requests. Each test creates the device before it first
 * asks for the instance.
 */
#include "terminal/sync_timer.h"

#include <gmock/gmock.h>

#include "runtime/virtual/virtual_device.h"

namespace sarvento {
namespace {

using testing::ElementsAre;

TEST(SyncTimer, RetriesQuicklyUntilItKnowsTheTimeAndThenCountsThroughFailures) {
    VirtualDevice device;
    device.http.reply = HttpReply{.body = "soon"};
    SyncTimer& clock = SyncTimer::sharedInstance();
    int ticks = 0;
    clock.onTick = [&] { ++ticks; };
    device.loop.advance(10s);
    // Digits alone, but too many for 64 bits, so it counts as a failure like the word before it.
    device.http.reply = HttpReply{.body = "99999999999999999999"};
    device.loop.advance(20s);
    EXPECT_EQ(clock.time(), 0);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(device.console.lines.front(), "Error while connecting time server: Error: Incorrect time format: soon");

    device.http.reply = HttpReply{.body = " 5000\r\n"};
    device.loop.advance(10s);
    device.http.reply = HttpReply{.error = "unreachable"};
    device.loop.advance(600s);
    EXPECT_EQ(clock.time(), 5600);
    EXPECT_EQ(ticks, 600);
    // Failures before the first known time are retried after 20 s. From 40 s on the gap is 300 s,
    // even though those requests fail, and 5000 counts up to 5600.
    EXPECT_THAT(device.http.requestTimes, ElementsAre(0s, 20s, 40s, 340s, 640s));
}

TEST(SyncTimer, ActivationForgetsTheTimeAndKeepsOneChainOfRequests) {
    VirtualDevice device;
    device.http.latency = 2s;
    SyncTimer& clock = SyncTimer::sharedInstance();
    device.loop.advance(10s);
    clock.onActivate();
    device.loop.advance(1s);
    clock.onActivate();
    device.loop.advance(1500ms);
    // At 12.5 s the reply to the request of 10 s has come, but the second activation outdated it.
    // The one sent at 11 s is answered at 13 s, hence the next at 313 s.
    EXPECT_EQ(clock.time(), 0);
    device.loop.advance(400s);
    EXPECT_THAT(device.http.requestTimes, ElementsAre(0s, 10s, 11s, 313s));
}

TEST(SyncTimer, TicksOnAfterAHandlerFails) {
    VirtualDevice device;
    SyncTimer::sharedInstance().onTick = [] { throw std::runtime_error("broken"); };
    device.loop.advance(2s);
    EXPECT_THAT(device.console.lines, ElementsAre("broken", "broken"));
}

}  // namespace
}  // namespace sarvento
