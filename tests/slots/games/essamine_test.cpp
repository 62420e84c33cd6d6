/*
 * Checks the pays of Essamine and the hearts that turn symbols wild during its free games. The
 * first cases call the rules and the round directly; the others share a fixture that plays the
 * whole game in virtual time at 1 a line. There a screen and its hearts are dealt first, then a
 * press starts the spin, and the clips, sounds and record are compared with what was dealt.
 * Results are used up in the order dealt, so a series has to be dealt in playing order.
 */
#include <gmock/gmock.h>

#include "play/virtual_game.h"
#include "runtime/display/stage.h"
#include "slots/engine/cabinet/layout.h"
#include "slots/games/essamine/essamine_rules.h"
#include "slots/games/essamine/heart_flights.h"

namespace sarvento {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Symbol wild = 9;
constexpr Symbol horn = 10;

/// No two neighbouring reels share a symbol.
Screen blank() {
    // The reels hold 0 to 2, 3 to 5, 6 to 8 and then the first two sets again, so no line has a
    // run of even two. That matters because two 7s already pay.
    return screenOf({0, 3, 6, 0, 3}, {1, 4, 7, 1, 4}, {2, 5, 8, 2, 5});
}

Screen withHorns(int count) {
    Screen screen = blank();
    for (int reel = 0; reel < count; ++reel) screen[cellAt(reel, TopRow)] = horn;
    return screen;
}

TEST(EssamineRules, TheWildPaysAloneAndNeverDoubles) {
    // Three 3s pay 10 with or without a wild. Wilds also pay by themselves: a single one pays 2,
    // and four pay 2000, which beats the 500 of five 5s. Where a single wild and two 7s both pay
    // 2, the longer run is named.
    const std::vector<std::pair<Line, LineWin>> cases{{{wild, 3, 3, 0, 1}, {10, 3, 3}},
                                                      {{wild, wild, 0, 1, 2}, {10, wild, 2}},
                                                      {{wild, 7, 0, 1, 2}, {2, 7, 2}},
                                                      {{wild, horn, 1, 2, 3}, {2, wild, 1}},
                                                      {{5, wild, wild, wild, wild}, {500, 5, 5}},
                                                      {{wild, wild, wild, wild, 5}, {2000, wild, 4}}};
    for (const auto& [line, win] : cases) {
        EXPECT_EQ(essamineRules().getLineWin(line), win) << testing::PrintToString(line);
    }
}

TEST(EssamineRules, TwoReelsInFiveGetAHeartButNeverOnAWildOrAHorn) {
    const VirtualGame game;
    constexpr int draws = 4000;
    // Each reel holds one wild, one horn and one 3, so the 3 is the only cell on which a heart may
    // land.
    const Screen screen = screenOf({wild, 3, horn, wild, 3}, {horn, wild, 3, 3, horn}, {3, horn, wild, horn, wild});
    int delivered = 0;
    for (int draw = 0; draw < draws; ++draw) {
        const Hearts hearts = genHearts(screen);
        for (int reel = 0; reel < reelCount; ++reel) {
            if (hearts[reel] == noHeart) continue;
            ++delivered;
            ASSERT_EQ(screen[cellAt(reel, hearts[reel])], 3);
        }
    }
    EXPECT_NEAR(1.0 * delivered / (draws * reelCount), 40.0 / 101, 0.015);
}

TEST(EssamineRules, OnlyFreeSpinsThatTheBudgetCoversHaveHearts) {
    const VirtualGame game;
    Terminal& terminal = game.terminal();
    EssamineProperties& record = *terminal.essamineProperties;
    EssamineRound round(record, terminal);
    const auto spinsWithHearts = [&](int freeGame, Tenths budget) {
        int count = 0;
        for (int spin = 0; spin < 30; ++spin) {
            // Equal counts of 1 make this a free spin, and 0 makes it a paid one. The record and
            // the budget are set anew each time, so that no spin depends on the one before.
            record.freeGames = record.freeGame = freeGame;
            record.hearts = {};
            record.setPaid(100);
            terminal.maxWin = budget;
            round.getScrollingGameResult();
            count += record.hearts != noHearts ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(spinsWithHearts(1, 9'000'000), 20);
    EXPECT_EQ(spinsWithHearts(0, 9'000'000), 0);
    EXPECT_EQ(spinsWithHearts(1, 0), 0);
    // Trying out what the hearts would pay must leave the amount already won untouched.
    EXPECT_EQ(record.paid(), 100);
}

class Essamine : public testing::Test {
protected:
    Essamine() {
        game.open(GameId::Essamine);
        game.record().betPerLine = 1;
    }

    Clip& flight() const { return game.page().clip("bonus_animation_mc").clip("animation_mc"); }

    /// What shows of the deliveries, in page units.
    DrawList drawnFlight() const {
        DrawList list;
        // The negative inset widens the area by 1000 units on each side, so a picture just beyond
        // the page edge still counts as drawn.
        flight().parent()->draw(list, {.clip = pageArea.inset(-1000)});
        return list;
    }

    void deal(const Screen& screen, const Hearts& hearts = noHearts) {
        // The hearts are kept apart from the screen, in the game's own record, so both are written
        // when the result is dealt. The values are captured by copy because the arguments may be
        // gone by then.
        game.deal([=, this](SlotProperties& record) {
            record.slots = screen;
            game.terminal().essamineProperties->hearts = hearts;
        });
    }

    // From rest this plays a paid spin. From the prompt the same press plays the next free game,
    // so calling it again makes a retrigger.
    void winFreeGames(int horns) {
        deal(withHorns(horns));
        game.press(Input::Start);
        game.waitFor(GameStatus::FreeGamesPrompt);
    }

    Millis waitForSound(const std::string& name) {
        const Millis since = game.now();
        game.waitUntil([&] { return !game.startsOf(name, since).empty(); });
        // The recorded starts are counted from the given moment, so adding it back gives a time on
        // the game's clock.
        return since + game.startsOf(name, since).front();
    }

    VirtualGame game{{.terminalData = "250000#9000000"}};
};

TEST_F(Essamine, EveryFlightBringsTheHeartToItsCellAndBeginsAndEndsUnseen) {
    EXPECT_THAT(drawnFlight(), IsEmpty());
    EXPECT_EQ(flight().totalFrames(), 674);
    for (int cell = 0; cell < cellCount; ++cell) {
        SCOPED_TRACE(cell);
        flight().gotoAndStop(heartAnimtionStartFrame[cell]);
        EXPECT_THAT(drawnFlight(), IsEmpty());

        flight().gotoAndStop(heartAnimtionMiddleFrame[cell]);
        const DrawList drawn = drawnFlight();
        const auto& picture = dynamic_cast<Graphic&>(*flight().clip("angel_mc").clip("heart_mc").children().front());
        const auto heart = std::ranges::find(drawn, picture.art(), &DrawItem::art);
        ASSERT_NE(heart, drawn.end());
        // The centre of the picture is carried through its placement into page units, so the
        // movements of all the enclosing clips are included.
        const Point miss =
            heart->placement.toScreen * picture.bounds().centre() - cellArea(reelOf(cell), rowOf(cell)).centre();
        EXPECT_LT(std::hypot(miss.x, miss.y), 0.5);

        flight().gotoAndStop(heartAnimtionEndFrame[cell]);
        EXPECT_THAT(drawnFlight(), IsEmpty());
    }
}

TEST_F(Essamine, HeartsLandFromTheLastReelToTheFirstAndThenPay) {
    winFreeGames(3);
    deal(blank(), {MiddleRow, noHeart, TopRow, noHeart, BottomRow});
    game.press(Input::Start);
    const Millis start = waitForSound("EJBonusAngel");

    for (const auto& [reel, row] : {std::pair{4, BottomRow}, std::pair{2, TopRow}, std::pair{0, MiddleRow}}) {
        const int cell = cellAt(reel, row);
        game.waitUntil([&] { return flight().currentFrame() == heartAnimtionMiddleFrame[cell]; });
        EXPECT_TRUE(flight().clip("angel_mc").clip("heart_mc").visible);
        EXPECT_EQ(game.slotAt(reel, row).currentFrame(), blank()[cell] + 1);
        // The change takes a single frame: the flying heart vanishes just as the symbol beneath
        // becomes the wild, so the two are not seen together.
        game.wait(frameLength);
        EXPECT_FALSE(flight().clip("angel_mc").clip("heart_mc").visible);
        EXPECT_EQ(game.slotAt(reel, row).currentFrame(), wild + 1);
        EXPECT_THAT(game.startsOf("EJBonusHeart", game.now() - frameLength + 1ms), testing::SizeIs(1));
    }
    // Each flight lasts 44 frames, and the pays wait for the third to end.
    EXPECT_NEAR((waitForSound("Win0") - start) / frameLength, 3 * 44, 1);
    EXPECT_THAT(game.startsOf("EJBonusAngel"), testing::SizeIs(3));
    EXPECT_EQ(flight().currentFrame(), 449);
    EXPECT_FALSE(flight().isPlaying());

    // Three horns, then a lone heart on lines 1 and 7, and three kings on line 6.
    EXPECT_EQ(game.record().paid(), 5 * 9 + 2 + 2 + 10);
    // The wilds are shown and paid but not written into the screen.
    EXPECT_EQ(game.record().slots, blank());
    // The heart on the third reel belongs to the run of kings and is animated, while the one on
    // the last reel is part of no win.
    EXPECT_EQ(game.slotAt(2, TopRow).clipAt(0).currentLabel(), "f1");
    EXPECT_NE(game.slotAt(4, BottomRow).clipAt(0).currentLabel(), "f1");
}

TEST_F(Essamine, EachPictureSymbolHoldsItsWinForItsOwnTune) {
    struct Case {
        Line line;
        std::string tune;
        Millis ring;
        Millis length;
    };
    // With one line only the middle row pays, so the runs in the other two rows cannot add entries
    // or tunes.
    game.press(Input::Lines1);
    for (const Case& win :
         {Case{{5, 5, 5, 1, 4}, "EJSlot5", 0ms, 2100ms}, Case{{6, 6, 6, 6, 4}, "EJSlot6", 0ms, 1200ms},
          Case{{7, 7, 7, 7, 4}, "EJSlot7", 1136ms, 7700ms}, Case{{8, 8, 8, 8, 8}, "EJSlot8", 2591ms, 5800ms},
          Case{{wild, wild, wild, wild, wild}, "EJSlot9", 3569ms, 7600ms},
          Case{{wild, horn, 1, 2, 3}, "Win0", 0ms, 579ms}}) {
        SCOPED_TRACE(win.tune);
        deal(screenOf({0, 0, 0, 0, 0}, win.line, {3, 3, 3, 3, 2}));
        game.press(Input::Start);
        const Millis reelsStop = game.now() + spinLength;
        // Larger wins are rung in first, and the tune starts after that; the smaller ones start as
        // the reels stop.
        EXPECT_EQ(waitForSound(win.tune) - reelsStop, win.ring);
        game.waitFor(GameStatus::WinPending);
        EXPECT_EQ(game.now() - reelsStop, win.ring + win.length);
        EXPECT_EQ(movieLibrary().sounds().at("Sound" + win.tune).length, win.length);
        game.press(Input::Start);
        game.waitFor(GameStatus::Idle);
    }
    EXPECT_THAT(game.startsOf("EJBonusAngel"), IsEmpty());
}

TEST_F(Essamine, ASeriesWithRetriggersCountsEveryWinOnce) {
    std::vector<std::string> awards;
    for (const int horns : {3, 4, 5}) {
        winFreeGames(horns);
        awards.push_back(game.banner().field("message_txt").text());
        EXPECT_EQ(game.now() - game.startsOf("EJBonusStart").back(), 7700ms);
    }
    EXPECT_THAT(awards, ElementsAre("8 free games", "15 more free games", "20 more free games"));

    // The paid spin and two retriggers have awarded 8 + 15 + 20 = 43 games, two of which are
    // played. This deal is the third, and the 40 blank screens after it complete the series.
    deal(blank(), {TopRow, noHeart, noHeart, noHeart, noHeart});
    for (int played = 3; played < 43; ++played) deal(blank());
    game.press(Input::Start);
    EXPECT_EQ(game.message(), "3 OF 43 FREE GAMES");

    // Three, four and five horns pay 5, 20 and 400 times the stake of 9. The lone heart lies on
    // three lines and pays 2 on each, which makes 3831 in all.
    const Credits total = (5 + 20 + 400) * 9 + 3 * 2;
    const Millis end = waitForSound("EJBonusEnd");
    EXPECT_EQ(game.banner().field("win_txt").text(), std::to_string(total));
    game.waitFor(GameStatus::WinPending);
    EXPECT_EQ(game.now() - end, 2600ms);
    EXPECT_EQ(game.record().paid(), total);
    EXPECT_THAT(game.startsOf("Reeling"), testing::SizeIs(1 + 43));
}

}  // namespace
}  // namespace sarvento
