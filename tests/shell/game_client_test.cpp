/*
 * Runs the host inside a virtual game, and its timers and log on a bare virtual device. The tests
 * reach clips by name, move the clock by hand and compare what is shown, saved or logged.
 */
#include <gmock/gmock.h>

#include "play/virtual_game.h"
#include "shell/log.h"
#include "slots/games/korvane/korvane_game.h"
#include "sound/sound_manager.h"

namespace sarvento {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The scale is the screen's height over 480, and a column of 80 units stands on each side. At 1920
// x 1080 the scale is 2.25 and the width 853.3 units, so the area of 640 starts at 106.7, rounded
// to 107. At 1024 x 768 only 640 units are left, so the area shrinks to 480 x 360 and sits 60
// down.
TEST(Host, FitsTheScreenAreaBetweenTheColumns) {
    const std::vector<std::pair<Size, Rect>> cases{
        {{1920, 1080}, {107, 0, 640, 480}}, {{1024, 768}, {80, 60, 480, 360}}, {{800, 480}, {80, 0, 640, 480}}};
    for (const auto& [screen, area] : cases) {
        const VirtualGame game({.screen = screen});
        const Clip& shown = game.host.clip("screen_mc");
        EXPECT_EQ((Rect{shown.x, shown.y, shown.width(), shown.height()}), area) << screen.width;
        EXPECT_EQ(game.host.clip("buttons_left_mc").x, area.x - 80);
        EXPECT_EQ(game.host.clip("buttons_right_mc").x, area.right());
        EXPECT_NEAR(game.host.scaleX, screen.height / 480, 0.001);
    }
}

TEST(Host, LeavingAPageEndsAllThatItStartedButNotTheMessage) {
    VirtualGame game;
    game.host.initGame(GameId{36});
    EXPECT_NO_THROW(game.pageAs<KorvaneGame>());
    game.host.intervalsHolder().addTimeout("left behind", 1s, [] { FAIL(); });
    game.host.inputInterface().setCtrlBlocking("left behind", true);
    loopSound("Wait");
    game.host.showMessage("HELLO");

    game.host.initGameSelector();
    EXPECT_THAT(game.playing(), IsEmpty());
    EXPECT_FALSE(game.host.inputInterface().isCtrlBlocked());
    const Clip& box = game.host.clip("screen_mc").clip("message_box_mc");
    // Waiting out the message takes longer than the timeout of one second, which would fail the
    // test if it had outlived its page.
    EXPECT_EQ(game.waitUntil([&] { return !box.visible; }), 3s);
    game.host.showDenomination();  // Would reach into the page that is gone.
}

TEST(Host, CreditsANotificationOutsideTheBudget) {
    VirtualGame game({.terminalData = "5000"});
    const Clip& box = game.host.clip("screen_mc").clip("message_box_mc");
    // Zero, a negative amount and NaN credit nothing and show no message.
    for (const double nothing : {0.0, -5.0, std::nan("")}) game.host.showNotificationResult(nothing);
    EXPECT_FALSE(box.visible);

    game.host.showNotificationResult(1000);
    // The saved balance starts at 5000 and a credit counts ten there, so 1000 credits make 15000,
    // shown as 1500.00.
    EXPECT_THAT(game.saves, ElementsAre("15000#20000#0,0,0,-1#0#0#-1"));
    EXPECT_EQ(game.text("balance_txt"), "1500.00");
    EXPECT_EQ(box.field("message_txt").text(), "1000 BONUS CREDITS ADDED");
    game.tap(box);
    EXPECT_FALSE(box.visible);
}

TEST(NamedTimers, AKeyHoldsOneIntervalAndOneTimeout) {
    VirtualDevice device;
    IntervalsHolder timers;
    std::string calls;
    timers.addTimeout("key", 10ms, [&] { calls += "replaced "; });
    // Replaces the timeout before it, but leaves room for an interval under the same key. The
    // interval removes itself in its first call, so it is logged once, at 20 ms, before the
    // timeout at 30.
    timers.addTimeout("key", 30ms, [&] { calls += "timeout "; });
    timers.addInterval("key", 20ms, [&] {
        calls += "interval ";
        timers.removeInterval("key");
    });
    timers.addTimeout("other", 5ms, [&] { calls += "removed "; });
    timers.removeTimeout("other");
    device.loop.advance(1s);
    EXPECT_EQ(calls, "interval timeout ");
}

TEST(Log, StampsLinesAndDropsThoseOfSilencedClasses) {
    VirtualDevice device;
    device.loop.advance(7042ms);
    for (const char* message : {"InputInterface->x", "->x", "GameClient", "terminal->x"}) Log::write(message);
    // The stamp does not pad its numbers: 7042 ms end in 7.42. A line without an arrow is kept,
    // while one with nothing before the arrow is dropped.
    EXPECT_THAT(device.console.lines, ElementsAre(testing::MatchesRegex("[0-9]+:[0-9]+:7\\.42\tGameClient"),
                                                  testing::EndsWith("\tterminal->x")));
}

}  // namespace
}  // namespace sarvento
