/*
 * Tests the Fendrak rules on their own and then plays whole rounds on a virtual game whose clock
 * and screens the tests control. The rules tests call the pay functions directly. The fixture
 * tests queue screens, press Start, wait for a sound or a status, and compare times, labels and
 * texts at that moment. Each wait moves the shared clock on, so the waits have to follow the order
 * of the events. Screens are queued before the press that uses them, while a chosen special symbol
 * is written to the record after the press.
 */
#include <set>

#include <gmock/gmock.h>

#include "play/virtual_game.h"
#include "slots/games/fendrak/fendrak_rules.h"

namespace sarvento {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr Symbol book = 9;

/// Three books, and no line.
Screen threeBooks() {
    return screenOf({book, 2, 3, 0, 1}, {0, 3, 4, book, 2}, {1, 4, 2, 5, book});
}

TEST(FendrakRules, BooksStandInWithoutDoublingAndAlonePayAsTheBestSymbol) {
    // Three books alone are worth 100, and so is the run of four 5s that they complete in the
    // third case; the expected win then names the 5 and the count 4. The amounts are for a bet of
    // 1.
    const std::vector<std::pair<Line, LineWin>> cases{
        {{book, book, 0, 1, 1}, {10, book, 2}},  {{book, book, book, 0, 1}, {100, book, 3}},
        {{book, book, book, 5, 1}, {100, 5, 4}}, {{book, 5, book, 5, 7}, {100, 5, 4}},
        {{5, book, 7, 7, 7}, {5, 5, 2}},         {{book, book, book, book, book}, {5000, book, 5}}};
    for (const auto& [line, win] : cases) {
        EXPECT_EQ(fendrakRules().getLineWin(line), win) << testing::PrintToString(line);
    }
}

TEST(FendrakRules, TheBookListsEveryCountThatPays) {
    // The second argument is the bet per line. Symbol 0 pays nothing for two, so its list ends at
    // 3.
    EXPECT_EQ(getBonusSymbolPaymentsText(7, 2), "5 - 4000\n4 - 800\n3 - 80\n2 - 10\n");
    EXPECT_EQ(getBonusSymbolPaymentsText(0, 1), "5 - 100\n4 - 25\n3 - 5\n");
}

/// Nine lines at a bet of 2.
class Fendrak : public testing::Test {
protected:
    Fendrak() {
        game.open(GameId::Fendrak);
        record().betPerLine = 2;
    }

    FendrakProperties& record() const { return *game.terminal().fendrakProperties; }
    Clip& bookClip() const { return game.page().clip("bonus_book_mc"); }
    Clip& framePiece(const char* name) const { return game.page().clip("background_mc").clip(name); }

    /// Gives the time at which the sound next starts.
    Millis waitForSound(const std::string& name) {
        // Counting first hides the earlier starts of the same sound: with two on record, the wait
        // ends at the third, and element 2 is the result.
        const std::size_t before = game.startsOf(name).size();
        game.waitUntil([&] { return game.startsOf(name).size() > before; });
        return game.startsOf(name)[before];
    }

    void reachPrompt(Symbol special) {
        game.deal(threeBooks());
        game.press(Input::Start);
        // Start draws the special symbol together with the result, so the test's own choice has to
        // come after the press and before the book shows it.
        record().bonusSymbol = special;
        game.waitFor(GameStatus::FreeGamesPrompt);
    }

    /// The standing reels, each cell as its symbol and its label.
    std::vector<std::string> looks() const {
        std::vector<std::string> reels(reelCount);
        for (int cell = 0; cell < cellCount; ++cell) {
            const Clip& slot = game.slotAt(reelOf(cell), rowOf(cell));
            // Frames count from 1 and symbols from 0, hence the minus one. A marked book above a
            // plain 0 and a plain 1 reads "9f3 0 1".
            reels[reelOf(cell)] += (rowOf(cell) > 0 ? " " : "") + std::to_string(slot.currentFrame() - 1) +
                                   std::string(slot.clipAt(0).currentLabel());
        }
        return reels;
    }

