/*
 * Restores a terminal from stored text, changes it and compares the texts it hands to its save
 * callback. The fixture collects those texts in one list, whichever terminal wrote them, and
 * supplies the device whose clock and server the VIP status depends on. The last test compares
 * random draws instead, since the order in which the records are built decides which cards each
 * one gets.
 */
#include "terminal/terminal.h"

#include <gmock/gmock.h>

#include "runtime/virtual/virtual_device.h"
#include "slots/games/game_rounds.h"
#include "terminal/sync_timer.h"

namespace sarvento {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TerminalTest : testing::Test {
    Terminal restore(const std::optional<std::string>& text) {
        return {text, [this](const std::string& saved) { saves.push_back(saved); }};
    }

    VirtualDevice device;
    std::vector<std::string> saves;
};

TEST_F(TerminalTest, ReadsWhatMakesSenseAndKeepsTheDefaultsOfTheRest) {
    const char* defaults = "10000#20000#0,0,0,-1#0#0#-1";
    // Each field falls back on its own, but a list stands or falls as a whole: \"1,,3,4\" and five
    // entries both give the default list. Leading spaces, a plus sign and trailing letters are
    // tolerated, so \" +12abc\" is 12, \"3.9\" is cut to 3, and a seventh field is dropped.
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases{
        {std::nullopt, defaults},
        {"#", defaults},
        {"abc#inf#1,2,3#4#x#-5", defaults},
        {"-50#nan#1,2,3,4,5#-1##", defaults},
        {"99999999999999999999#1e999#1,,3,4#99999999999#9223372036854775807#9223372036854775807", defaults},
        {"9223372036854775807#.5#-1,2,3,4", defaults},
        {"##1,2,3,-2", defaults},
        {"5000000000000#20085.5#1,2,3,0#2#1800000000#0", "5000000000000#20085.5#1,2,3,0#2#1800000000#0"},
        {" +12abc#-3.25e2x# 1,2x,3,4#3.9#-7#5#extra", "12#-325#1,2,3,4#3#-7#5"},
        {"0#0.0000001", "0#1e-7#0,0,0,-1#0#0#-1"},
        {"0#1e21", "0#1e+21#0,0,0,-1#0#0#-1"},
        {"0#0.000001", "0#0.000001#0,0,0,-1#0#0#-1"},
    };
    for (const auto& [stored, written] : cases) {
        saves.clear();
        restore(stored).onSave();
        EXPECT_THAT(saves, ElementsAre(written)) << stored.value_or("nothing");
    }
}

TEST_F(TerminalTest, SavesOnlyOnAChangeAndCountsPendingWinsAsTaken) {
    Terminal terminal = restore(std::nullopt);
    terminal.setCredits(10'000);
    terminal.korvaneProperties->setPaid(0);
    // Neither call changed anything: 10'000 is the default balance, and nothing had been paid.
    EXPECT_THAT(saves, IsEmpty());

    terminal.zulbarProperties->isTaken = terminal.fendrakProperties->isTaken = false;
    terminal.zulbarProperties->setPaid(20);
    terminal.fendrakProperties->setPaid(5);
    terminal.cardsBonusProperties.setLastFreeTicketTime(-1);
    // A pending win of 20 moves 200 from the second figure to the saved balance, and one of 5
    // moves 50 more. The third call saves again although the text is the same.
    EXPECT_THAT(saves, ElementsAre("10200#19800#0,0,0,-1#0#0#-1", "10250#19750#0,0,0,-1#0#0#-1",
                                   "10250#19750#0,0,0,-1#0#0#-1"));
    // The wins are added only to the saved text; the live balance waits until they are taken.
    EXPECT_EQ(terminal.credits(), 10'000);
}

TEST_F(TerminalTest, ABalanceThatOutgrowsTheLargestNumberIsStillReadBack) {
    // The sum passes largestNumber, and reading it back must give that limit and not the default
    // balance.
    restore(std::to_string(largestNumber - 1)).payWin(1000);
    EXPECT_EQ(restore(saves.back()).credits(), largestNumber);
}

TEST_F(TerminalTest, AVipStatusHoldsThroughItsLastSecondAndOnlyWithAKnownTime) {
    const Terminal terminal = restore("1#1##2#1000");
    device.http.reply = HttpReply{.body = std::to_string(1000 + Common::vipTime - 1)};
    // The loop has not run yet, so no reply has come and the time is unknown.
    EXPECT_EQ(terminal.currentStatus(), 0);
    device.loop.advance(1s);
    // The reply and one tick make it exactly vipTime seconds since 1000, which still counts; the
    // next second does not.
    EXPECT_EQ(terminal.currentStatus(), 2);
    // Begun at 0, a thousand seconds earlier, this status is already over at the same moment.
    EXPECT_EQ(restore("1#1##2#0").currentStatus(), 0);
    device.loop.advance(1s);
    EXPECT_EQ(terminal.currentStatus(), 0);
}

TEST(TerminalRecords, TheGamesDrawTheirFirstScreensAndCardsBeforeTheGambleBonusDrawsItsCards) {
    constexpr std::uint64_t seed = 3;
    std::array<Card, 4> bonusCards{};
    {
        // The block ends this device before the second one starts the same seed afresh.
        const VirtualDevice device(seed);
        bonusCards = Terminal(std::nullopt, [](const std::string& /*saved*/) {}).gambleBonusProperties.gambleIcons;
    }
    const VirtualDevice device(seed);
    const Callback noSave = [] {};
    // Their draws come first, in the order in which the terminal lists the records.
    const std::tuple records{GrondelProperties(noSave),  PelloriaProperties(noSave), TazmundProperties(noSave),
                             EssamineProperties(noSave), FendrakProperties(noSave),  UstrelProperties(noSave),
                             KorvaneProperties(noSave),  VireldaProperties(noSave),  ZulbarProperties(noSave),
                             LunerraProperties(noSave),  CalvexProperties(noSave)};
    EXPECT_EQ(bonusCards, GambleBonusProperties().gambleIcons);
}

}  // namespace
}  // namespace sarvento
