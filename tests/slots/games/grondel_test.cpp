/*
 * Tests the Grondel pay rules and draw chances, and then the beetle's part in paid and free spins.
 * The rules tests evaluate lines and screens, count random draws and drive a round by hand. The
 * fixture tests queue screens on a virtual game, press Start and follow the readouts, sounds and
 * clips as time passes. The screen helpers build on one another: a losing or barely winning screen
 * receives keys or a beetle, so that a test knows each amount beforehand. Where a dance matters,
 * the random script is filled only after the reels have taken their numbers.
 */
#include <gmock/gmock.h>

#include "play/virtual_game.h"
#include "runtime/assets/assets.h"
#include "slots/games/grondel/grondel_rules.h"

namespace sarvento {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Symbol wild = 8;
constexpr Symbol key = 9;
constexpr Symbol beetle = GrondelRound::beetleSlotIndex;

/// Pays on no line.
Screen blank() {
    return screenOf({0, 3, 0, 3, 0}, {1, 4, 1, 4, 1}, {2, 5, 2, 5, 2});
}

Screen withKeys(const std::vector<int>& reels) {
    Screen screen = blank();
    // Even reels get the key on top and odd reels at the bottom, so the keys do not lie in one
    // row. The middle row stays free for a beetle.
    for (const int reel : reels) screen[cellAt(reel, reel % 2 == 0 ? TopRow : BottomRow)] = key;
    return screen;
}

// The screen is taken by value, so the caller's own copy keeps its symbols.
Screen withBeetle(Screen screen, Row row = MiddleRow) {
    screen[cellAt(GrondelRound::beetleReel, row)] = beetle;
    return screen;
}

/// Pays 5 on the top line alone.
Screen smallWin() {
    return screenOf({0, 0, 0, 3, 0}, {1, 4, 1, 4, 1}, {2, 5, 2, 5, 2});
}

TEST(GrondelRules, ScattersCountOnlyInARowFromTheLeft) {
    // The keys on reels 0, 1 and 3 make a run of only two, and those on 1, 2 and 3 miss the first
    // reel. With 0, 1, 2 and 4 the run is three long and pays 2 total bets, not the 15 for four.
    const std::vector<std::pair<std::vector<int>, int>> cases{
        {{0, 1, 3}, 0}, {{1, 2, 3}, 0}, {{0, 1, 2, 4}, 2}, {{0, 1, 2, 3}, 15}, {{0, 1, 2, 3, 4}, 50}};
    for (const auto& [reels, totalBets] : cases) {
        EXPECT_EQ(grondelRules().getWin(withKeys(reels), 9), 9 * totalBets) << testing::PrintToString(reels);
    }
}

TEST(GrondelRules, WildsDoNotDoubleAndTheBeetleBreaksARun) {
    // Four wilds before a 7 count as five 7s and pay 1000. A beetle ends the run at two, even
    // between wilds, so it is no substitute and nothing substitutes for it.
    const std::vector<std::pair<Line, LineWin>> cases{{{wild, 7, 7, 0, 1}, {30, 7, 3}},
                                                      {{wild, wild, wild, wild, 7}, {1000, 7, 5}},
                                                      {{7, 7, beetle, 7, 7}, {5, 7, 2}},
                                                      {{wild, wild, beetle, wild, wild}, {10, wild, 2}}};
    for (const auto& [line, win] : cases) EXPECT_EQ(grondelRules().getLineWin(line), win);
}

TEST(GrondelRules, TheBeetleKeepsToTheMiddleReelAndOnlyFreeResultsDrawItMoreOften) {
    constexpr int draws = 20'000;
    const VirtualDevice device;
    const SlotRules& rules = grondelRules();
    std::array<int, reelCount> paid{};
    std::array<int, reelCount> free{};
    std::array<int, reelCount> passing{};
    for (int draw = 0; draw < draws; ++draw) {
        for (int reel = 0; reel < reelCount; ++reel) {
            paid[reel] += shows(rules.getRandomColumn(reel, {}), beetle) ? 1 : 0;
            free[reel] += shows(rules.getRandomColumn(reel, {.freeGames = 10}), beetle) ? 1 : 0;
            passing[reel] += rules.getFiller(reel, {}, 10) == beetle ? 1 : 0;
        }
    }
    // Random counts may stray by 12 percent: a share of 0.105 expects 2100 of the 20,000 draws and
    // accepts more than 1848 and fewer than 2352. The other reels have to show exactly none.
    const auto about = [](double share) {
        return testing::AllOf(testing::Gt(0.88 * share * draws), testing::Lt(1.12 * share * draws));
    };
    EXPECT_THAT(paid, ElementsAre(0, 0, about(0.105), 0, 0));
    EXPECT_THAT(free, ElementsAre(0, 0, about(0.196), 0, 0));
    EXPECT_THAT(passing, ElementsAre(0, 0, about(4.0 / 126), 0, 0));
}

TEST(GrondelRules, TheBudgetMustCoverTheDoubledTotal) {
    VirtualGame game;
    game.open(GameId::Grondel);
    SlotProperties& record = game.record();
    GrondelRound round(record, game.terminal());
    record.betPerLine = record.freeGame = 1;
    record.freeGames = 10;
    // Doubling a total of 1000 takes 2000, one more than this limit allows. At a share of about
    // 0.196 for each free result, 200 unrestricted spins would show some 39 beetles.
    game.terminal().maxWin = 1999 * Terminal::denomination;
    for (int spin = 0; spin < 200; ++spin) {
        // A spin may add a win of its own, so the total is put back to 1000 before each draw.
        record.setPaid(1000);
        round.getScrollingGameResult();
        ASSERT_FALSE(cellsShowing(record.slots, beetle).any());
    }
}

class Grondel : public testing::Test {
protected:
    Grondel() {
        game.open(GameId::Grondel);
        game.record().betPerLine = 1;
    }

