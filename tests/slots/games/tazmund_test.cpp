/*
 * Checks the free games of one game: the banners with their sounds, the pays, and what is heard
 * during a free spin. The fixture is a test and a virtual game in one, so the tests press buttons
 * and read the record directly. Screens are dealt before the press that plays them.
 */
#include <gmock/gmock.h>

#include "play/virtual_game.h"

namespace sarvento {
namespace {

using testing::ElementsAre;

constexpr Symbol W = 11;
constexpr Symbol S = 12;
const Screen threeScatters = screenOf({S, 2, 3, 4, 5}, {8, S, 6, 1, 2}, {6, 7, S, 10, 3});

struct Tazmund : testing::Test, VirtualGame {
    Tazmund() { open(GameId::Tazmund); }

    /// The banner that comes next has this sound to itself, and the game goes on when the sound ends.
    void expectBanner(const std::string& sound, Millis length, GameStatus next) {
        // Waits for the banner first, so that the time measured next starts as it appears. The
        // length is then checked against both the game and the sound library, which shows that the
        // two agree.
        waitUntil([&] { return banner().isShown(); });
        EXPECT_THAT(playing(), ElementsAre(sound));
        EXPECT_EQ(waitFor(next), length) << sound;
        EXPECT_EQ(movieLibrary().sounds().at(sound).length, length) << sound;
    }
};

TEST_F(Tazmund, AwardRetriggerAndEndEachHaveTheirOwnSoundAndLength) {
    deal(threeScatters);
    press(Input::Start);
    expectBanner("SoundZDBonusStart", 6100ms, GameStatus::FreeGamesPrompt);
    for (const char* landing : {"ZDBonusSlot1", "ZDBonusSlot2", "ZDBonusSlot3"}) EXPECT_EQ(startsOf(landing).size(), 1);

    deal(threeScatters);
    press(Input::Start);
    expectBanner("SoundZDBonusAdd", 2000ms, GameStatus::FreeGamesPrompt);
    EXPECT_EQ(banner().currentFrame(), 3);

    // The retrigger was the first of now 30 free games, so 29 remain.
    dealLosses(29);
    press(Input::Start);
    expectBanner("SoundZDBonusEnd", 3500ms, GameStatus::WinPending);
    // The scatters pay 5 on each of 9 lines, once plain and once tripled: 45 + 135 = 180 times the
    // bet.
    EXPECT_EQ(record().paid(), (1 + 3) * 5 * 9 * record().betPerLine);
}

TEST_F(Tazmund, AFreeSpinSoundsLikeAPaidOneAndWinsOnSilence) {
    record().betPerLine = 1;
    deal(threeScatters);
    press(Input::Start);
    waitFor(GameStatus::FreeGamesPrompt);
    deal(screenOf({1, 2, 3, 4, 5}, {8, 8, 8, 1, 2}, {6, 7, 9, 10, 3}));
    press(Input::Start);
    EXPECT_THAT(playing(), ElementsAre("SoundReeling"));
    wait(spinLength);
    EXPECT_THAT(playing(), ElementsAre("SoundWin1"));
    waitUntil([&] { return record().freeGame == 2; });
    // The list is exact, so the tune of the win must have stopped by the time the next spin
    // starts.
    EXPECT_THAT(playing(), ElementsAre("SoundReeling"));
}

TEST_F(Tazmund, TheWildDoublesAlthoughThePayTableShowsOnlyPlainPays) {
    EXPECT_EQ(record().rules.getLineWin({10, W, 10, 0, 1}).pay, 2 * 25);
    record().betPerLine = 4;
    press(Input::Info);
    const Clip& table = page().clip("pay_table_layer_mc").clipAt(0);
    // The table multiplies by the bet of 4: 25 * 4 = 100 for a line, and 5 * 9 * 4 = 180 for
    // scatters over nine lines.
    EXPECT_EQ(table.field("slot_10_3_txt").text(), "100");
    EXPECT_EQ(table.field("slot_12_3_txt").text(), "180");
    EXPECT_EQ(table.findChild("slot_10_3_double_txt"), nullptr);
}

}  // namespace
}  // namespace sarvento
