/*
 * Plays the gamble page from both entrances: the all-in from the lobby, which stakes all whole
 * credits, and the doubling of a card win that is already in the balance. A colour doubles the
 * stake and a suit makes it four times as large. Each guess first needs a budget that covers the
 * gain and then a roll below the chance. The tests script the roll and compare the displayed
 * amounts, the saved strings and the all-in counter; ticketsAndStatus is the part of the string
 * that no guess may change.
 */
#include <gmock/gmock.h>

#include "lobby/game_selector_mc.h"
#include "play/bonus_play.h"

namespace sarvento {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Status = GambleBonus::Status;

// A roll wins when it is below the chance in percent, so 0 wins wherever the budget allows and 99
// loses at every chance tested here.
constexpr int winningRoll = 0;
constexpr int losingRoll = 99;
const std::string ticketsAndStatus = "#0,0,0,1#3#1800000000";
const std::string ampleFunds = "50000#9000000";

struct Gamble : VirtualGame {
    explicit Gamble(const std::string& balanceAndBudget, int allinCounter = -1)
        : VirtualGame({.terminalData = balanceAndBudget + ticketsAndStatus + "#" + std::to_string(allinCounter)}) {}

    void goAllIn() {
        openAllIn(*this);
        sarvento::waitFor(*this, Status::Choose);
    }
    // Started from inside the loop, as a tap would be. The win must already be part of the
    // balance: the page displays the balance without it.
    void doubleCardWin(Credits win) {
        device.loop.dispatch([&] { host.initGambleBonus(win, GambleBonus::cardsBonusPage); });
    }
    // Tells the result by the booked balance, which a win raises; a loss lowers it or leaves it.
    bool wins(const std::string& key, int roll) {
        const Tenths before = terminal().credits();
        guess(*this, key, roll);
        return terminal().credits() > before;
    }

