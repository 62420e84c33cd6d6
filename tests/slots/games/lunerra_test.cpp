/*
 * Tests the Lunerra wilds, which come as blocks three symbols high, and the spins, scatters and
 * free games around them. Helpers translate columns and on-screen clips into short strings, so
 * that a block cut by the window's edge can be compared with the shape in the record. The tests
 * deal a screen, press Start and read the reels, either on each tick or once they stand. Sounds
 * are checked by their distance from the start of the spin. A win has to be collected with another
 * press before the next spin can begin.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "play/virtual_game.h"
#include "slots/games/lunerra/lunerra_rules.h"

namespace sarvento {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr Symbol wild = 11;
constexpr Symbol scatter = 12;

/// A column with "W" for the wild and "-" for any other symbol.
std::string shapeOf(const Column& column) {
    std::string shape;
    for (const Symbol symbol : column) shape += symbol == wild ? 'W' : '-';
    return shape;
}

/// The four clips of a reel, from the top.
std::vector<const Clip*> clipsOf(const VirtualGame& game, int reel) {
    // The pointers refer to children of the layer and hold only as long as those clips remain in
    // it, so the list is fetched anew for each look.
    std::vector<const Clip*> clips;
    for (const auto& child : game.slotsLayer().children()) {
        if (child->x == cellPosition(reel, TopRow).x) clips.push_back(&dynamic_cast<const Clip&>(*child));
    }
    // The layer's order of children says nothing about height, so the clips are sorted by y; index
    // 0 is then the one above the window.
    std::ranges::sort(clips, {}, &Clip::y);
    return clips;
}

/// What a wild clip plays or stands on, and "-" for any other.
std::string wildLabelOf(const Clip& slot) {
    return slot.currentFrame() == wild + 1 ? std::string(slot.clipAt(0).currentLabel()) : "-";
}

std::vector<std::string> wildLabelsOf(const VirtualGame& game, int reel) {
    std::vector<std::string> labels;
    for (const Clip* slot : clipsOf(game, reel)) labels.push_back(wildLabelOf(*slot));
    return labels;
}

/// The clips from the top as "T", "M" and "B" for the pieces of a block, and "-" for other symbols.
std::string piecesOf(const VirtualGame& game, int reel) {
    static const std::map<std::string, char> pieces{{"-", '-'},  {"f1", 'B'}, {"f2", 'B'}, {"f7", 'B'}, {"f3", 'M'},
                                                    {"f4", 'M'}, {"f8", 'M'}, {"f5", 'T'}, {"f6", 'T'}, {"f9", 'T'}};
    std::string found;
    // A label that is not in the table makes at() throw, so a wild without a proper piece fails
    // the test.
    for (const std::string& label : wildLabelsOf(game, reel)) found += pieces.at(label);
    return found;
}

/// The reels show the record's screen, with the piece that follows it waiting above the window.
void expectLanded(const VirtualGame& game) {
    // A block may be cut at either edge. With "W--" only its bottom is in the window, so the
    // middle waits above it and the clips read "MB--". With "--W" only its top has come in, which
    // gives "---T".
    static const std::map<std::string, std::string> piecesByShape{{"---", "----"}, {"WWW", "-TMB"}, {"WW-", "TMB-"},
                                                                  {"W--", "MB--"}, {"-WW", "--TM"}, {"--W", "---T"}};
    for (int reel = 0; reel < reelCount; ++reel) {
        const Column column = columnOf(game.record().slots, reel);
        const std::vector<const Clip*> clips = clipsOf(game, reel);
        // The first clip waits above the window, hence row + 1 for the clip; frames count from 1,
        // hence column[row] + 1.
        for (int row = 0; row < rowCount; ++row) EXPECT_EQ(clips[row + 1]->currentFrame(), column[row] + 1);
        EXPECT_EQ(piecesOf(game, reel), piecesByShape.at(shapeOf(column)));
    }
}

/// A screen on which most reels have wilds, and some have scatters that prolong the spin.
Screen crowdedScreen() {
    Screen screen{};
    for (int reel = 0; reel < reelCount; ++reel) {
        Column column{};
        // The empty column shows neither symbol, so at least one draw takes place. After twelve
        // draws the last column stands as it is, which still lets plain columns through.
        for (int tries = 0; tries < 12 && !shows(column, wild) && !shows(column, scatter); ++tries) {
            column = lunerraRules().getRandomColumn(reel, {});
        }
        std::ranges::copy(column, screen.begin() + cellAt(reel, TopRow));
    }
    return screen;
}

class Lunerra : public testing::Test {
protected:
    Lunerra() {
        game.open(GameId::Lunerra);
        game.record().lines = 9;
        game.record().betPerLine = 1;
    }

    /// Spins until the reels stand, and gives the time of the start.
    Millis spin(const Screen& screen) {
        const Millis start = game.now();
        game.deal(screen);
        game.press(Input::Start);
        game.waitUntil([&] { return !game.text("win_txt").empty(); });
        return start;
    }

    // Reads the eight parts of the frame, which stand on 1 when dark and on 2 when lit.
    std::vector<int> lampFrames() const {
        std::vector<int> frames;
        for (const char* part : {"top_mc", "left_mc", "right_mc", "bottom_mc", "separator_1_mc", "separator_2_mc",
                                 "separator_3_mc", "separator_4_mc"}) {
            frames.push_back(game.page().clip("background_mc").clip(part).currentFrame());
        }
        return frames;
    }

    std::string runningTotal() const {
        return game.page().clip("background_mc").clip("top_mc").field("win_txt").text();
    }

    VirtualGame game;
};

TEST_F(Lunerra, AColumnWithWildsHasOneOfFiveEquallyLikelyShapes) {
    std::map<std::string, int> counts;
    for (int i = 0; i < 60'000; ++i) ++counts[shapeOf(lunerraRules().getRandomColumn(0, {}))];

    // The columns with a wild are shared out equally among the five shapes, and each count may
    // stray by an eighth.
    const double each = (60'000 - counts["---"]) / 5.0;
    // The size has to be checked before the loop, because operator[] would add a shape that was
    // never drawn. A seventh entry would mean a shape with a gap, such as "W-W".
    EXPECT_EQ(counts.size(), 6U);
    for (const char* shape : {"WWW", "WW-", "W--", "-WW", "--W"}) EXPECT_NEAR(counts[shape], each, each / 8) << shape;
}

TEST_F(Lunerra, WildsStandInWithoutDoubling) {
    // Three wilds before two 1s count as five 1s and pay 100. A scatter ends the run, so the two
    // wilds before it pay 5 as themselves.
    const std::vector<std::pair<Line, LineWin>> cases{{{wild, wild, 10, 10, 3}, {500, 10, 4}},
                                                      {{wild, wild, wild, 1, 1}, {100, 1, 5}},
                                                      {{wild, wild, scatter, 4, 5}, {5, wild, 2}}};
    for (const auto& [line, win] : cases) EXPECT_EQ(lunerraRules().getLineWin(line), win);
}

// Eight seeds of 40 spins give 1600 changes of a reel, enough to expect all 36 pairs of old and
// new shapes. The views are gathered on each tick of the reels, and the landed reels are compared
// with the record.
TEST(LunerraReels, BlocksStayThreeClipsHighOnEveryTick) {
    // Every view of four clips that whole blocks, two or more symbols apart, can give.
    const std::set<std::string> whole{"----", "B---", "MB--", "TMB-", "-TMB", "--TM", "---T", "B--T"};
    std::set<std::string> seen;
    std::set<std::string> changes;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        VirtualGame game({.seed = seed});
        game.open(GameId::Lunerra);
        for (int spin = 0; spin < 40; ++spin) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", spin " << spin);
            // The old screen is copied before the deal, since the record is about to receive the
            // next one.
            const Screen before = game.record().slots;
            Screen next = crowdedScreen();
            while (countOf(cellsShowing(next, scatter)) >= scattersToAward) next = crowdedScreen();
            for (int r = 0; r < reelCount; ++r) {
                changes.insert(shapeOf(columnOf(before, r)) + shapeOf(columnOf(next, r)));
            }

            game.deal(next);
            game.press(Input::Start);
            while (game.slotGame().gameStatus() == GameStatus::Busy && game.text("win_txt").empty()) {
                // The set takes in broken views as well; they show up in the comparison with the
                // whole ones at the end.
                for (int reel = 0; reel < reelCount; ++reel) seen.insert(piecesOf(game, reel));
                game.wait(reelTick);
            }
            expectLanded(game);
            if (game.record().paid() > 0) {
                game.waitFor(GameStatus::WinPending);
                // A win leaves the game pending, and this press collects it so that the game can
                // become idle.
                game.press(Input::Start);
            }
            game.waitFor(GameStatus::Idle);
            // Opening the game again builds the reels from the record, and the piece above the
            // window has to come out the same as after a spin.
            if (spin % 4 == 0) game.open(GameId::Lunerra);
            expectLanded(game);
        }
    }
    // Equality works both ways: no block was ever broken, and each possible view did occur.
    EXPECT_EQ(seen, whole);
    EXPECT_EQ(changes.size(), 6U * 6) << "every shape must have followed every other";
}

TEST_F(Lunerra, EachWildPlaysItsOwnPieceAndThreeWinningOnesPlayTogether) {
    // Lines 1, 2 and 3 pay three of a kind; line 2 goes on to the fourth reel, and line 3 to the fifth.
    spin(screenOf({8, wild, 8, wild, 0}, {6, wild, 6, 3, 5}, {4, wild, 4, 4, wild}));
    // All three wilds of this reel win, so they play the joint pieces f9, f8 and f7. On the fourth
    // reel only the bottom piece is in the window; it plays f2 while the middle piece above stands
    // on f3.
    EXPECT_THAT(wildLabelsOf(game, 1), ElementsAre("-", "f9", "f8", "f7"));
    EXPECT_THAT(wildLabelsOf(game, 3), ElementsAre("f3", "f2", "-", "-"));
    EXPECT_THAT(wildLabelsOf(game, 4), ElementsAre("-", "-", "-", "f6"));
}

TEST_F(Lunerra, AWildThatDoesNotWinStaysStill) {
    // The top and middle rows win with 8 and 6, but the bottom row has 4, wild, 2 and pays
    // nothing. Two wilds therefore play their own pieces, f6 and f4, and the third stands on f1.
    spin(screenOf({8, wild, 8, 1, 0}, {6, wild, 6, 3, 5}, {4, wild, 2, 9, 7}));
    EXPECT_THAT(wildLabelsOf(game, 1), ElementsAre("-", "f6", "f4", "f1"));
    EXPECT_TRUE(clipsOf(game, 1)[1]->clipAt(0).isPlaying());
    EXPECT_FALSE(clipsOf(game, 1)[3]->clipAt(0).isPlaying());
}

TEST_F(Lunerra, AWinOfAHundredRingsBeforeItsTune) {
    // With a single line only the middle row counts, where three wilds and two 1s pay 100. The two
    // wilds on the top row would otherwise add to it.
    game.record().lines = 1;
    spin(screenOf({wild, wild, 2, 3, 4}, {wild, wild, wild, 1, 1}, {5, 6, wild, 7, 8}));
    const Millis shown = game.now();
    EXPECT_EQ(game.waitFor(GameStatus::WinPending), 5466ms);
    EXPECT_THAT(game.startsOf("Ring0", shown), ElementsAre(0ms));
    EXPECT_THAT(game.startsOf("Win3", shown), ElementsAre(1136ms));
}

TEST_F(Lunerra, TheSecondScatterProlongsTheLaterReels) {
    struct Case {
        Line topRow;
        std::vector<int> bells;
        std::vector<int> anticipations;
        int stop;
    };
    // Without scatters in play the reels stop six ticks apart and the spin ends at 53. Each reel
    // after the second scatter adds 20 ticks: three give 113, two give 93 and one gives 73. The
    // anticipation starts one tick after the second bell and repeats every 26 ticks. Scatters on
    // the last two reels alone cannot become three, so they ring no bell and prolong nothing.
    const std::vector<Case> cases{{{scatter, scatter, 1, 2, 3}, {23, 29}, {30, 56, 82}, 113},
                                  {{scatter, 1, scatter, 2, 3}, {23, 35}, {36, 62}, 93},
                                  {{1, 2, scatter, scatter, 3}, {35, 41}, {42}, 73},
                                  {{1, 2, 3, scatter, scatter}, {}, {}, 53}};
    for (const Case& each : cases) {
        const Millis start = spin(screenOf(each.topRow, {4, 5, 6, 7, 8}, {9, 10, 0, 4, 5}));
        EXPECT_EQ(game.now() - start, each.stop * reelTick);
        EXPECT_EQ(game.ticksOf("LJBonusSlot", start), each.bells);
        EXPECT_EQ(game.ticksOf("LJAddReeling", start), each.anticipations);
        // Two scatters pay twice the total bet of 9, whether or not they prolonged the spin.
        EXPECT_EQ(game.record().paid(), 2 * 9);
        game.waitFor(GameStatus::WinPending);
        game.press(Input::Start);
        game.waitFor(GameStatus::Idle);
    }
}

TEST_F(Lunerra, TheFrameIsLitAndCarriesTheTotalThroughASeriesWithARetrigger) {
    const Screen award = screenOf({scatter, 1, scatter, 2, scatter}, {4, 5, 6, 7, 8}, {9, 10, 0, 4, 5});
    const Millis start = spin(award);
    EXPECT_THAT(lampFrames(), Each(1));
    // The lamps are still dark when the reels land and light up with the banner.
    game.waitUntil([&] { return game.banner().isShown(); });
    EXPECT_THAT(lampFrames(), Each(2));
    EXPECT_EQ(runningTotal(), "45");
    EXPECT_EQ(game.banner().currentFrame(), 1);
    EXPECT_EQ(game.waitFor(GameStatus::FreeGamesPrompt), 7500ms);

    game.deal(screenOf({1, 2, 3, 4, 5}, {8, 8, 8, 7, 6}, {9, 10, 0, 1, 2}));
    game.deal(award);
    // The series has 20 free games, and the award in the second spin adds 20. One win, one award
    // and 38 losses fill all 40.
    game.dealLosses(38);
    game.press(Input::Start);
    game.waitUntil([&] { return game.record().freeGame == 2; });
    EXPECT_EQ(runningTotal(), "145");
    game.waitFor(GameStatus::FreeGamesPrompt);
    // The award that paid 45 in the paid spin adds 180 here, four times as much: 145 + 180 = 325.
    EXPECT_EQ(runningTotal(), "325");
    EXPECT_EQ(game.banner().currentFrame(), 3);

    game.press(Input::Start);
    // The count of free games is already back to zero while the closing banner shows, so this wait
    // ends with the lamps still lit.
    game.waitUntil([&] { return game.record().freeGames == 0; });
    EXPECT_EQ(game.banner().field("line_2_txt").text(), "325");
    EXPECT_EQ(game.banner().field("line_3_txt").text(), "40");
    EXPECT_THAT(lampFrames(), Each(2));
    EXPECT_EQ(game.waitFor(GameStatus::WinPending), 2000ms);
    EXPECT_THAT(lampFrames(), Each(1));
    EXPECT_FALSE(game.banner().isShown());
    // One paid spin and 40 free ones make 41.
    EXPECT_EQ(game.startsOf("Reeling", start).size(), 41U);
    EXPECT_EQ(game.startsOf("LJBonusStart", start).size(), 2U);
    EXPECT_EQ(game.startsOf("LJBonusEnd", start).size(), 1U);
}

}  // namespace
}  // namespace sarvento
