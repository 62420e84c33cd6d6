/*
 * Plays the lobby page of a virtual game by taps and waiting, then reads what its clips and text
 * fields show. Each game starts from a stored text given as terminalData, so a test picks the
 * balance, the ticket clock or the status through that text. Time is virtual, so hours of
 * countdown pass at once.
 */
#include <gmock/gmock.h>

#include "lobby/game_selector_mc.h"
#include "play/virtual_game.h"

namespace sarvento {
namespace {

using testing::ElementsAre;

constexpr Point leftArrow{40, 458};
constexpr Point rightArrow{600, 458};

/// The game id on each tile; negative on the highlighted one. A tile without a game stands on frame 1.
std::vector<int> tilesOf(const VirtualGame& game) {
    std::vector<int> ids;
    for (int slot = 0; slot < GameSelectorMc::gamesPerPage; ++slot) {
        const Clip& tile = game.page().clip("buttons_frame_mc").clipAt(slot);
        // The image's frame number is the game id, so a tile on frame 2 whose image is on frame 31
        // gives -31.
        ids.push_back(tile.clip("game_image_mc").currentFrame() * (tile.currentFrame() == 2 ? -1 : 1));
    }
    return ids;
}

TEST(Lobby, TheArrowsTurnRoundThePages) {
    VirtualGame game;
    EXPECT_THAT(tilesOf(game), ElementsAre(-31, 32, 50, 34, 35, 38));
    game.tapAt(leftArrow);
    // Slot 5 of this page holds no game, so the tap changes nothing and 66 keeps the highlight.
    // Turning left highlights the last game of the new page, turning right the first; with two
    // pages, either arrow leads to the other one.
    game.tap(game.page().clip("buttons_frame_mc").clipAt(5));
    EXPECT_THAT(tilesOf(game), ElementsAre(40, 42, 48, 33, -66, 1));
    game.tapAt(leftArrow);
    EXPECT_THAT(tilesOf(game), ElementsAre(31, 32, 50, 34, 35, -38));
    game.tapAt(rightArrow);
    EXPECT_THAT(tilesOf(game), ElementsAre(-40, 42, 48, 33, 66, 1));
    game.tapAt(rightArrow);
    EXPECT_EQ(tilesOf(game).front(), -31);
}

TEST(Lobby, ShowsTheBalanceInCurrencyUnits) {
    // One stored unit is a tenth of a currency unit: 7 shows as 0.70.
    for (const auto& [stored, shown] : {std::pair{"0", "0.00"}, {"7", "0.70"}, {"123456", "12345.60"}}) {
        const VirtualGame game({.terminalData = stored});
        EXPECT_EQ(game.text("balance_txt"), shown);
    }
}

TEST(Lobby, StartsTheFreeTicketClockAtTheFirstServerTime) {
    // The second text holds a time later than the game's present. It is replaced just as a missing
    // one is filled in, so both cases end with the same single save.
    for (const char* stored : {"1#1", "1#1#0,0,0,1900000000"}) {
        VirtualGame game({.terminalData = stored});
        const Clip& display = game.page().clip("bonus_btn_mc");
        game.wait(1s);
        EXPECT_EQ(display.currentFrame(), 2);
        game.wait(1s);
        EXPECT_EQ(display.field("time_txt").text(), "3:59:59");
        // From 3:59:59 down to 3:00:00 is 59 minutes and 59 seconds, or 3599 s.
        EXPECT_EQ(game.waitUntil([&] { return display.field("time_txt").text() == "3:00:00"; }), 3599s);
        game.wait(3h - 1s);
        EXPECT_EQ(display.currentFrame(), 3);
        game.wait(1s);
        EXPECT_EQ(display.currentFrame(), 1);
        EXPECT_THAT(game.saves, ElementsAre("1#1#0,0,0,1800230401#0#0#-1"));
    }
}

TEST(Lobby, OffersTheAllInOnlyWhileAStatusIsInForce) {
    // The status ends at 1800230403. After two seconds one second is left, so the clock then
    // stands at 1800230402.
    VirtualGame game({.terminalData = "10#1##3#" + std::to_string(1'800'230'403 - Common::vipTime)});
    const Clip& vip = game.page().clip("vip_btn");
    const Clip& allIn = game.page().clip("allin_mc");
    EXPECT_EQ(vip.currentFrame(), 1);
    EXPECT_FALSE(allIn.visible);
    game.wait(2s);
    EXPECT_EQ(vip.currentFrame(), 6);
    EXPECT_EQ(vip.field("time_txt").text(), "0:00:01");

    game.device.runtime.activate();
    EXPECT_TRUE(allIn.visible);
    game.tap(allIn);
    // The clips held by reference above belong to this page, so the test stops here if the tap has
    // led to another one.
    ASSERT_NO_THROW(game.pageAs<GameSelectorMc>());
    game.wait(2s);
    EXPECT_EQ(vip.currentFrame(), 2);
    EXPECT_FALSE(allIn.visible);
}

}  // namespace
}  // namespace sarvento