    /// The balance, the stake, and what a colour and a suit would win.
    std::string amounts() const {
        std::string all = text("balance_txt");
        for (const char* name : {"gamble_amount_txt", "double_win_txt", "quadruple_win_txt"}) {
            all += " " + text(name);
        }
        return all;
    }
    std::vector<std::string> marked() const {
        std::vector<std::string> keys;
        for (const std::string key : {"red", "black", "diamonds", "hearts", "clubs", "spades"}) {
            if (page().clip("select_" + key + "_mc").visible) keys.push_back(key);
        }
        return keys;
    }
    int cardFrame() const { return page().clip("card_mc").currentFrame(); }
    template <typename Page>
    Millis waitForPage() {
        return waitUntil([this] { return dynamic_cast<Page*>(&page()) != nullptr; });
    }
};

TEST(GambleBonus, AnAllInWinsItsFirstColourAndLosesASuitBeyondTheBudget) {
    Gamble game("10000#20000");
    openAllIn(game);
    EXPECT_EQ(game.amounts(), "1000   ");
    game.wait(40ms);
    EXPECT_EQ(game.amounts(), "1000 0 0 0");
    game.wait(40ms);
    EXPECT_EQ(game.amounts(), "888 112 224 448");
    // A tap on red while the stake is still being counted in does nothing, as the empty list of
    // saves shows.
    game.tapAt({110, 220});
    waitFor(game, Status::Choose);
    EXPECT_EQ(game.amounts(), "0 1000 2000 4000");
    EXPECT_THAT(game.saves, IsEmpty());

    // A high draw lies on the losing side, yet the first colour of an all-in wins.
    game.device.random.script = {0.999};
    game.tapAt({110, 220});
    game.tapAt({530, 220});
    // The gain of 1000 credits leaves the budget, 20000 - 10000, and the counter goes from -1 to
    // 0. The second tap changes nothing, because the page is busy with the result.
    EXPECT_THAT(game.saves, ElementsAre("20000#10000" + ticketsAndStatus + "#0"));
    EXPECT_EQ(game.amounts(), "0 2000 4000 8000");
    EXPECT_THAT(game.marked(), ElementsAre("red"));
    EXPECT_THAT(game.playing(), ElementsAre("SoundGambleWin1"));
    EXPECT_EQ(waitFor(game, Status::Choose), 1000ms);
    EXPECT_THAT(game.marked(), IsEmpty());
    EXPECT_EQ(game.cardFrame(), 1);
    EXPECT_THAT(game.playing(), ElementsAre("SoundDrumroll"));

    guess(game, "spades", winningRoll);
    // A suit would gain 3 * 2000 credits, or 60000 tenths, with 10000 in the budget, so even the
    // best roll loses. The budget then gets 95 percent of the stake: 10000 + 19000 = 29000.
    EXPECT_EQ(game.saves.back(), "0#29000" + ticketsAndStatus + "#0");
    EXPECT_EQ(game.amounts(), "0 0 0 0");
    EXPECT_THAT(game.playing(), IsEmpty());
    EXPECT_EQ(game.waitForPage<GameSelectorMc>(), 1000ms);
}

// The chance of a colour falls from 70 by ten for each step won and stops at 40. That of a suit is
// its square: 0.7 * 0.7 gives 49 percent, 0.4 * 0.4 gives 16. The counter goes up by one with a
// win and back to 0 with a loss, not to -1.
TEST(GambleBonus, TheChancesOfAnAllInFallWithEveryStepWon) {
    struct Case {
        int counter;
        const char* key;
        int chance;
    };
    for (const auto& [counter, key, chance] : std::vector<Case>{{-1, "clubs", 49},
                                                                {0, "red", 70},
                                                                {0, "hearts", 49},
                                                                {1, "black", 60},
                                                                {1, "spades", 36},
                                                                {2, "red", 50},
                                                                {2, "diamonds", 25},
                                                                {3, "black", 40},
                                                                {3, "clubs", 16},
                                                                {9, "red", 40},
                                                                {9, "hearts", 16}}) {
        // The highest roll that wins and the lowest that loses, so a chance that is off by one
        // fails.
        for (const int roll : {chance - 1, chance}) {
            Gamble game(ampleFunds, counter);
            game.goAllIn();
            EXPECT_EQ(game.wins(key, roll), roll < chance) << counter << " " << key << " " << roll;
            EXPECT_THAT(game.saves,
                        ElementsAre(testing::EndsWith("#" + std::to_string(roll < chance ? counter + 1 : 0))));
        }
    }
}

// Up to a stake of 1000 credits the chances are better than above it. The all-in counter, set to
// 2, takes no part.
TEST(GambleBonus, TheChancesOfADoubleGoByTheStakeAndLeaveTheCounterAlone) {
    for (const auto& [stake, key, chance] :
         {std::tuple{1000, "red", 65}, {1000, "spades", 31}, {1001, "black", 48}, {1001, "hearts", 24}}) {
        for (const int roll : {chance - 1, chance}) {
            Gamble game(ampleFunds, 2);
            game.doubleCardWin(stake);
            EXPECT_EQ(game.wins(key, roll), roll < chance) << stake << " " << key << " " << roll;
            EXPECT_EQ(game.terminal().allinCounter, 2);
        }
    }
}

// The stake is in the balance already, so a suit on 100 credits books three more stakes, 3000
// tenths, and a colour one more. A budget of exactly that much is enough and ends at 0; half a
// tenth less turns the win into a loss, which books 5000 - 1000 and adds 950 to the budget.
TEST(GambleBonus, AStepBooksOnlyTheDifferenceAndNeverMoreThanTheBudget) {
    for (const auto& [budget, key, saved] : {std::tuple{"3000", "clubs", "8000#0"},
                                             {"2999.5", "clubs", "4000#3949.5"},
                                             {"1000", "black", "6000#0"},
                                             {"999", "black", "4000#1949"}}) {
        Gamble game(std::string("5000#") + budget);
        game.doubleCardWin(100);
        guess(game, key, winningRoll);
        EXPECT_THAT(game.saves, ElementsAre(saved + ticketsAndStatus + "#-1"));
        // The same after a win and a loss: what is won stays on the table as the next stake.
        EXPECT_EQ(game.text("balance_txt"), "400");
    }
}

TEST(GambleBonus, TheCardFitsTheResult) {
    using enum Card;
    struct Case {
        const char* key;
        int roll;
        std::vector<Card> byDraw;
    };
    for (const auto& [key, roll, byDraw] : std::vector<Case>{{"red", winningRoll, {Diamonds, Hearts}},
                                                             {"red", losingRoll, {Clubs, Spades}},
                                                             {"black", winningRoll, {Clubs, Spades}},
                                                             {"black", losingRoll, {Diamonds, Hearts}},
                                                             {"hearts", winningRoll, {Hearts, Hearts}},
                                                             {"diamonds", losingRoll, {Hearts, Hearts, Clubs}},
                                                             {"hearts", losingRoll, {Diamonds, Clubs, Clubs}},
                                                             {"clubs", losingRoll, {Diamonds, Hearts, Spades}},
                                                             {"spades", losingRoll, {Diamonds, Hearts, Clubs}}}) {
        for (int draw = 0; draw < std::ssize(byDraw); ++draw) {
            Gamble game(ampleFunds);
            game.doubleCardWin(100);
            // The middle of each equal share of the range: 0.25 and 0.75 for two cards; a sixth, a
            // half and five sixths for three.
            game.device.random.script = {(draw + 0.5) / static_cast<double>(byDraw.size())};
            guess(game, key, roll);
            // Frame 1 is the card before the guess, so the faces start at frame 2.
            EXPECT_EQ(game.cardFrame(), static_cast<int>(byDraw[draw]) + 2) << key << " " << roll << " " << draw;
            EXPECT_THAT(game.marked(), ElementsAre(key));
        }
    }
}

TEST(GambleBonus, TheHistoryKeepsTheFourNewestCardsFromVisitToVisit) {
    Gamble game(ampleFunds);
    game.doubleCardWin(1);
    for (const char* key : {"hearts", "spades", "diamonds", "clubs", "hearts"}) {
        guess(game, key, winningRoll);
        // Lets the page show the result and return to choosing; a guess made earlier would be
        // ignored.
        game.wait(1s);
    }
    // Five cards have been drawn, so the first hearts has dropped out when the new visit shows its
    // four places.
    game.doubleCardWin(1);
    std::vector<int> frames;
    for (const std::string place : {"0", "1", "2", "3"}) {
        frames.push_back(game.page().clip("card_icon_" + place).currentFrame());
    }
    EXPECT_THAT(frames, ElementsAre(2, 3, 1, 4));
}

// The card win was booked at the pick, so collecting moves 125 from the stake to the displayed
// balance and saves nothing. The tap on red during the count is ignored, and the two possible wins
// keep their old amounts.
TEST(GambleBonus, TheCollectCountsUpBooksNothingAndReturnsToTheCards) {
    Gamble game("10000#20000");
    game.doubleCardWin(125);
    EXPECT_EQ(game.amounts(), "875 125 250 500");
    tapChild(game, "collect_btn");
    game.wait(80ms);
    EXPECT_EQ(game.amounts(), "889 111 250 500");
    tapChild(game, "red_btn");
    EXPECT_EQ(game.waitUntil([&] { return game.amounts() == "1000 0 250 500"; }), 27 * 40ms);
    EXPECT_EQ(game.waitForPage<CardsBonus>(), 1000ms);
    EXPECT_THAT(game.saves, IsEmpty());
}

TEST(GambleBonus, ACardWinIsTheStakeAndItsLossLeavesTheOldBalance) {
    Gamble game("10000#20000");
    openCardsBonus(game);
    pickCard(game, "gold", 0);
    waitFor(game, CardsBonus::Status::WinMessage);
    // The deck is not scripted here, so the win is worked out from the booked balance.
    const Credits win = game.terminal().wholeCredits() - 1000;
    game.tap(game.page().clip("message_mc").clip("double_mc"));
    EXPECT_THAT(game.amounts(), testing::StartsWith("1000 " + std::to_string(win) + " "));
    guess(game, "black", losingRoll);
    EXPECT_EQ(game.waitForPage<CardsBonus>(), 1000ms);
    // The loss takes back exactly the card win, not part of the 1000 credits from before.
    EXPECT_EQ(game.text("balance_txt"), "1000");
}

// Seven tenths make no whole credit, so the stake is 0 and the guess loses despite the best roll.
// The counter is reset in memory, but the balance does not change and so nothing is saved.
TEST(GambleBonus, AnAllInOfLessThanACreditLosesWithoutBooking) {
    Gamble game("7#20000", 2);
    openAllIn(game);
    EXPECT_EQ(waitFor(game, Status::Choose), 40ms);
    guess(game, "red", winningRoll);
    EXPECT_EQ(game.waitForPage<GameSelectorMc>(), 1000ms);
    EXPECT_EQ(game.terminal().allinCounter, 0);
    EXPECT_THAT(game.saves, IsEmpty());
}

}  // namespace
}  // namespace sarvento
