/*
 * Plays two games through a virtual device and checks their free games, in which covers hide a new
 * screen and open one by one instead of the reels spinning. A test deals its screens first, then
 * presses Start, since the virtual game takes the results in the order dealt. The fixture reads
 * covers and symbols off the stage into maps and screens by cell, so that one table can state the
 * result for all fifteen cells. Time moves only when a test waits, which lets the times be checked
 * to the millisecond.
 */
#include <gmock/gmock.h>

#include "platform/render/renderer.h"
#include "play/virtual_game.h"
#include "runtime/display/stage.h"
#include "slots/games/masked_reveal/masked_reveal_game.h"

namespace sarvento {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr Symbol wild = 11;
constexpr Symbol scatter = 12;

struct Names {
    GameId id;
    std::string title;
    std::string shortForm;
};

// The test names are printed through this, so a title must be unique and hold only letters and
// digits. It has to stay in the namespace of Names to be found.
std::ostream& operator<<(std::ostream& out, const Names& names) {
    return out << names.title;
}

/// No line wins on it.
Screen scattersIn(const std::vector<int>& cells) {
    // The arguments are rows, but cells count down each reel: cell = 3 * reel + row. So {0, 4, 8}
    // puts scatters at the top of reel 0, the middle of reel 1 and the bottom of reel 2.
    Screen screen = screenOf({0, 3, 6, 9, 1}, {1, 4, 7, 10, 2}, {2, 5, 8, 0, 3});
    for (const int cell : cells) screen[cell] = scatter;
    return screen;
}

Image picture() {
    Stage& stage = Stage::current();
    Renderer renderer(static_cast<int>(stage.size.width), static_cast<int>(stage.size.height));
    renderer.draw(stage.drawList());
    return renderer.frame();
}

class MaskedReveal : public testing::TestWithParam<Names> {
protected:
    // Members are built before the body of a constructor runs, so the game can be opened here
    // although it is declared last.
    MaskedReveal() { game.open(GetParam().id); }

    void winFreeGames() {
        game.deal(scattersIn({0, 4, 8}));
        game.press(Input::Start);
        game.waitFor(GameStatus::FreeGamesPrompt);
    }

    /// Gives the moment of the first free spin's result.
    Millis startFreeGamesWith(const Screen& screen) {
        // Ends at the prompt, where the free games wait for Start. That leaves room to deal the
        // first free screen ahead of the press.
        winFreeGames();
        game.deal(screen);
        // With the screen before them these make 30 results, enough for the 15 free games and for
        // the 30 that a retrigger makes of them.
        game.dealLosses(29);
        game.press(Input::Start);
        return game.now();
    }

    /// By cell.
    std::map<int, Clip*> covers() const {
        std::map<int, Clip*> found;
        for (const auto& child : game.slotsLayer().children()) {
            if (child->name != GetParam().title + "SlotMask") continue;
            // A cover at x 114, y 100 gets 1 * 3 + 1 = cell 4. Two covers on one cell would fall
            // together here, so a count of 15 also means 15 different cells.
            found[static_cast<int>(child->x / 114 * 3 + child->y / 100)] = dynamic_cast<Clip*>(child.get());
        }
        return found;
    }

    Screen shownScreen() const {
        Screen screen{};
        for (int cell = 0; cell < cellCount; ++cell) {
            // The frames of a symbol clip count from 1 and the symbols from 0.
            screen[cell] = game.slotGame().reels().getSlotMc(cell).currentFrame() - 1;
        }
        return screen;
    }

    static std::string own(const std::string& sound) { return GetParam().shortForm + sound; }
    // A second copy of the music playing over the first counts as a failure too.
    bool musicPlays() const { return std::ranges::count(game.playing(), "Sound" + own("Bonus")) == 1; }