    VirtualGame game{{.terminalData = "250000#900000000"}};
};

TEST_F(Fendrak, TheBookRevealsTheSpecialSymbolOnSchedule) {
    game.deal(threeBooks());
    game.press(Input::Start);
    const Symbol special = record().bonusSymbol;
    // Three books pay twice the total bet: 2 * 9 lines * 2 = 36. The record holds the amount right
    // after the press, before the win is heard or shown.
    EXPECT_EQ(record().paid(), 36);

    const Millis scatterShown = waitForSound("Win1");
    const Millis award = waitForSound("FWBonusInit");
    EXPECT_EQ(award - scatterShown, 743ms);
    EXPECT_THAT(looks(), ElementsAre("9f3 0 1", "2 3 4", "3 4 2", "0 9f3 5", "1 2 9f3"));
    EXPECT_FALSE(game.banner().isShown() || bookClip().visible);

    EXPECT_EQ(waitForSound("FWBonusBookOpen") - award, 10500ms);
    EXPECT_TRUE(game.banner().isShown() && bookClip().visible);
    EXPECT_EQ(framePiece("top_mc").currentLabel(), "f0");

    const Millis opened = waitForSound("FWBonusSymbolChange");
    // One second into the change is still well before the choice at 4000 ms, so the symbol inside
    // the book has to be running.
    game.wait(1s);
    EXPECT_EQ(bookClip().currentFrame(), 50);
    EXPECT_TRUE(bookClip().clip("bonus_sym_mc").isPlaying());

    const Millis chosen = waitForSound("FWBonusStart");
    EXPECT_EQ(chosen - opened, 4000ms);
    EXPECT_FALSE(game.page().clip("red_bonus_message_mc").visible);
    game.waitFor(GameStatus::FreeGamesPrompt);
    EXPECT_EQ(game.now() - chosen, 2500ms);
    EXPECT_TRUE(game.page().clip("red_bonus_message_mc").visible);

    const Clip& aside = bookClip().clip("book_mc");
    // The clip in the book has three frames for each symbol and the banner's clip has one, so a
    // special 5 would stand on frame 16 here and on frame 6 there.
    EXPECT_EQ(aside.clip("bonus_sym_mc").currentFrame(), 3 * special + 1);
    EXPECT_EQ(aside.field("book_txt").text(), getBonusSymbolPaymentsText(special, 2));
    EXPECT_EQ(game.banner().clip("special_mc").currentFrame(), special + 1);
    // Aside, the book stands between the top edge, with room for its outline, and the reels.
    const DisplayObject& paper = *aside.children().front();
    // The transforms apply from right to left: the paper's bounds pass into the coordinates of the
    // clip set aside, and then into those of its parent.
    const Rect asidePlace = aside.toParent() * paper.toParent() * paper.bounds();
    EXPECT_GE(asidePlace.y, 3);
    EXPECT_LE(asidePlace.bottom(), game.page().clip("slots_mc").y);
}

// The 5 stands on two reels, which pays 5 * 2 = 10 on a line and 90 on nine lines. With the 36
// from the books, the win becomes 126.
TEST_F(Fendrak, TheSpecialSymbolFillsItsReelsAndThenPaysLineByLine) {
    reachPrompt(5);
    game.deal(screenOf({0, 2, 6, book, 1}, {1, 5, 7, 0, 2}, {4, 3, 8, 5, 3}));
    game.dealLosses(1);
    game.press(Input::Start);

    const Millis start = waitForSound("FWBonusTransformSlot");
    // At the first sound the top cell of the second reel has already turned into a 5, while the
    // other three cells still show their old symbols.
    EXPECT_THAT(looks(), ElementsAre("0f2 1f2 4f2", "5f3 5f3 3f2", "6f2 7f2 8f2", "9f2 0f2 5f3", "1f2 2f2 3f2"));
    waitForSound("FWBonusLineWin");
    EXPECT_THAT(looks(), ElementsAre("0f2 1f2 4f2", "5f4 5f4 5f4", "6f2 7f2 8f2", "5f4 5f4 5f4", "1f2 2f2 3f2"));
    EXPECT_EQ(game.text("win_action_paid_txt"), "10");

    EXPECT_EQ(waitForSound("FWBonusBackground") - start, 4300ms);
    EXPECT_EQ(game.message(), "90 CREDITS WON");
    EXPECT_EQ(game.text("win_txt"), "WIN 126");
    // The two filled reels have six cells, and two of them held a 5 from the start, so four
    // change, 400 ms apart. The nine lines follow from 1600 ms at 300 ms each, which leads to the
    // 4300 ms above.
    EXPECT_THAT(game.startsOf("FWBonusTransformSlot", start), ElementsAre(0ms, 400ms, 800ms, 1200ms));
    EXPECT_THAT(game.startsOf("FWBonusLineWin", start),
                ElementsAre(1600ms, 1900ms, 2200ms, 2500ms, 2800ms, 3100ms, 3400ms, 3700ms, 4000ms));
    game.waitUntil([&] { return record().freeGame == 2; });
    EXPECT_EQ(game.now() - start, 4600ms);
}

TEST_F(Fendrak, TheSpecialPayCountsReelsAnywhereAndComesBetweenLinesAndScatter) {
    using enum WinType;
    struct Case {
        Symbol special;
        Screen screen;
        std::vector<std::pair<WinType, Credits>> entries;
    };
    // In the first case a 0 stands on two reels and a book on a third. Symbol 0 pays from three,
    // so the empty result shows that a book does not count as the special symbol. Three reels give
    // 5 * 2 * 9 = 90, with gaps between them allowed. An 8 pays from two reels: 10 * 2 * 9 = 180.
    const std::vector<Case> cases{
        {0, screenOf({0, 2, 6, 0, book}, {1, 5, 7, 1, 2}, {4, 3, 8, 5, 3}), {}},
        {0, screenOf({0, 2, 6, 0, 1}, {1, 5, 7, 1, 2}, {4, 3, 8, 5, 0}), {{Feature, 90}}},
        {8, screenOf({0, 2, 6, 0, 8}, {1, 5, 7, 1, 2}, {4, 3, 8, 5, 0}), {{Feature, 180}}},
        {8, screenOf({0, 0, 0, 8, 8}, {1, 5, 7, 1, 2}, {4, 3, 6, 5, 0}), {{Line, 10}, {Feature, 180}}},
        {5, screenOf({book, 2, 3, 0, 5}, {0, 3, 4, book, 2}, {1, 4, 2, 5, book}), {{Feature, 90}, {Scatter, 36}}}};
    // One round serves all the cases because it reads the record anew at each call.
    const FendrakRound round(record(), game.terminal());
    record().freeGame = 1;
    for (const Case& test : cases) {
        record().bonusSymbol = test.special;
        record().slots = test.screen;
        std::vector<std::pair<WinType, Credits>> entries;
        for (const WinAction& action : round.winActions()) entries.emplace_back(action.type, action.win);
        EXPECT_THAT(entries, ElementsAreArray(test.entries)) << testing::PrintToString(test.screen);
    }
}

TEST_F(Fendrak, ASpentBudgetLeavesNoSpecialPayInAFreeSpin) {
    FendrakRound round(record(), game.terminal());
    record().freeGames = record().freeGame = 10;
    record().bonusSymbol = 5;
    const Credits beyondBudget = 1'000'000'000;
    record().setPaid(beyondBudget);
    // The total is set only once, before the loop, so a win in any of the hundred draws would
    // still show in the check after it.
    for (int spin = 0; spin < 100; ++spin) round.getScrollingGameResult();
    EXPECT_EQ(record().paid(), beyondBudget);
}

TEST_F(Fendrak, ARetriggerKeepsTheBookAndTheEndPutsItAway) {
    reachPrompt(8);
    // Nine losses and the three books use up the first ten free games; the books add ten more,
    // which the second batch of losses fills.
    game.dealLosses(9);
    game.deal(threeBooks());
    game.dealLosses(10);
    game.press(Input::Start);

    const Millis retrigger = waitForSound("FWBonusStart");
    EXPECT_EQ(game.banner().currentFrame(), 3);
    game.waitFor(GameStatus::FreeGamesPrompt);
    EXPECT_EQ(game.now() - retrigger, 2500ms);
    game.press(Input::Start);
    EXPECT_EQ(game.message(), "11 OF 20 FREE GAMES");
    EXPECT_EQ(record().bonusSymbol, 8);

    const Millis end = waitForSound("FWBonusEnd");
    // Only the two sets of books have paid: 36 + 36 = 72.
    EXPECT_EQ(game.banner().field("win_txt").text(), "72");
    // The record drops the symbol by the time the end sound starts, but the book stays in view for
    // another 6400 ms.
    EXPECT_EQ(record().bonusSymbol, noSymbol);
    EXPECT_TRUE(bookClip().visible);
    game.waitFor(GameStatus::WinPending);
    EXPECT_EQ(game.now() - end, 6400ms);
    EXPECT_FALSE(bookClip().visible);
    EXPECT_EQ(framePiece("top_mc").currentFrame(), 1);
    EXPECT_EQ(framePiece("sep3_mc").currentFrame(), 1);
    EXPECT_THAT(game.startsOf("FWBonusBookOpen", retrigger), IsEmpty());
}

TEST_F(Fendrak, OnlyTheSpecialSymbolEntersMarkedAndOnlyInFreeSpins) {
    constexpr Symbol special = 0;
    std::set<std::pair<bool, std::string>> seen;  // Whether a free spin's special symbol entered, and with what label.
    // The condition records what it sees each time the wait evaluates it, so clips are caught
    // while the reels move.
    const auto watchUntil = [&](GameStatus status) {
        game.waitUntil([&] {
            for (const auto& child : game.slotsLayer().children()) {
                const auto& slot = dynamic_cast<const Clip&>(*child);
                // Half a slot above the layer's top edge is where a clip enters; clips elsewhere
                // are skipped.
                if (slot.y != -slotHeight / 2) continue;
                seen.emplace(record().freeGame > 0 && slot.currentFrame() == special + 1,
                             slot.clipAt(0).currentLabel());
            }
            return game.slotGame().gameStatus() == status;
        });
    };
    for (int series = 0; series < 4; ++series) {
        reachPrompt(special);
        // Ten losses are for the free games. The eleventh is for the paid spin after the win is
        // collected, in which the same symbol has to enter unmarked.
        game.dealLosses(11);
        game.press(Input::Start);
        watchUntil(GameStatus::WinPending);
        game.press(Input::Start);
        game.waitFor(GameStatus::Idle);
        game.press(Input::Start);
        watchUntil(GameStatus::Idle);
    }
    EXPECT_THAT(seen, ElementsAre(std::pair{false, ""}, std::pair{true, "f3"}));
}

}  // namespace
}  // namespace sarvento
