/*
 * Checks how long wins stay on show in one game, which tunes they play, and how its free games
 * sound and last. The helper deals a line into the middle row and presses Start, then returns at
 * once, so the tests measure their waits from the press. Expected times are made of the reel spin,
 * an optional ring and the length of the tune.
 */
#include <gmock/gmock.h>

#include "play/virtual_game.h"

namespace sarvento {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Symbol slice = 10;
constexpr Symbol wild = 11;
constexpr Symbol scatter = 12;

Screen onFirstLine(const Line& line) {
    return screenOf({1, 2, 3, 4, 5}, line, {6, 7, 8, 9, 3});
}

/// Plays one credit on one line.
struct Pelloria : VirtualGame {
    // Small stakes keep the sums plain: with one credit on one line, the amount paid is the pay of
    // the line itself.
    Pelloria() : VirtualGame({.terminalData = "3000#900000"}) {
        open(GameId::Pelloria);
        press(Input::Lines1);
    }

    void spin(const Line& line) {
        deal(onFirstLine(line));
        press(Input::Start);
    }
};

TEST(PelloriaGame, TheTwoBestSymbolsHaveTunesThatFillTheirTimeOnShow) {
    struct Case {
        Line line;
        int paid;
        Millis ring;
        std::string tune;
        Millis onShow;
    };
    const std::vector<Case> cases{
        {{slice, slice, 0, 1, 2}, 2, 0ms, "Win0", 579ms},
        {{slice, slice, slice, 1, 2}, 25, 0ms, "PXSlot10", 2478ms},
        {{wild, slice, wild, slice, 2}, 250, 1136ms, "PXSlot10", 3614ms},
        {{slice, slice, slice, slice, slice}, 750, 1136ms, "PXSlot10", 3614ms},
        {{wild, wild, scatter, 1, 2}, 10, 0ms, "Win1", 743ms},
        {{wild, wild, wild, 1, 2}, 250, 1136ms, "PXSlot11", 3378ms},
        {{9, 9, 9, 1, 2}, 25, 0ms, "Win1", 743ms},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.line));
        Pelloria game;
        // Taken before the spin, so that the starts of the tune count from the moment the reels
        // stand. A tune behind a ring then starts at 1136 ms, and one without at 0.
        const Millis stop = game.now() + spinLength;
        game.spin(expected.line);
        EXPECT_EQ(game.waitFor(GameStatus::WinPending), spinLength + expected.onShow);
        EXPECT_EQ(game.record().paid(), expected.paid);
        EXPECT_THAT(game.startsOf(expected.tune, stop), ElementsAre(expected.ring));
        // Ties the table to the sound itself: 1136 + 2478 = 3614 for a rung PXSlot10.
        EXPECT_EQ(expected.ring + movieLibrary().sound("Sound" + expected.tune).length, expected.onShow);
    }
}

TEST(PelloriaGame, FreeGamesKeepTheirOwnTimesAndSoundLikePaidSpins) {
    Pelloria game;
    game.spin({scatter, scatter, scatter, 1, 2});
    game.waitUntil([&] { return !game.startsOf("PXBonusStart").empty(); });
    EXPECT_EQ(game.page().findChild("win_bonus_message_mc"), nullptr);
    EXPECT_EQ(game.waitFor(GameStatus::FreeGamesPrompt), 3100ms);
    EXPECT_THAT(game.playing(), IsEmpty());

    game.spin({slice, slice, slice, slice, slice});
    // Queued after the press, but in time: the running spin takes the screen dealt before them.
    // With it they fill the 15 free games.
    game.dealLosses(14);
    EXPECT_THAT(game.playing(), ElementsAre("SoundReeling"));
    game.wait(spinLength);
    EXPECT_THAT(game.playing(), ElementsAre("SoundRing1"));
    // The total so far: 3 * 750 for the tripled line and 5 from the scatters that won the free
    // games.
    EXPECT_EQ(game.text("win_txt"), "WIN 2255");
    EXPECT_EQ(game.waitUntil([&] { return game.record().freeGame == 2; }), 5069ms);

    game.waitUntil([&] { return !game.startsOf("PXBonusEnd").empty(); });
    EXPECT_EQ(game.banner().field("win_txt").text(), "2255");
    EXPECT_EQ(game.waitFor(GameStatus::WinPending), 5700ms);
}

}  // namespace
}  // namespace sarvento
