/*
 * Checks a game with five fixed lines and stacked reels, first its rules alone and then the whole
 * game on a virtual device. The rules are tested by exact pays and by drawing many columns, whose
 * frequencies must come close to chances worked out beforehand. The game tests deal their own
 * screens and look at win times, symbol animations and auto play. In these, scatters pay but start
 * no free games.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "play/virtual_game.h"
#include "slots/games/zulbar/zulbar_rules.h"
#include "spinlog/rules_player.h"

namespace sarvento {
namespace {

using testing::ElementsAre;

constexpr Symbol diamond = 6;
constexpr Symbol S = 7;
const Screen threeScatters = screenOf({S, 2, 3, 4, 5}, {1, S, 6, 1, 2}, {6, 3, S, 0, 3});

TEST(ZulbarRules, ARunEndsAtTheFirstOtherSymbol) {
    // Only the run from the left counts: {4, 4, 4, S, 4} pays as three. Two of symbol 0 pay 5
    // while two of symbol 3 pay nothing. The diamond stands in for no other symbol, so {2, 6, 2,
    // 2, 2} loses, and scatters pay nothing on a line.
    const std::vector<std::pair<Line, int>> cases{{{0, 0, 3, 0, 0}, 5},  {{3, 3, 0, 3, 3}, 0},   {{S, S, S, 1, 1}, 0},
                                                  {{4, 4, 4, S, 4}, 50}, {{1, 1, 1, 1, 6}, 50},  {{5, 5, 5, 5, 5}, 500},
                                                  {{2, 6, 2, 2, 2}, 0},  {{6, 6, 6, 6, 6}, 5000}};
    for (const auto& [line, pay] : cases) {
        EXPECT_EQ(zulbarRules().getLineWin(line).pay, pay) << testing::PrintToString(line);
    }
}

TEST(ZulbarRules, TheRecordPlaysFiveLinesWhateverIsWrittenToIt) {
    RulesPlayer player(GameId::Zulbar, 1, 1e9);
    SlotProperties& record = player.round->record();
    record.betPerLine = 10;
    for (const int lines : {1, 9}) {
        record.lines = lines;
        // Both a smaller and a larger number are ignored, so the stake stays 5 * 10 = 50.
        EXPECT_EQ(record.lines, 5);
        EXPECT_EQ(player.round->totalBet(), 50);
    }
}

TEST(ZulbarRules, OnlyColumnsFromThePoolAreStackedAndNoneRepeatsADiamondOrAScatter) {
    struct Odds {
        Symbol symbol;
        int copies;
        double stacked;
        double plain;
    };
    // Worked out from the weights. Three of symbol 0, for one, come with about 8/54 x (78/124)^3 and with (8/54)^3.
    const std::vector<Odds> table{{0, 3, 0.03718, 0.00325},       {3, 3, 0.03718, 0.00325}, {4, 3, 0.01747, 0.00137},
                                  {5, 3, 0.01747, 0.00137},       {S, 1, 0.16494, 0.20890}, {S, 2, 0, 0},
                                  {diamond, 1, 0.23614, 0.29937}, {diamond, 2, 0, 0}};
    const VirtualDevice device;
    for (const RandomSource source : {RandomSource::Pool, RandomSource::Direct}) {
        std::vector<Column> columns(100'000);
        std::ranges::generate(columns, [&] { return zulbarRules().getRandomColumn(0, {.source = source}); });
        const auto draws = static_cast<double>(columns.size());
        for (const Odds& odds : table) {
            // Counts columns with at least that many copies. The rows for two diamonds or two
            // scatters therefore demand that no column has a second one.
            const auto hits = std::ranges::count_if(
                columns, [&](const Column& column) { return std::ranges::count(column, odds.symbol) >= odds.copies; });
            const double expected = source == RandomSource::Pool ? odds.stacked : odds.plain;
            // The margin is four standard deviations of a rare count: for 0.03718 it is 4 *
            // sqrt(0.03718 / 100000), about 0.0024. Where the chance is 0 the margin is 0 as well,
            // and a single hit fails.
            EXPECT_NEAR(static_cast<double>(hits) / draws, expected, 4 * std::sqrt(expected / draws))
                << odds.copies << " of " << odds.symbol;
        }
    }
}

TEST(ZulbarRules, SpinsAreStackedExceptForThe18In113ThatLoseOutright) {
    constexpr int spins = 40'000;
    RulesPlayer player(GameId::Zulbar, 1, 1e12);
    int stacks = 0;
    for (int i = 0; i < spins; ++i) {
        player.playRound([&] {
            for (int reel = 0; reel < reelCount; ++reel) {
                const Column column = columnOf(player.round->record().slots, reel);
                // Adds one for a column that has its first symbol in all rows.
                stacks += std::ranges::count(column, column[0]) == rowCount;
            }
        });
    }
    // A column is all of one symbol with the chance 0.184 when stacked, and 0.016 when plain.
    EXPECT_NEAR(1.0 * stacks / (spins * reelCount), (95 * 0.184 + 18 * 0.016) / 113, 0.004);
}

TEST(ZulbarRules, AFillerAvoidsOnlyARepeatedDiamondOrScatter) {
    const VirtualDevice device;
    std::set<Symbol> seen;
    // Symbols 0 and 5 are in the given column already and must still turn up, while the diamond
    // and the scatter, also in it, must not.
    for (int i = 0; i < 500; ++i) seen.insert(zulbarRules().getFiller(0, {0, 5, diamond, S}, 0));
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 4, 5));
}

struct Zulbar : testing::Test, VirtualGame {
    Zulbar() { open(GameId::Zulbar); }

    /// At one credit a line, until the reels stand.
    void spin(const Screen& screen) {
        record().betPerLine = 1;
        deal(screen);
        press(Input::Start);
        // Returns as the reels come to rest, so that a test can time the win, or look at its
        // animations, from the first moment.
        wait(spinLength);
    }

    /// What each cell of a row plays: "1" for "f1", "2" for "f2", "." at rest.
    std::string marks(int row) const {
        std::string text;
        for (int reel = 0; reel < reelCount; ++reel) {
            const std::string_view label = slotGame().reels().symbolAt(cellAt(reel, row)).currentLabel();
            // The last character of the label is enough to tell the two scenes apart, and a symbol
            // without a label is at rest.
            text += label.empty() ? '.' : label.back();
        }
        return text;
    }
};

TEST_F(Zulbar, TheFiveLinesAreFixed) {
    // None of these buttons may change the lines or even make the sound of a bet.
    for (const Input input : {Input::Lines1, Input::Lines3, Input::Lines7, Input::Lines9}) press(input);
    EXPECT_EQ(record().lines, 5);
    EXPECT_EQ(text("total_bet_txt"), "50");
    EXPECT_EQ(page().clip("lines_bet_mc").children().size(), 5);
    EXPECT_TRUE(startsOf("Bet").empty());
}

TEST_F(Zulbar, WinsLastByTheirLengthAndScattersOnlyPay) {
    // Scatters pay on the whole stake of five credits: three give 2 * 5 = 10 and five give 50 * 5
    // = 250. The wins of 200 and 250 ring for 1136 ms before their tune, the smaller ones do not.
    const std::vector<std::tuple<Screen, Credits, Millis>> cases{
        {screenOf({1, 2, 3, 4, 5}, {0, 0, 4, 0, 0}, {2, 3, 1, 5, 6}), 5, 579ms},
        {screenOf({1, 2, 3, 0, 5}, {4, 4, 4, 4, 0}, {2, 3, 1, 5, 6}), 200, 1136ms + 1718ms},
        {threeScatters, 10, 743ms},
        {screenOf({1, 2, 3, 0, 5}, {S, S, S, S, S}, {2, 3, 1, 5, 6}), 250, 1136ms + 4330ms}};
    for (const auto& [screen, win, length] : cases) {
        const Millis start = now();
        spin(screen);
        EXPECT_THAT(startsOf("StopSpin", start), testing::SizeIs(reelCount));
        EXPECT_EQ(waitFor(GameStatus::WinPending), length);
        EXPECT_EQ(record().paid(), win);
        // Takes the win, after which the game must come to rest before the next screen is dealt.
        press(Input::Start);
        waitFor(GameStatus::Idle);
    }
}

TEST_F(Zulbar, ARunOfFivePlaysTheGrandSceneUnlessALaterLineClaimsTheCell) {
    // Line 1 is a run of five, and line 4 a run of two across it.
    spin(screenOf({0, 2, 3, S, S}, {0, 0, 0, 0, 0}, {1, 3, 4, 5, 6}));
    EXPECT_THAT((std::array{marks(0), marks(1), marks(2)}), ElementsAre("1....", "21222", "....."));
    waitFor(GameStatus::WinPending);
    press(Input::Start);
    waitFor(GameStatus::Idle);

    // Line 1 is a run of four, and line 4 a run of five across it.
    spin(screenOf({1, 2, S, 4, 1}, {1, 1, 1, 1, S}, {S, 3, 1, 5, 6}));
    EXPECT_THAT((std::array{marks(0), marks(1), marks(2)}), ElementsAre("2.1.2", "12121", "1.2.."));
}

TEST_F(Zulbar, AutoPlayTakesAScatterWinAndSpinsOn) {
    const Credits before = terminal().wholeCredits();
    deal(threeScatters);
    dealLosses(1);
    press(held(Input::Start));
    // The second spin has just taken its stake at this point and nothing of its result has been
    // paid.
    waitUntil([&] { return startsOf("Reeling").size() == 2; });
    EXPECT_TRUE(slotGame().autoPlay());
    // At ten credits a line the stake is 50, and three scatters give twice that, so the balance is
    // back where it began.
    EXPECT_EQ(terminal().wholeCredits(), before - 50 + 100 - 50);
}

}  // namespace
}  // namespace sarvento