    VirtualGame game{{.terminalData = "10000#9000000"}};
};

TEST_P(MaskedReveal, CoversHideTheNewScreenAndOpenAlongTheDiagonals) {
    const Millis start = startFreeGamesWith(scattersIn({}));
    EXPECT_EQ(shownScreen(), scattersIn({}));
    std::vector<int> lights;
    for (const auto& [cell, cover] : covers()) lights.push_back(cover->clip("lights_mc").currentFrame());
    // The lights start on frame 1 + 2 * ((reel + row) % 3), so covers on one diagonal are in step.
    // Cell 5, on reel 1 and row 2, has 1 + 2 * (3 % 3) = 1.
    EXPECT_THAT(lights, ElementsAre(1, 3, 5, 3, 5, 1, 5, 1, 3, 1, 3, 5, 3, 5, 1));

    // These screens hold milliseconds instead of symbols, so that screenOf can lay out the
    // expected times by row.
    Screen lastShut{};
    Screen lastSeen{};
    for (; game.record().freeGame == 1; game.wait(1ms)) {
        for (const auto& [cell, cover] : covers()) {
            // The state seen now lasts at least until the next look, hence the added millisecond.
            // The value left at the end is the moment at which the state was first gone.
            lastSeen[cell] = static_cast<int>((game.now() + 1ms - start).count());
            if (cover->currentFrame() == 1) lastShut[cell] = lastSeen[cell];
        }
    }
    // One cover starts to open each 250 ms, up each diagonal from its lower left end. The seventh
    // is the bottom of reel 1, at 7 * 250 = 1750.
    EXPECT_EQ(lastShut,
              screenOf({250, 750, 1500, 2250, 3000}, {500, 1250, 2000, 2750, 3500}, {1000, 1750, 2500, 3250, 3750}));
    // A cover is gone 450 ms after it starts to open, or 650 ms where it is the last of its
    // diagonal and another diagonal follows. The top of reel 1 goes at 750 + 650 = 1400, the
    // bottom of reel 2 at 2500 + 450 = 2950.
    EXPECT_EQ(lastSeen,
              screenOf({900, 1400, 2150, 2900, 3650}, {950, 1700, 2450, 3200, 4150}, {1450, 2200, 2950, 3700, 4200}));
    EXPECT_EQ(game.now() - start, 4450ms);
    // The loop ended as the second free game began, so these are the covers of a new set.
    EXPECT_EQ(covers().size(), 15U);
}

TEST_P(MaskedReveal, ThePageKeepsHoldOfTheCoversOnTheScreenAndOfNoOthers) {
    // Has the same shape as covers(), so the comparison below takes in both the cell and the
    // address of each clip. An entry kept for a cover already taken away would show as a
    // difference.
    const auto held = [&] {
        std::map<int, Clip*> found;
        const auto& table = game.pageAs<MaskedRevealGame>().bonusSlotsMasksMc();
        for (int cell = 0; cell < cellCount; ++cell) {
            if (table[cell] != nullptr) found[cell] = table[cell];
        }
        return found;
    };
    EXPECT_THAT(held(), IsEmpty());
    startFreeGamesWith(scattersIn({}));
    // Through the reveal, and the quarter second between its last cover and the next free spin.
    for (; game.record().freeGame == 1; game.wait(50ms)) ASSERT_EQ(held(), covers()) << game.now().count();
}

TEST_P(MaskedReveal, AnUncoveredScatterSoundsByItsStepAndTheScattersBeforeIt) {
    /// Which scatter sound, and when.
    using Heard = std::vector<std::pair<int, Millis>>;
    // A scatter sounds 200 ms after its cover starts to open: cell 7 opens at 2000 and sounds at
    // 2200. The number counts the scatters uncovered so far, silent ones included, so {10, 12} is
    // heard only as number 2. A first scatter still sounds at the tenth step (cell 8) but not at
    // the eleventh (cell 10), and a second at the thirteenth (cell 11) but not at the fourteenth
    // (cell 13).
    const std::vector<std::pair<std::vector<int>, Heard>> cases{
        {{}, {}},
        {{2, 7, 13}, {{1, 1200ms}, {2, 2200ms}, {3, 3700ms}}},
        {{8}, {{1, 2700ms}}},
        {{10, 12}, {{2, 3200ms}}},
        {{11}, {}},
        {{0, 11}, {{1, 450ms}, {2, 3450ms}}},
        {{0, 13}, {{1, 450ms}}},
        {{0, 14}, {{1, 450ms}}},
        {{2, 3, 8, 9, 14}, {{1, 950ms}, {2, 1200ms}, {3, 2450ms}, {4, 2700ms}, {5, 3950ms}}}};
    winFreeGames();
    for (const auto& [cells, expected] : cases) game.deal(scattersIn(cells));
    game.press(Input::Start);

    for (const auto& [cells, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(cells));
        const Millis start = game.now();
        const int spin = game.record().freeGame;
        game.device.audio.started.clear();
        // One millisecond short of the next free spin, so that nothing heard belongs to it.
        game.wait(4449ms);
        Heard heard;
        for (int count = 1; count <= reelCount; ++count) {
            for (const Millis time : game.startsOf(own("BonusSlot") + std::to_string(count), start)) {
                heard.emplace_back(count, time);
            }
        }
        EXPECT_EQ(heard, expected);
        // Catches any other sound started during the reveal, which the loop over the numbered
        // sounds would pass over.
        EXPECT_EQ(game.device.audio.started.size(), expected.size());

        const auto prompts = [&] { return game.slotGame().gameStatus() == GameStatus::FreeGamesPrompt; };
        // Three or more scatters lead to a prompt instead of straight to the next spin, and the
        // series stands still there until Start is pressed.
        game.waitUntil([&] { return game.record().freeGame > spin || prompts(); });
        if (prompts()) game.press(Input::Start);
    }
}

TEST_P(MaskedReveal, ASeriesWithARetriggerPaysThreefoldUnderUnbrokenMusic) {
    const Tenths creditsBefore = game.terminal().credits();
    const int bet = game.record().betPerLine;
    winFreeGames();
    EXPECT_EQ(game.record().paid(), 45 * bet);
    EXPECT_THAT(game.startsOf(own("BonusStart"), game.now() - 5500ms), ElementsAre(0ms));
    EXPECT_THAT(game.playing(), Not(Contains("SoundReeling")));
    EXPECT_THAT(covers(), IsEmpty());

    game.deal(screenOf({1, 3, 6, 9, 1}, {8, wild, 8, 10, 2}, {2, 5, 7, 0, 3}));  // Pays 20, doubled.
    game.deal(scattersIn({2, 7, 13}));
    game.dealLosses(28);
    game.press(Input::Start);
    const Millis start = game.now();
    game.waitUntil([&] { return game.record().freeGame == 2; });
    EXPECT_EQ(game.message(), "2 OF 15 FREE GAMES");
    EXPECT_TRUE(musicPlays());

    game.waitFor(GameStatus::FreeGamesPrompt);
    game.press(Input::Start);
    EXPECT_EQ(game.message(), "3 OF 30 FREE GAMES");
    // Games 3 to 30 are 28 games of 4450 ms. A gap in the music, or a second copy of it, would end
    // this wait too soon.
    EXPECT_EQ(game.waitUntil([&] { return !musicPlays(); }), 28 * 4450ms);
    EXPECT_THAT(game.playing(), ElementsAre("Sound" + own("BonusEnd")));
    EXPECT_EQ(game.waitFor(GameStatus::WinPending), 3700ms);
    EXPECT_THAT(game.startsOf("Reeling", start), IsEmpty());

    game.press(Input::Start);
    game.waitFor(GameStatus::Idle);
    // The scatters pay 45 twice, the second time in a free game, where it is tripled along with
    // the line win of 40. At one credit a line that is 45 + 3 * 85 - 9 = 291, the 9 being the
    // stake on nine lines.
    EXPECT_EQ(game.terminal().credits() - creditsBefore, (45 + 3 * (40 + 45) - 9) * bet * game.terminal().denomination);

    game.deal(scattersIn({6}));
    game.press(Input::Start);
    EXPECT_THAT(covers(), IsEmpty());
    game.waitFor(GameStatus::Idle);
    EXPECT_EQ(shownScreen(), scattersIn({6}));
}

TEST_P(MaskedReveal, NothingShowsThroughTheShutCovers) {
    startFreeGamesWith(scattersIn({}));
    const Image covered = picture();
    // No time passes between the two pictures, so the lights stand still and a difference could
    // only come from the symbols.
    for (int cell = 0; cell < cellCount; ++cell) Reels::showSymbol(game.slotGame().reels().getSlotMc(cell), wild);
    EXPECT_TRUE(picture() == covered);
}

TEST_P(MaskedReveal, ACoverRunsItsLightsAndIsOutOfSightBeforeItIsTakenAway) {
    const Image bare = picture();
    Clip& cover = Stage::current().root().addInstance(GetParam().title + "SlotMask", {300, 300});
    const Image shut = picture();
    game.wait(2 * frameLength);
    EXPECT_FALSE(picture() == shut);

    cover.gotoAndPlay("f1");
    game.wait(200ms);
    EXPECT_FALSE(picture() == bare);
    // Makes 449 ms in all, one before the 450 at which a cover is taken away in play. Taking it
    // away then changes nothing in the picture.
    game.wait(249ms);
    EXPECT_TRUE(picture() == bare);
}

INSTANTIATE_TEST_SUITE_P(BothGames, MaskedReveal,
                         testing::Values(Names{GameId::Virelda, "Virelda", "VXL"},
                                         Names{GameId::Calvex, "Calvex", "CW"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace sarvento
