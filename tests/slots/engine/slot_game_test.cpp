// What all games share, played on Korvane with its real clips.

#include <gmock/gmock.h>

#include "play/virtual_game.h"

namespace sarvento {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The scatter pays on the total bet wherever it lands, and three of them award free games.
constexpr Symbol S = 12;
/// Each pays this many bets per line.
const Screen pays20 = screenOf({1, 2, 3, 4, 5}, {8, 8, 8, 1, 2}, {6, 7, 9, 10, 3});
const Screen pays75 = screenOf({1, 2, 3, 4, 5}, {6, 6, 6, 6, 2}, {8, 7, 9, 10, 3});
const Screen threeScatters = screenOf({S, 2, 3, 4, 5}, {8, S, 6, 1, 2}, {6, 7, S, 10, 3});

struct Machine : VirtualGame {
    // The stored text begins with the credits and the budget for wins, both in tenths, so the
    // default is 300 credits. At that balance the game opens with nine lines at 1 each, and a spin
    // costs 9 credits, or 90 tenths.
    explicit Machine(const char* stored = "3000#900000") : VirtualGame({.terminalData = stored}) {
        open(GameId::Korvane);
    }

    // Leaves the win untaken, so the caller can go on to take it or to gamble it.
    void win(const Screen& screen) {
        deal(screen);
        press(Input::Start);
        waitFor(GameStatus::WinPending);
    }
    // The outcome must be decided before the tap that draws the card. The tap is on red, so a won
    // step shows a red card and a lost one a black card.
    void gambleStep(bool wins) {
        waitFor(GameStatus::Gamble);
        decideGamble(wins);
        tap(page().clip("gamble_layer_mc").clipAt(0).clip("red_btn"));
        wait(600ms);
    }
};

/// What the autoplay lamp says.
std::string lampWords(const VirtualGame& game) {
    std::string words;
    for (const auto& child : game.page().clip("auto_mc").children()) {
        if (const auto* text = dynamic_cast<const TextField*>(child.get())) words += text->text();
    }
    return words;
}

TEST(SlotGame, EveryDrawnWinIsSavedBeforeTheReelsTurnAlsoWhenItRepeatsTheLast) {
    Machine game("10000");
    game.press(Input::MaxBet);
    game.press(Input::Bet);
    game.win(pays20);
    game.press(Input::Start);
    game.waitFor(GameStatus::Idle);
    // At 1 a line the stake is 90 tenths, and 95 in 100 of it, or 85.5, goes to the budget: 10000
    // becomes 9910 and 20000 becomes 20085.5. The win of 20 credits then moves 200 tenths from the
    // budget to the saved credits.
    EXPECT_THAT(game.saves, ElementsAre("9910#20085.5#0,0,0,-1#0#0#-1", "10110#19885.5#0,0,0,-1#0#0#-1",
                                        "10110#19885.5#0,0,0,-1#0#0#-1"));
    game.deal(pays20);
    game.press(Input::Start);
    // Right after the press the save already holds the second win: 10110 - 90 + 200 = 10220, and
    // 19885.5 + 85.5 - 200 = 19771.
    EXPECT_EQ(game.saves.back(), "10220#19771#0,0,0,-1#0#0#-1");
    // The display must not give the result away, so it shows the stake only: 10110 - 90 tenths are
    // 1002 credits.
    EXPECT_EQ(game.text("credits_txt"), "1002");
}

TEST(SlotGame, BetsAndLinesStayWithinWhatTheBalancePays) {
    Machine game("10000");
    const auto after = [&](Input input) {
        game.press(input);
        return game.text("lines_bet_txt") + "x" + game.text("bet_line_txt") + "=" + game.text("total_bet_txt");
    };
    EXPECT_EQ(after(Input::Bet), "9x10=90");
    EXPECT_EQ(after(Input::MaxBet), "9x100=900");
    EXPECT_EQ(after(Input::Lines3), "3x100=300");
    EXPECT_EQ(game.page().clip("lines_win_mc").children().size(), 3);
    EXPECT_EQ(game.page().clip("lines_bet_mc").children().size(), 3);

    // 149 credits no longer pay the 300 of the present bet, so neither a pressed nor a held Start
    // may begin a spin. Lines5 changes nothing either, since five lines would cost still more.
    game.terminal().setCredits(1490);
    game.press(Input::Start);
    game.press(held(Input::Start));
    EXPECT_EQ(game.slotGame().gameStatus(), GameStatus::Idle);
    EXPECT_EQ(after(Input::Lines5), "3x100=300");
    // 149 credits over three lines leave less than 50 a line, so the highest step that fits is 40.
    // The next press wraps round to 1.
    EXPECT_EQ(after(Input::MaxBet), "3x40=120");
    EXPECT_EQ(after(Input::Bet), "3x1=3");
}

TEST(SlotGame, AVipMayBetMoreUntilTheStatusIsNoLongerInForce) {
    Machine game("100000#1##3#1800000000");
    game.wait(0ms);
    game.press(Input::MaxBet);
    EXPECT_EQ(game.record().betPerLine, 500);
    game.device.runtime.activate();
    game.press(Input::Bet);
    // A press from the highest bet wraps to 1, so 2 shows that the bet was back at 1 before this
    // press.
    EXPECT_EQ(game.record().betPerLine, 2);
}

TEST(SlotGame, TheReelsLandInTurnOnTheResult) {
    Machine game;
    const Screen screen = screenOf({S, 2, 3, 4, 5}, {8, 0, 6, S, 2}, {6, 7, 9, 10, 3});
    game.deal(screen);
    game.press(Input::Start);
    EXPECT_EQ(game.waitUntil([&] { return game.text("win_action_type_txt") == "SCATTER PAYS"; }), spinLength);
    // The scatters on the first and fourth reels sound in place of the ordinary stop. Taken
    // together, the five reels land at 520, 680, 920, 1240 and 1400 ms.
    EXPECT_THAT(game.startsOf("KQBonusSlot1"), ElementsAre(520ms));
    EXPECT_THAT(game.startsOf("KQBonusSlot2"), ElementsAre(1240ms));
    EXPECT_THAT(game.startsOf("StopSpin"), ElementsAre(680ms, 920ms, 1400ms));
    EXPECT_THAT(game.playing(), ElementsAre("SoundWin0"));
    for (int cell = 0; cell < cellCount; ++cell) {
        const Clip& slot = game.slotGame().reels().getSlotMc(cell);
        // Frames count from 1 and symbols from 0.
        EXPECT_EQ(slot.currentFrame(), screen[cell] + 1);
        EXPECT_EQ((Point{slot.x, slot.y}), cellPosition(reelOf(cell), rowOf(cell)));
        EXPECT_EQ(slot.clipAt(0).isPlaying(), screen[cell] == S);
    }
}

TEST(SlotGame, AScatterThatCannotLeadToAnAwardLandsQuietlyAndTheNextSpinIsAtRest) {
    Machine game;
    // The first scatter comes on the fourth reel, so three are out of reach and all five reels
    // make the plain stop sound. Two scatters still pay, which is why the spin ends as a pending
    // win.
    game.win(screenOf({1, 2, 3, S, 5}, {8, 0, 6, 4, S}, {6, 7, 9, 10, 3}));
    EXPECT_EQ(game.startsOf("StopSpin").size(), 5);
    game.press(Input::Start);
    game.waitFor(GameStatus::Idle);
    game.dealLosses(1);
    game.press(Input::Start);
    EXPECT_EQ(game.waitFor(GameStatus::Idle), spinLength);
    EXPECT_EQ(game.text("win_txt"), "");
    for (int cell = 0; cell < cellCount; ++cell) EXPECT_FALSE(game.slotGame().reels().symbolAt(cell).isPlaying());
}

TEST(SlotGame, WinsAreShownOnceEachLinesFirstAndLargeOnesAreRungIn) {
    Machine game;
    // The middle row pays 2 for two 9s, the top row 100 for five 1s and the bottom row 10 for
    // three 4s; two scatters pay twice the stake of 9, or 18. The order is that of the lines, not
    // of the pays, and the message adds them up to 130.
    game.deal(screenOf({1, 1, 1, 1, 1}, {9, 9, S, 2, S}, {4, 4, 4, 5, 3}));
    game.press(Input::Start);
    game.wait(spinLength);
    const std::vector<std::tuple<std::string, std::string, Millis>> entries{
        {"LINE PAYS 2", "2 CREDITS WON", 579ms},
        {"LINE PAYS 100", "102 CREDITS WON", 5466ms},
        {"LINE PAYS 10", "112 CREDITS WON", 743ms},
        {"SCATTER PAYS 18", "130 CREDITS WON", 579ms}};
    for (const auto& [entry, message, length] : entries) {
        // Stopping 1 ms short pins both ends of an entry: it must still show at its last moment,
        // and its successor must be there 1 ms later.
        game.wait(length - 1ms);
        EXPECT_EQ(game.text("win_action_type_txt") + " " + game.text("win_action_paid_txt"), entry);
        EXPECT_EQ(game.message(), message);
        game.wait(1ms);
    }
    // The entry of 100 begins after the first one's 579 ms, and its tune waits another 1136 ms for
    // the ringing.
    EXPECT_THAT(game.startsOf("Win3"), ElementsAre(spinLength + 579ms + 1136ms));
    EXPECT_EQ(game.slotGame().gameStatus(), GameStatus::WinPending);
    EXPECT_EQ(game.text("win_txt"), "WIN 130");
    EXPECT_THAT(game.playing(), ElementsAre("SoundWait"));
}

TEST(SlotGame, TheTakeBooksAtOnceAndCountsUpAfterwards) {
    Machine game;
    game.win(screenOf({1, 2, 3, 6, 5}, {4, 4, 4, 1, 2}, {6, 7, 9, 10, 3}));
    game.press(Input::Start);
    const Millis taken = game.now();
    EXPECT_EQ(game.terminal().credits(), 3010);
    // The display moves in steps of 40 ms: the first still shows the full win, and 9 is skipped.
    // The rest and the shown credits add up to 301 at each step, even when the credits are redrawn
    // in between.
    for (const int rest : {10, 8, 7, 6, 5, 4, 3, 2, 1}) {
        game.wait(40ms);
        game.host.showCredits();  // As a notification would.
        EXPECT_EQ(game.text("win_txt"), "WIN " + std::to_string(rest));
        EXPECT_EQ(game.text("credits_txt"), std::to_string(301 - rest));
    }
    EXPECT_EQ(game.waitFor(GameStatus::Idle), 40ms);
    EXPECT_THAT(game.startsOf("TakeFast", taken), ElementsAre(320ms));
    EXPECT_EQ(game.text("credits_txt"), "301");

    game.press(Input::Menu);
    game.open(GameId::Korvane);
    EXPECT_EQ(game.text("win_txt"), "WINNER PAID 10");
}

TEST(SlotGame, FreeGamesPayThreeTimesRetriggerAndEndAsOnePendingWin) {
    // 180 tenths are exactly one spin on nine lines at 2, so the free games run with no credits
    // left. Three scatters pay five times the stake of 18, or 90.
    Machine game("180#900000");
    game.press(Input::Bet);
    game.deal(threeScatters);
    game.press(Input::Start);
    game.waitUntil([&] { return game.banner().isShown(); });
    const TextField& total = game.page().clip("win_bonus_message_mc").field("win_txt");
    EXPECT_EQ(total.text(), "90");
    EXPECT_EQ(game.waitFor(GameStatus::FreeGamesPrompt), 5700ms);

    game.deal(pays75);
    game.dealLosses(13);
    // The last of the 15 games brings the scatters again: three times 90 raises the 540 to 810,
    // and 15 more games are added.
    game.deal(threeScatters);
    // At the prompt a held Menu begins the free games, as Lines5 does further down.
    game.press(held(Input::Menu));
    EXPECT_EQ(game.message(), "1 OF 15 FREE GAMES");
    game.wait(spinLength);
    // 75 bets at 2 a line, times three, add 450 to the 90 of the paid spin.
    EXPECT_EQ(total.text(), "540");
    EXPECT_EQ(game.waitUntil([&] { return game.record().freeGame == 2; }), 2854ms);
    EXPECT_THAT(game.playing(), ElementsAre("SoundKQBonusGame"));
    game.waitFor(GameStatus::FreeGamesPrompt);
    EXPECT_EQ(game.banner().currentFrame(), 3);

    game.dealLosses(15);
    game.press(Input::Lines5);
    EXPECT_EQ(game.message(), "16 OF 30 FREE GAMES");
    EXPECT_EQ(game.waitUntil([&] { return game.banner().isShown(); }), 15 * spinLength);
    EXPECT_EQ(game.banner().field("win_txt").text(), "810");
    EXPECT_EQ(game.waitFor(GameStatus::WinPending), 3800ms);
    // The series is still untaken, so the terminal shows no credits while the save already
    // contains the 810 won.
    EXPECT_EQ(game.terminal().credits(), 0);
    EXPECT_THAT(game.saves.back(), testing::StartsWith("8100#"));
}

TEST(SlotGame, TheFifthWonGambleStepIsTakenAndALostOneEndsTheRound) {
    Machine game;
    game.win(pays20);
    game.press(Input::Bet);
    EXPECT_EQ(game.waitFor(GameStatus::Gamble), 260ms);
    for (int step = 0; step < 5; ++step) game.gambleStep(true);
    // Five doublings turn 20 credits into 640, or 6400 tenths, and the fifth is booked without a
    // further press.
    EXPECT_EQ(game.terminal().credits(), 3000 - 90 + 6400);
    EXPECT_EQ(game.startsOf("GambleWin5").size(), 1);
    game.waitFor(GameStatus::Idle);
    EXPECT_EQ(game.messageFrame(), MessageFrame::AfterGamble);

    game.win(pays20);
    game.press(Input::Bet);
    game.gambleStep(false);
    EXPECT_EQ(game.slotGame().gameStatus(), GameStatus::Idle);
    EXPECT_THAT(game.page().clip("gamble_layer_mc").children(), IsEmpty());
    EXPECT_THAT(game.saves.back(), testing::StartsWith("9220#"));
    // The newest card comes first. Red was tapped throughout, so the lost step put a black card,
    // Clubs or above, in front of the red card of the last won step.
    EXPECT_GE(game.record().gambleIcons[0], Card::Clubs);
    EXPECT_LT(game.record().gambleIcons[1], Card::Clubs);
}

TEST(SlotGame, AfterALostGambleTheMessageSaysWhetherTheBalanceStillPlays) {
    using Case = std::tuple<const char*, MessageFrame, MessageFrame>;
    for (const auto& [stored, afterLoss, afterBonus] :
         {Case{"3000#900000", MessageFrame::AfterGamble, MessageFrame::AfterGamble},
          Case{"90#900000", MessageFrame::NoCredits, MessageFrame::Idle}}) {
        SCOPED_TRACE(stored);
        // A spin costs 90 tenths, so the second balance is used up by it, while the first keeps
        // 2910.
        Machine game(stored);
        game.win(pays20);
        game.press(Input::Bet);
        game.gambleStep(false);
        EXPECT_EQ(game.messageFrame(), afterLoss);
        game.host.showNotificationResult(1000);
        EXPECT_EQ(game.messageFrame(), afterBonus);
    }
}

TEST(SlotGame, AutoPlayTakesWinsWaitsAtThePromptAndEndsWithTheMoney) {
    Machine game("90#900000");
    game.deal(threeScatters);
    // After the 15 free games come five paid spins: the scatters bring 45 credits, which pay
    // exactly five stakes of 9.
    game.dealLosses(15 + 5);
    game.press(held(Input::Start));
    game.press(Input::Start);
    EXPECT_EQ(game.waitUntil([&] { return game.slotGame().autoPlay(); }), 1000ms);
    game.waitFor(GameStatus::FreeGamesPrompt);
    EXPECT_TRUE(game.page().clip("auto_mc").visible);
    EXPECT_THAT(lampWords(game), Not(HasSubstr("STOP")));
    // At the prompt Start begins the free games and leaves auto play on, so the lamp offers to
    // stop it only from then on.
    game.press(Input::Start);
    EXPECT_TRUE(game.slotGame().autoPlay());
    EXPECT_THAT(lampWords(game), HasSubstr("PRESS START TO STOP"));

    game.waitFor(GameStatus::Idle);
    // The free games add no Reeling sound in this game, so only the paid spins are counted.
    EXPECT_EQ(game.startsOf("Reeling").size(), 1 + 5);
    EXPECT_THAT(game.playing(), Contains("SoundAutoStop"));
    EXPECT_FALSE(game.page().clip("auto_mc").visible);
    EXPECT_EQ(game.messageFrame(), MessageFrame::NoCredits);
    game.host.showNotificationResult(1000);
    EXPECT_EQ(game.messageFrame(), MessageFrame::Idle);
}

TEST(SlotGame, StoppingAutoPlayInMidSpinLeavesTheWinPending) {
    Machine game;
    game.deal(pays20);
    game.press(held(Input::Start));
    game.wait(1500ms);
    game.press(Input::Start);
    // The press before this one has stopped auto play. This one must neither shorten the spin or
    // the showing of the win nor take the win.
    game.press(Input::Start);
    EXPECT_EQ(game.waitFor(GameStatus::WinPending), 1220ms + 743ms);
    EXPECT_FALSE(game.host.inputInterface().stopCtrlBlocking);
}

TEST(SlotGame, EveryTapDuringAutoPlayStopsItWheneverItFalls) {
    constexpr Millis tapLength = 100ms;
    const auto autoPlaying = [](Machine& game) {
        game.deal(pays20);
        game.press(held(Input::Start));
        game.waitUntil([&] { return game.slotGame().autoPlay(); });
    };
    // A spin, its win and the take, up to the start of the next spin.
    const Millis cycle = [&] {
        // The cycle is measured rather than written down, so that the taps still cover it when a
        // timing changes.
        Machine timed;
        autoPlaying(timed);
        return timed.waitUntil([&] { return timed.startsOf("Reeling").size() == 2; });
    }();
    // The taps overlap, so that a finger is down at every moment of the cycle.
    for (Millis down = 0ms; down <= cycle; down += tapLength * 4 / 5) {
        SCOPED_TRACE(std::to_string(down.count()) + " ms into the cycle");
        Machine game;
        autoPlaying(game);
        game.wait(down);
        game.tap(game.button(Input::Start), tapLength);
        EXPECT_FALSE(game.slotGame().autoPlay());
    }
}

TEST(SlotGame, ThePayTableShowsThePaysOfThePresentBet) {
    Machine game("10000");
    const Clip& layer = game.page().clip("pay_table_layer_mc");
    game.press(Input::Info);
    // This press falls while the page is still moving in, and it must neither delay the page nor
    // turn it.
    game.press(Input::Info);
    EXPECT_EQ(game.waitFor(GameStatus::InfoPage), 260ms);
    const Clip& table = layer.clipAt(0);
    // The game opens at 5 a line here, or 45 in all. The field names give symbol and count: five
    // scatters pay 500 times 45, five of symbol 11 pay 9000 times 5, and three of symbol 0 pay 5
    // times 5, doubled with a wild.
    EXPECT_EQ(table.field("slot_12_5_txt").text(), "22500");
    EXPECT_EQ(table.field("slot_11_5_txt").text(), "45000");
    EXPECT_EQ(table.field("slot_0_3_txt").text(), "25");
    EXPECT_EQ(table.field("slot_0_3_double_txt").text(), "50");

    game.press(Input::Info);
    game.wait(120ms);
    EXPECT_EQ(layer.clipAt(1).y, -240);
    game.waitFor(GameStatus::InfoPage);
    game.press(Input::Info);
    EXPECT_THAT(layer.children(), IsEmpty());
    EXPECT_EQ(game.slotGame().gameStatus(), GameStatus::Idle);
}

}  // namespace
}  // namespace sarvento