    /// The entry's kind and amount, the message and the win.
    std::vector<std::string> readouts() const {
        return {game.text("win_action_type_txt"), game.text("win_action_paid_txt"), game.message(),
                game.text("win_txt")};
    }
    int topFrame() const { return game.page().clip("background_mc").clip("top_mc").currentFrame(); }

    Clip& symbolAt(int reel, int row) const { return game.slotAt(reel, row).clipAt(0); }

    // Gives the time that passed during the wait, not the clock time. An empty kind waits until
    // the entry is cleared.
    Millis waitForEntry(const std::string& kind) {
        return game.waitUntil([&] { return game.text("win_action_type_txt") == kind; });
    }
    Millis waitForMessage(MessageFrame frame) {
        return game.waitUntil([&] { return game.messageFrame() == frame; });
    }

    /// Up to the prompt, with a total of 18.
    void winFreeGames() {
        // Three keys pay 2 total bets, and at nine lines of 1 that makes 18.
        game.deal(withKeys({0, 1, 2}));
        game.press(Input::Start);
        game.waitFor(GameStatus::FreeGamesPrompt);
    }

    VirtualGame game{{.terminalData = "250000#9000000"}};
};

TEST_F(Grondel, OnAPaidSpinTheBeetleOnlyWinks) {
    game.deal(withBeetle(blank()));
    game.press(Input::Start);
    game.waitUntil([&] { return !game.startsOf("GKWink").empty(); });
    EXPECT_THAT(readouts(), ElementsAre("", "", "0 CREDITS WON", "WIN 0"));
    EXPECT_EQ(symbolAt(2, MiddleRow).currentLabel(), "f1");
    EXPECT_EQ(game.waitFor(GameStatus::Idle), 90ms);
    EXPECT_EQ(game.text("win_txt"), "");

    // The beetle replaces a 1 in the middle row, so the top line still pays its 5. The beetle has
    // no label while that line shows, and the win stays at 5 afterwards.
    game.deal(withBeetle(smallWin()));
    game.press(Input::Start);
    waitForEntry("LINE PAYS");
    EXPECT_EQ(symbolAt(2, MiddleRow).currentLabel(), "");
    EXPECT_EQ(waitForEntry(""), 743ms);
    EXPECT_THAT(readouts(), ElementsAre("", "", "5 CREDITS WON", "WIN 5"));
    EXPECT_EQ(game.waitFor(GameStatus::WinPending), 90ms);
}

TEST_F(Grondel, TheAwardMarksOnlyTheScattersThatCountAndDoublesNothing) {
    // The key on the last reel lies outside the run of three and has to stay unmarked. The beetle
    // is there to show that a paid spin does not double: the total remains 18.
    game.deal(withBeetle(withKeys({0, 1, 2, 4})));
    game.press(Input::Start);
    waitForEntry("SCATTER PAYS");
    EXPECT_EQ(symbolAt(2, TopRow).currentLabel(), "f1");
    EXPECT_EQ(symbolAt(4, TopRow).currentLabel(), "");
    EXPECT_EQ(topFrame(), 1);

    // The entry stays for 579 ms, and the prompt message follows 90 ms later; the top frame and
    // the award change only then.
    EXPECT_EQ(waitForMessage(MessageFrame::FreeGamesPrompt), 579ms + 90ms);
    EXPECT_EQ(topFrame(), 2);
    EXPECT_EQ(game.page().clip("party_mc").currentLabel(), "award");
    EXPECT_THAT(game.playing(), ElementsAre("SoundGKBonusStart"));
    EXPECT_EQ(game.waitFor(GameStatus::FreeGamesPrompt), 3500ms);
    EXPECT_EQ(game.record().paid(), 18);
}

// The total runs 18 + 5 = 23, doubled to 46, then + 450 for five keys = 496, doubled to 992 by the
// beetle in the last spin. The five keys pay but add no free games.
TEST_F(Grondel, ASeriesDoublesItsTotalAtEveryBeetleAndIsNeverWonAgain) {
    winFreeGames();
    game.deal(withBeetle(smallWin()));
    game.deal(withKeys({0, 1, 2, 3, 4}));
    for (int spin = 3; spin < 10; ++spin) game.deal(blank());
    game.deal(withBeetle(blank()));
    game.press(Input::Start);
    EXPECT_THAT(game.page().clip("party_mc").children(), IsEmpty());

    waitForEntry("LINE PAYS");
    EXPECT_THAT(readouts(), ElementsAre("LINE PAYS", "5", "5 CREDITS WON", "WIN 23"));
    waitForEntry("BEETLE BONUS PAYS");
    // The beetle's entry shows what it adds, 23. This spin has therefore won 5 + 23 = 28, and the
    // whole win is 46.
    EXPECT_THAT(readouts(), ElementsAre("BEETLE BONUS PAYS", "23", "28 CREDITS WON", "WIN 46"));
    EXPECT_THAT(game.playing(), Contains("SoundGKBonusReeling"));

    constexpr Credits total = 2 * (46 + 450);
    waitForMessage(MessageFrame::FreeGamesOver);
    // Ten reeling sounds show that the series kept its first length despite the five keys in its
    // second spin.
    EXPECT_EQ(game.startsOf("GKBonusReeling").size(), 10);
    EXPECT_THAT(game.playing(), ElementsAre("SoundGKBonusEnd"));
    EXPECT_EQ(game.page().clip("party_mc").clip("sign_mc").field("win_txt").text(), std::to_string(total));
    EXPECT_EQ(topFrame(), 2);

    EXPECT_EQ(game.waitFor(GameStatus::WinPending), 6500ms);
    EXPECT_EQ(game.record().paid(), total);
    EXPECT_EQ(topFrame(), 1);
    EXPECT_FALSE(game.page().clip("red_bonus_message_mc").visible);
    EXPECT_THAT(game.page().clip("party_mc").children(), IsEmpty());
}

TEST_F(Grondel, ThePayTableLeavesTheBeetleToTheRulesPage) {
    const Asset& beetlePicture = embeddedAsset("grondel/beetle");
    // The lambda calls itself for nested clips, so it needs a declared type; with auto it could
    // not be named in its own body. Pictures are compared by the address of their asset, not by
    // content.
    const std::function<bool(const Clip&)> showsBeetle = [&](const Clip& clip) {
        return std::ranges::any_of(clip.children(), [&](const auto& child) {
            const auto* graphic = dynamic_cast<const Graphic*>(child.get());
            const auto* picture = graphic != nullptr ? std::get_if<Picture>(&graphic->art()) : nullptr;
            const auto* inner = dynamic_cast<const Clip*>(child.get());
            return (picture != nullptr && picture->asset == &beetlePicture) ||
                   (inner != nullptr && showsBeetle(*inner));
        });
    };
    const Clip& layer = game.page().clip("pay_table_layer_mc");
    game.press(Input::Info);
    game.waitFor(GameStatus::InfoPage);
    EXPECT_FALSE(showsBeetle(layer.clipAt(0)));
    // The second press leads on to the rules page, which is the second clip in the layer.
    game.press(Input::Info);
    game.waitFor(GameStatus::InfoPage);
    EXPECT_TRUE(showsBeetle(layer.clipAt(1)));
}

TEST_F(Grondel, TheDanceIsChosenWithTheEntriesBeforeAnyOfThemShows) {
    // Each mode owns a third of the range from 0 to 1, and the middle of that third selects it:
    // mode 2 gives 1.5 / 3 = 0.5.
    const auto drawing = [](int mode) { return std::deque<double>{(mode - 0.5) / 3}; };
    winFreeGames();
    game.deal(withBeetle(smallWin()));
    game.press(Input::Start);
    // The last reel has drawn its last filler by then.
    game.wait(1680ms);
    game.device.random.script = drawing(2);
    waitForEntry("LINE PAYS");
    // This number arrives after the choice and has to remain unused. The beetle then shows f3, the
    // label of mode 2, and the script still holds its one entry.
    game.device.random.script = drawing(3);
    waitForEntry("BEETLE BONUS PAYS");
    EXPECT_EQ(symbolAt(2, MiddleRow).currentLabel(), "f3");
    EXPECT_THAT(game.device.random.script, ElementsAre(drawing(3).front()));
}

TEST_F(Grondel, EachDanceWaitsForItsRingAndEndsWithItsTune) {
    struct Case {
        int mode;
        Row row;
        Credits total;
        Millis ring;
        Millis tune;
    };
    // The wait before the tune grows with the total: none at 40, 1136 ms at 100 and 3569 ms at
    // 10,000.
    const std::array cases{Case{1, TopRow, 40, 0ms, 8800ms}, Case{2, MiddleRow, 100, 1136ms, 3700ms},
                           Case{3, BottomRow, 10'000, 3569ms, 7300ms}};
    winFreeGames();
    for (const Case& dance : cases) {
        // The function writes the screen and the total when its spin is dealt, so each dance
        // doubles an amount of its own.
        game.deal([dance](SlotProperties& record) {
            record.slots = withBeetle(blank(), dance.row);
            record.setPaid(dance.total);
        });
    }
    game.press(Input::Start);
    for (const Case& dance : cases) {
        SCOPED_TRACE(dance.mode);
        // The last reel has drawn its last filler by then, so the next number chooses the dance.
        game.wait(1680ms);
        game.device.random.script = {(dance.mode - 0.5) / 3};
        waitForEntry("BEETLE BONUS PAYS");
        const Millis start = game.now();
        const Clip& dancer = symbolAt(2, dance.row);
        const Clip& stage = dancer.clip("show_mc").clip("stage_mc");
        // Labels run one ahead of the modes, since f1 is the wink of a paid spin.
        EXPECT_EQ(dancer.currentLabel(), "f" + std::to_string(dance.mode + 1));
        // The dancing slot has to be the last child of the layer.
        EXPECT_EQ(dancer.parent(), game.slotsLayer().children().back().get());
        EXPECT_EQ(stage.clip("doubled_mc").field("amount_txt").text(), std::to_string(2 * dance.total));

        const Millis opens = game.waitUntil([&] { return stage.pose.alpha > 0; });
        const Millis lasts = game.waitUntil([&] { return stage.pose.alpha == 0; });
        EXPECT_NEAR(opens.count(), dance.ring.count(), 80);
        // The stage has faded out about 100 ms before the tune's time is up. Polling sees a fade
        // only roughly, hence the margin of 80 ms; the full length below is exact.
        EXPECT_NEAR(lasts.count(), dance.tune.count() - 100, 80);
        waitForEntry("");
        // For mode 2 this is 1136 + 3700 = 4836 ms.
        EXPECT_EQ(game.now() - start, dance.ring + dance.tune);
        EXPECT_THAT(game.startsOf("GKBonusType" + std::to_string(dance.mode), start), ElementsAre(dance.ring));
    }
}

}  // namespace
}  // namespace sarvento
