/*
 * Checks line pays, symbol weights and the accounting of a round without the cabinet's display.
 * Pays are looked up for given lines and screens, while a RulesPlayer plays rounds against a
 * terminal with a chosen budget. The draws are steered through the shared pool of random values,
 * which is used up from its end: a value pushed last is the next one drawn. The pool therefore has
 * to be filled before a value is pushed.
 */
#include <gmock/gmock.h>

#include "play/virtual_game.h"
#include "spinlog/rules_player.h"

namespace sarvento {
namespace {

using testing::ElementsAre;

constexpr Symbol W = 11;
constexpr Symbol S = 12;

TEST(SlotRules, ALinePaysItsBestRunAndEqualPaysGoToTheLonger) {
    // A win is the pay, the symbol and the length of the run. A wild doubles the pay of the symbol
    // it helps: four 0s pay 25, so 0 W 0 0 pays 50. In W W 1 2 3 two wilds and three doubled 1s
    // both pay 10, and the longer run is chosen. A scatter ends a run.
    const std::vector<std::pair<Line, LineWin>> cases{
        {{0, W, 0, 0, 5}, {50, 0, 4}},   {{W, W, 0, 0, 0}, {200, 0, 5}},  {{W, W, W, 9, 3}, {250, 9, 4}},
        {{W, W, W, W, 1}, {2500, W, 4}}, {{W, W, W, W, W}, {9000, W, 5}}, {{5, 5, 5, W, 5}, {250, 5, 5}},
        {{0, 0, 0, W, S}, {50, 0, 4}},   {{W, W, S, 0, 0}, {10, W, 2}},   {{W, S, 0, 0, 0}, {0, W, 1}},
        {{S, W, W, W, W}, {0, -1, 0}},   {{3, 3, 1, 2, 4}, {0, 3, 2}},    {{W, W, 1, 2, 3}, {10, 1, 3}}};
    for (const auto& [line, win] : cases) {
        EXPECT_EQ(korvaneRules().getLineWin(line), win) << testing::PrintToString(line);
    }
}

TEST(SlotRules, ScattersPayOnTheTotalBetAndOnlyPlayedLinesPay) {
    const Screen screen = screenOf({6, 6, 6, 1, S}, {S, 2, 3, 4, 5}, {7, 8, S, 9, 0});
    EXPECT_EQ(korvaneRules().getWin(screen, 1), 5);
    // The three scatters pay five times the nine bets, and the 6s in the top row add 15. With one
    // line only the middle row counts, which pays nothing.
    EXPECT_EQ(korvaneRules().getWin(screen, 9), 5 * 9 + 15);
}

TEST(SlotRules, TheScatterIsCommonerInFreeGamesAndRarerWithEveryRetrigger) {
    VirtualDevice device;
    // The weights add up to a different total in each state. Beyond entry 336 a paid spin has 9
    // entries for the scatter and the first 15 free games have 19; each further 15 take one away,
    // down to the single entry left at 285, which 600 does not lower.
    for (const auto& [freeGames, entries] : {std::pair{0, 345}, {15, 355}, {30, 354}, {285, 337}, {600, 337}}) {
        // The scatter begins at entry 336.
        device.random.script = {335.9 / entries, 336.1 / entries};
        EXPECT_EQ(korvaneRules().getRandomSlot({}, {freeGames}), W) << freeGames;
        EXPECT_EQ(korvaneRules().getRandomSlot({}, {freeGames}), S) << freeGames;
    }
}

TEST(SlotRound, NoGameEverDrawsBeyondTheBudgetOrLosesATenth) {
    for (const GameId gameId : allGames) {
        RulesPlayer player(gameId, 7, 300);
        const Terminal& terminal = player.terminal;
        const SlotRound& round = *player.round;
        const Tenths start = terminal.credits();
        constexpr int rounds = 3000;
        Credits before = 0;
        for (int i = 0; i < rounds; ++i) {
            player.playRound([&] {
                // A free spin adds to what the series has won so far, whereas a paid spin starts
                // from nothing.
                Credits presented = round.isFreeSpin() ? before : 0;
                for (const WinAction& action : round.winActions()) presented += action.win;
                before = round.record().paid();
                ASSERT_EQ(presented, before) << round.config().title;
                ASSERT_TRUE(terminal.budgetCovers(before)) << round.config().title;
            });
        }
        // Wins only move money from the budget to the credits, so the two together lose just the 5
        // in 100 of each stake that does not enter the budget. With a stake of 90 tenths that is
        // 4.5 a round.
        const double houseShare = 0.05 * rounds * static_cast<double>(round.totalBet() * Terminal::denomination);
        EXPECT_NEAR(static_cast<double>(terminal.credits() - start) + terminal.maxWin - 300, -houseShare, 1e-6);
    }
}

TEST(SlotRound, WithNoBudgetEverySpinFallsBackToAScreenThatLosesOnAllLines) {
    RulesPlayer player(GameId::Korvane, 1, -1e9);
    // One line is played but nine are checked, so a screen that merely loses on the played line
    // would not pass.
    player.round->setLines(1);
    for (int i = 0; i < 20; ++i) {
        player.playRound([&] { EXPECT_EQ(korvaneRules().getWin(player.round->record().slots, 9), 0); });
    }
}

TEST(SlotRound, OnlyPaidSpinsLoseOutrightAndAtTheGamesOwnRate) {
    RulesPlayer player(GameId::Korvane, 1, 1e12);
    const auto drawsCandidate = [&](double chance) {
        Common::rand(RandomSource::Pool);
        Common::randArr().push_back(chance);
        const std::size_t before = Common::randArr().size();
        player.round->getScrollingGameResult();
        // Losing outright uses up the pushed chance alone; a candidate takes further values for
        // its symbols. The limit lies at 36 in 131.
        return before - Common::randArr().size() > 1;
    };
    EXPECT_FALSE(drawsCandidate(35.9 / 131));
    EXPECT_TRUE(drawsCandidate(36.1 / 131));
    player.round->record().freeGames = 15;
    player.round->bookSpin();
    // A chance of 0 would lose a paid spin outright, so a candidate here shows that the free spin
    // did not ask.
    EXPECT_TRUE(drawsCandidate(0));
}

/// How many values of the pool a spin takes before it draws its first candidate. Under a budget that covers every win
/// that candidate is the result, so drawing it again finds where it began.
int poolValuesBeforeTheCandidate(SlotRound& round) {
    Common::rand(RandomSource::Pool);   // Fills the pool.
    Common::randArr().push_back(0.99);  // Does not lose outright.
    // The copy is needed because drawing the result uses the pool up. Each attempt below restores
    // it with one more value dropped from the end, as if the spin had taken that value first.
    const std::vector<double> pool = Common::randArr();
    const Draw draw{round.record().freeGames, RandomSource::Pool};
    round.getScrollingGameResult();
    for (std::size_t skipped = 0; skipped < 3; ++skipped) {
        Common::randArr().assign(pool.begin(), pool.end() - static_cast<std::ptrdiff_t>(skipped));
        if (round.rules().getRandomSlots(draw) == round.record().slots) return static_cast<int>(skipped);
    }
    return -1;
}

TEST(SlotRound, OnlyAPaidSpinDrawsWhetherItLosesOutrightUnlessTheGameDrawsThatOnEverySpin) {
    // What a free spin takes before its candidate. The book game draws the chance of losing outright on every spin.
    const std::vector<std::pair<GameId, int>> freeSpinCases{
        {GameId::Korvane, 0}, {GameId::Ustrel, 0},  {GameId::Pelloria, 0}, {GameId::Tazmund, 0}, {GameId::Virelda, 0},
        {GameId::Calvex, 0},  {GameId::Lunerra, 0}, {GameId::Essamine, 0}, {GameId::Fendrak, 1}};
    for (const auto& [gameId, beforeFreeCandidate] : freeSpinCases) {
        RulesPlayer player(gameId, 1, 1e12);
        SlotRound& round = *player.round;
        round.bookSpin();
        EXPECT_EQ(poolValuesBeforeTheCandidate(round), 1) << round.config().title;
        round.record().freeGames = round.config().freeGames.front();
        round.bookSpin();
        EXPECT_EQ(poolValuesBeforeTheCandidate(round), beforeFreeCandidate) << round.config().title;
    }
}

TEST(SlotRound, AGambleStepWins47In100AndNeverBeyondTheBudget) {
    RulesPlayer player(GameId::Korvane, 1, 400);
    const auto step = [&](Credits win, int drawn) {
        player.round->record().setPaid(win);
        Common::randArr().push_back((drawn - 0.5) / 100);
        const GambleStep result = player.round->gamble(CardColour::Black);
        EXPECT_EQ(result.card >= Card::Clubs, result.won);
        return player.round->record().paid();
    };
    // Numbers up to 47 win, so 47 doubles 20 to 40, which the budget of 400 tenths just covers,
    // and 48 loses. Doubling 21 would need 420 tenths, so even the number 1 loses. The steps run
    // in the order written, since a braced list is evaluated from left to right.
    EXPECT_THAT((std::array{step(20, 47), step(20, 48), step(21, 1)}), ElementsAre(40, 0, 0));
    EXPECT_EQ(player.terminal.maxWin, 400);
}

}  // namespace
}  // namespace sarvento
