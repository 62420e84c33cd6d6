/*
 * Checks the timing of a game whose reels slow down once two scatters have landed, and the sounds
 * of its free games. Each case deals a screen, presses Start and compares the ticks at which
 * sounds began with a table. The tick is the unit of the reel movement, so the table does not
 * depend on its length in milliseconds.
 */
#include <gmock/gmock.h>

#include "play/virtual_game.h"
#include "sound/sound_manager.h"

namespace sarvento {
namespace {

using testing::ElementsAre;
using Ticks = std::vector<int>;

constexpr Symbol scatter = 12;

/// No line wins.
Screen scattersOn(const std::vector<int>& reels) {
    Screen screen = screenOf({1, 2, 3, 4, 5}, {8, 9, 6, 1, 2}, {6, 7, 0, 10, 3});
    // Uses the middle row alone, so a reel holds at most one scatter and the list of reels tells
    // how many there are.
    for (const int reel : reels) screen[cellAt(reel, MiddleRow)] = scatter;
    return screen;
}

struct Ustrel : VirtualGame {
    Ustrel() : VirtualGame({.terminalData = "3000#900000"}) { open(GameId::Ustrel); }
    Millis waitForSound(const std::string& sound) {
        // The time is fixed when the call is made. An earlier start of the same sound therefore
        // does not end the wait.
        return waitUntil([&, since = now()] { return !startsOf(sound, since).empty(); });
    }
};

TEST(UstrelGame, ReelsAfterTheSecondScatterKeepThePlayerWaiting) {
    struct Case {
        std::vector<int> scatterReels;
        Ticks bells;  // As a scatter lands.
        Ticks stops;  // Two ticks before any other reel lands.
        Ticks anticipations;
        int winDisplay;
    };
    // Reels normally land at ticks 13, 19, 25, 31 and 37. After the second scatter each later reel
    // takes 20 ticks, with the waiting sound one tick after the landing before it. For {0, 2} the
    // second lands at 25, so the sound comes at 26 and 46, and the reels land at 45 and 65. The
    // spin is over six ticks after the last landing, here at 71. Scatters on the last two reels
    // alone ring no bell and slow nothing.
    const std::vector<Case> cases{
        {{}, {}, {11, 17, 23, 29, 35}, {}, 43},
        {{2}, {25}, {11, 17, 29, 35}, {}, 43},
        {{0, 1}, {13, 19}, {37, 57, 77}, {20, 40, 60}, 85},
        {{0, 2}, {13, 25}, {17, 43, 63}, {26, 46}, 71},
        {{1, 3}, {19, 31}, {11, 23, 49}, {32}, 57},
        {{3, 4}, {}, {11, 17, 23, 29, 35}, {}, 43},
        {{0, 1, 4}, {13, 19, 79}, {37, 57}, {20, 40, 60}, 85},
        {{0, 1, 2, 3, 4}, {13, 19, 39, 59, 79}, {}, {20, 40, 60}, 85},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.scatterReels));
        Ustrel game;
        game.deal(scattersOn(expected.scatterReels));
        const Millis start = game.now();
        game.press(Input::Start);
        // A losing spin ends in Idle and a winning one shows its text, and both come at the same
        // distance from the last landing.
        const Millis spin = game.waitUntil(
            [&] { return game.slotGame().gameStatus() == GameStatus::Idle || !game.text("win_txt").empty(); });
        EXPECT_EQ(spin, expected.winDisplay * reelTick);
        EXPECT_EQ(game.ticksOf("UZBonusSlot", start), expected.bells);
        EXPECT_EQ(game.ticksOf("StopSpin", start), expected.stops);
        EXPECT_EQ(game.ticksOf("UZAddReeling", start), expected.anticipations);
    }
}

TEST(UstrelGame, FreeGamesKeepTheirOwnTimesAndLetSoundsPlayOn) {
    Ustrel game;
    game.deal(scattersOn({0, 1, 4}));
    game.deal(scattersOn({3, 4}));
    game.dealLosses(14);
    game.press(Input::Start);
    game.waitForSound("UZBonusStart");
    EXPECT_EQ(game.record().freeGames, 15);
    EXPECT_EQ(game.page().findChild("win_bonus_message_mc"), nullptr);
    EXPECT_EQ(game.waitFor(GameStatus::FreeGamesPrompt), 6900ms);

    game.press(Input::Start);
    game.waitForSound("Win0");
    EXPECT_EQ(game.text("win_txt"), "WIN 99");
    playSound("UZBonusSlot");  // Outlasts the win, and so reaches into the next spin.
    // The win itself is over by now, so a sound still playing shows that the new free spin did not
    // cut it off.
    game.waitUntil([&] { return game.record().freeGame == 2; });
    EXPECT_THAT(game.playing(), ElementsAre("SoundUZBonus", "SoundUZBonusSlot"));

    game.waitForSound("UZBonusEnd");
    EXPECT_EQ(game.waitFor(GameStatus::WinPending), 3500ms);
}

}  // namespace
}  // namespace sarvento
