/*
 * Plays the card bonus page through its taps: choose a ticket, wait for the deal, pick a card,
 * then take the win or double it. Table opens the page on a stored terminal string and scripts the
 * shuffle, so a card's position tells its value. The tests compare what the page shows with what
 * has been saved, because a win is booked at the pick but joins the displayed balance only with
 * the take. Virtual time drives both the animations and the ticks of the server time on which
 * tickets and status depend.
 */
#include <gmock/gmock.h>

#include "bonus/cards_bonus_layout.h"
#include "lobby/game_selector_mc.h"
#include "play/bonus_play.h"
#include "terminal/sync_timer.h"

namespace sarvento {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Status = CardsBonus::Status;

/// The server time at which the page opens.
constexpr ServerTime opening = 1'800'230'401;
// As the stored time of the last free pick, this is far more than four hours back, so the free
// ticket is ready; a minute ago, it still has to wait.
const std::string longAgo = "1";
const std::string aMinuteAgo = std::to_string(opening - 60);
// Status 3, begun about two and a half days before the page opens and so within its week.
const std::string goldStatus = "#3#1800000000";
/// In force for three more seconds.
const std::string lapsingGoldStatus = "#3#" + std::to_string(opening + 3 - Common::vipTime);

// Where the reversed deck has these values.
constexpr int card125 = 0;
constexpr int card300 = 2;
constexpr int card50 = 5;
constexpr int card1000 = 15;

/// The page with a balance of 1000 credits, about to deal the deck in reverse.
struct Table : VirtualGame {
    // The argument continues the terminal string after balance and budget: three ticket counts and
    // the last free pick, then, if given, the status and its start time. What is left out keeps
    // its default.
    explicit Table(const std::string& ticketsAndStatus)
        : VirtualGame({.terminalData = "10000#777#" + ticketsAndStatus}) {
        openCardsBonus(*this);
        // Fixed before the first ticket is tapped, because the deal uses these draws; with them
        // the deck comes out reversed each time.
        device.random.script.assign(32, 0.9);
    }

    Status status() const { return pageAs<CardsBonus>().gameStatus(); }
    Clip& message() const { return page().clip("message_mc"); }
    std::string win() const { return message().field("win_txt").text(); }
    std::string balance() const { return text("balance_txt"); }
    std::string prompt() const { return text("prompt_txt"); }
    std::string countdown(const std::string& ticket) const {
        return page().clip(ticket + "_lbl_mc").field("time_txt").text();
    }
    std::vector<int> labels() const {
        std::vector<int> frames;
        for (const std::string name : ticketNames) frames.push_back(page().clip(name + "_lbl_mc").currentFrame());
        return frames;
    }
    std::vector<int> backgrounds() const {
        return {page().clip("cards_background_mc").currentFrame(),
                page().clip("multipliers_mc").clip("background_mc").currentFrame()};
    }

    void playToMessage(const std::string& ticket, int card) {
        pickCard(*this, ticket, card);
        sarvento::waitFor(*this, Status::WinMessage);
    }
    // Closes the message and waits until the win has been counted into the balance and the table
    // is cleared.
    void take() {
        tap(message().clip("close_mc"));
        sarvento::waitFor(*this, Status::ChooseTicket);
    }
    /// Brings the app back to the foreground while the time server cannot be reached.
    void loseServerTime() {
        device.http.reply = {.error = "offline"};
        device.runtime.activate();
    }
    /// The server answers the next request, and its time reaches the page with the tick after that.
    void regainServerTime() {
        device.http.reply.reset();
        wait(SyncTimer::shortSyncTimeoutDelay + 1s);
    }
};

// Label frame 2 is the one that deals. Under a status, the free ticket shows 5 and the ticket of
// that status takes over its waiting time, showing 6 until it is ready. A stored gold ticket deals
// without a status and also during that wait. A last pick that lies in the future, as in the last
// case, counts as waiting.
TEST(CardsBonus, EachLabelTellsWhetherItsTicketDeals) {
    const std::vector<std::pair<std::string, std::vector<int>>> cases{
        {"0,0,0," + longAgo, {2, 1, 1, 1}},
        {"1,0,4," + aMinuteAgo, {3, 2, 1, 2}},
        {"0,1,0,-1", {4, 1, 2, 1}},
        {"0,0,0," + longAgo + goldStatus, {5, 1, 1, 2}},
        {"1,0,0," + aMinuteAgo + goldStatus, {5, 2, 1, 6}},
        {"0,0,1," + aMinuteAgo + goldStatus, {5, 1, 1, 2}},
        {"0,0,0,1900000000#1#1800000000", {5, 6, 1, 1}},
    };
    for (const auto& [stored, frames] : cases) {
        for (int kind = 0; kind < 4; ++kind) {
            // A fresh table for each tap, because a tap that deals leaves the page busy.
            Table table(stored);
            EXPECT_EQ(table.labels(), frames) << stored;
            tapChild(table, std::string(ticketNames[kind]) + "_btn_mc");
            EXPECT_EQ(table.status(), frames[kind] == 2 ? Status::Busy : Status::ChooseTicket) << stored << " " << kind;
        }
    }
}

TEST(CardsBonus, ThePickSpendsOneTicketAndItsLastSaveHoldsTheWin) {
    struct Case {
        std::string stored;
        std::string ticket;
        int card;
        std::string message;
        std::vector<std::string> saves;
    };
    // The deal lasts 2125 ms, so two ticks have passed when the card is picked.
    const std::string picked = std::to_string(opening + 2);
    const std::string rest = "#0#0#-1";
    const std::string goldRest = goldStatus + "#-1";
    // A pick without a stored ticket saves twice: first its time with the old balance, then the
    // win. A stored ticket saves once, its count already lowered when the balance changes. The
    // ready gold ticket of the status goes first and leaves both stored ones; while it waits,
    // their count falls from 2 to 1. For 50 x 25 = 1250 credits the balance rises by 12500 tenths,
    // to 22500. The budget of 777 stays as it is.
    const std::vector<Case> cases{
        {"1,1,1,1", "free", card125, "125", {"10000#777#1,1,1," + picked + rest, "11250#777#1,1,1," + picked + rest}},
        {"2,2,2,1", "bronze", card50, "50 x 25 = 1250", {"22500#777#1,2,2,1" + rest}},
        {"2,2,2,1", "silver", card300, "300 x 50 = 15000", {"160000#777#2,1,2,1" + rest}},
        {"0,0,2,1" + goldStatus,
         "gold",
         card1000,
         "1000 x 150 = 150000",
         {"10000#777#0,0,2," + picked + goldRest, "1510000#777#0,0,2," + picked + goldRest}},
        {"0,0,2," + aMinuteAgo + goldStatus,
         "gold",
         card50,
         "50 x 150 = 7500",
         {"85000#777#0,0,1," + aMinuteAgo + goldRest}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.message);
        Table table(each.stored);
        pickCard(table, each.ticket, each.card);
        // Compared before the message appears: ending the app during the animation loses no win.
        EXPECT_EQ(table.saves, each.saves);
        waitFor(table, Status::WinMessage);
        EXPECT_EQ(table.win(), each.message);
        // The message still holds the win, so the displayed balance is the old one.
        EXPECT_EQ(table.balance(), "1000");
        table.take();
        EXPECT_EQ(table.saves, each.saves);
        EXPECT_EQ(table.balance(), std::to_string(table.terminal().wholeCredits()));
    }
}

TEST(CardsBonus, DealsSixteenCardsAndTakesNoTapMeanwhile) {
    Table table("1,1,0,1");
    const Millis start = table.now();
    tapChild(table, "silver_btn_mc");
    EXPECT_THAT(table.backgrounds(), ElementsAre(3, 3));
    table.wait(2124ms);
    table.tap(dealtCard(table, 0));
    tapChild(table, "back_btn_mc");
    // The sixteen cards start 125 ms apart and the last needs another 125 ms: 16 * 125 = 2125 -
    // 125, plus that last step. A millisecond earlier both taps were ignored.
    EXPECT_EQ(waitFor(table, Status::PickCard), 1ms);
    tapChild(table, "bronze_btn_mc");  // Its input is that of a card.
    EXPECT_EQ(table.status(), Status::PickCard);
    EXPECT_THAT(table.saves, IsEmpty());

    const auto dealt = table.startsOf("ChangeCard", start);
    ASSERT_EQ(dealt.size(), 16U);
    EXPECT_EQ(dealt.front(), 125ms);
    EXPECT_EQ(dealt.back(), 2000ms);
    EXPECT_EQ(dealtCard(table, 14).x, 170);
    EXPECT_EQ(dealtCard(table, 14).y, 345);
}

// Returns the address of the embedded picture, so equal pointers mean the same face. A face whose
// first child is not a picture makes the casts throw, which fails the test.
const Asset* faceOf(const Clip& card) {
    const DisplayObject& face = *card.clip("card_mc").clip("multiplier_mc").children().front();
    return std::get<Picture>(dynamic_cast<const Graphic&>(face).art()).asset;
}

TEST(CardsBonus, EveryCardPaysWhatItsFaceShows) {
    const std::array values{125, 100, 300, 125, 200, 50, 100, 500, 125, 50, 300, 125, 200, 100, 50, 1000};
    for (int card = 0; card < CardsBonus::cardCount; ++card) {
        // The free ticket deals once in four hours, so each card needs a table of its own.
        Table table("0,0,0,1");
        table.playToMessage("free", card);
        EXPECT_EQ(table.win(), std::to_string(values[card]));
        // The cards that were not picked turn over too and show their own values; the mark belongs
        // to the picked one alone.
        for (int other = 0; other < CardsBonus::cardCount; ++other) {
            const Clip& shown = dealtCard(table, other);
            EXPECT_EQ(shown.clip("picked_mc").visible, other == card);
            EXPECT_EQ(faceOf(shown), &embeddedAsset("cards_bonus/face_" + std::to_string(values[other])));
        }
    }
}

TEST(CardsBonus, TheOtherCardsAndTheMessageFollowThePickedCard) {
    Table table("0,0,0,1");
    pickCard(table, "free", 3);
    const Clip& picked = dealtCard(table, 3);
    table.waitUntil([&] { return picked.currentFrame() == picked.totalFrames(); });
    const Millis turned = table.now();
    EXPECT_EQ(table.waitUntil([&] { return dealtCard(table, 4).currentFrame() > 1; }), 500ms);
    EXPECT_EQ(table.waitUntil([&] { return table.message().visible; }), 1500ms);
    // The second sound falls together with the message: 500 ms until the other cards turn, then
    // 1500 ms more.
    EXPECT_THAT(table.startsOf("Win1", turned), ElementsAre(0ms, 2000ms));
}

TEST(CardsBonus, TheTakeCountsUpAndClearsTheTable) {
    Table table("0,0,0,1");
    table.playToMessage("free", card50);
    const Millis start = table.now();
    table.tap(table.message().clip("close_mc"));
    // The first step shows the full win; each later one moves a ninth of the rest, rounded up: 50
    // loses 6, 44 loses 5, and from 9 on it goes one by one. Win and balance add up to 1050
    // throughout.
    for (const int rest : {50, 44, 39, 34, 30, 26, 23, 20, 17, 15, 13, 11, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}) {
        table.wait(40ms);
        EXPECT_EQ(table.win(), std::to_string(rest));
        EXPECT_EQ(table.balance(), std::to_string(1050 - rest));
    }
    // The sound starts with the sixteenth step, not with the tap, and ends when nothing is left.
    EXPECT_THAT(table.startsOf("TakeFast", start), ElementsAre(640ms));
    EXPECT_THAT(table.playing(), IsEmpty());
    EXPECT_EQ(waitFor(table, Status::ChooseTicket), 500ms);
    EXPECT_FALSE(table.message().visible);
    EXPECT_THAT(table.page().clip("cards_layer_mc").children(), IsEmpty());
    EXPECT_THAT(table.backgrounds(), ElementsAre(1, 1));
}

TEST(CardsBonus, ABonusShowsAtOnceAndStillLeavesTheWinOut) {
    Table table("0,0,0,1");
    table.playToMessage("free", card125);
    // Shown as 1000 + 2.5. The 125 won is already booked, so taking the booked balance for the
    // display would give 1127.5 and reveal it too early.
    table.host.showNotificationResult(2.5);
    EXPECT_EQ(table.balance(), "1002.5");
}

// Card 15 takes the win and card 11 doubles it; the other cards tried, the bare spot and the back
// key do nothing. Two bronze tickets allow a round for each.
TEST(CardsBonus, UnderTheMessageOnlyTwoCardsAnswer) {
    Table table("2,0,0,1");
    table.playToMessage("bronze", card50);
    for (const int card : {0, 3, 7, 12, 14}) table.tap(dealtCard(table, card));
    table.tapAt({140, 150});
    tapChild(table, "back_btn_mc");
    EXPECT_EQ(table.status(), Status::WinMessage);
    table.tap(dealtCard(table, 15));
    waitFor(table, Status::ChooseTicket);

    table.playToMessage("bronze", card50);
    table.tap(dealtCard(table, 11));
    EXPECT_NO_THROW(table.pageAs<GambleBonus>());
}

TEST(CardsBonus, ASecondTapOnDoubleGuessesNothing) {
    Table table("0,0,0,1");
    table.playToMessage("free", card50);
    const Clip& key = table.message().clip("double_mc");
    // Worked out before the tap, because the tap replaces the page that owns the key. The inset
    // keeps the points on the edges inside the key.
    const Rect area = (key.toParent() * key.bounds()).inset(0.5);
    table.tap(key);
    for (double x = area.x; x < area.right(); x += 10) {
        table.tapAt({x, area.y});
        table.tapAt({x, area.bottom()});
    }
    // None of the taps along the key's upper and lower edges may reach a guess on the new page,
    // where it would stake the win.
    EXPECT_EQ(table.pageAs<GambleBonus>().gameStatus(), GambleBonus::Status::Choose);
}

TEST(CardsBonus, TheFreeTicketIsReadyAgainAfterFourHours) {
    Table table("0,0,0,1");
    pickCard(table, "free", 0);
    // Fills up the third second after the deal's 2125 ms. The pick was stamped at the second tick,
    // so one second of the four hours has gone.
    table.wait(875ms);
    EXPECT_EQ(table.countdown("free"), "3:59:59");
    EXPECT_THAT(table.labels(), ElementsAre(3, 1, 1, 1));
    table.wait(4h - 2s);
    EXPECT_EQ(table.countdown("free"), "0:00:01");
    table.wait(1s);
    EXPECT_THAT(table.labels(), ElementsAre(2, 1, 1, 1));
}

// Without a server time no status is in force and no wait can be measured, so even a free pick
// from long ago does not count as ready. The silver ticket needs no time: its count falls from 2
// to 1 and the stored time stays 1.
TEST(CardsBonus, WhileNoTimeIsKnownOnlyAStoredTicketDeals) {
    struct Case {
        std::string stored;
        std::vector<int> labels;
        std::string deals;
    };
    const std::vector<Case> cases{
        {"0,0,0,1", {4, 1, 1, 1}, ""},
        {"0,0,0,1" + goldStatus, {4, 1, 1, 1}, ""},
        {"0,2,0,1" + goldStatus, {4, 1, 2, 1}, "silver"},
    };
    for (const Case& each : cases) {
        for (const std::string ticket : ticketNames) {
            SCOPED_TRACE(each.stored + " " + ticket);
            Table table(each.stored);
            table.loseServerTime();
            EXPECT_EQ(table.labels(), each.labels);
            EXPECT_EQ(table.prompt(), each.deals.empty() ? "NO TICKET YET - COME BACK LATER" : "TAP A TICKET TO PLAY");
            if (ticket != each.deals) {
                tapChild(table, ticket + "_btn_mc");
                EXPECT_EQ(table.status(), Status::ChooseTicket);
                continue;
            }
            table.playToMessage(ticket, card300);
            EXPECT_EQ(table.win(), "300 x 50 = 15000");
            EXPECT_THAT(table.saves, ElementsAre("160000#777#0,1,0,1" + goldStatus + "#-1"));
        }
    }
}

TEST(CardsBonus, AFreePickWaitsForTheServerToAnswerAgain) {
    using Case = std::tuple<std::string, std::string, std::string>;
    for (const auto& [status, ticket, message] :
         {Case{"", "free", "125"}, Case{goldStatus, "gold", "125 x 150 = 18750"}}) {
        SCOPED_TRACE(ticket);
        Table table("0,0,0,1" + status);
        tapChild(table, ticket + "_btn_mc");
        waitFor(table, Status::PickCard);
        table.loseServerTime();
        table.tap(dealtCard(table, card125));
        // The pick has to be stamped with the server time. Without one the card stays unpicked,
        // nothing is spent, and the same table can be played once the time is back.
        EXPECT_EQ(table.status(), Status::PickCard);
        EXPECT_THAT(table.saves, IsEmpty());

        table.regainServerTime();
        table.tap(dealtCard(table, card125));
        // Read after the tap with no wait between, so it is the second the pick was stamped with.
        const std::string picked = std::to_string(SyncTimer::sharedInstance().time());
        EXPECT_EQ(table.saves.front(), "10000#777#0,0,0," + picked + (status.empty() ? "#0#0" : status) + "#-1");
        waitFor(table, Status::WinMessage);
        EXPECT_EQ(table.win(), message);
    }
}

// Losing the time right after the pick must not make the ticket look ready again, although no tick
// has updated the labels since.
TEST(CardsBonus, AFreeTicketStaysSpentWhenTheTimeIsLostBeforeTheNextTick) {
    Table table("0,0,0,1");
    pickCard(table, "free", card125);
    table.loseServerTime();
    waitFor(table, Status::WinMessage);
    table.take();
    tapChild(table, "free_btn_mc");
    EXPECT_EQ(table.status(), Status::ChooseTicket);
}

TEST(CardsBonus, TheLabelsFollowAStatusThatLapsesWhileItsTicketIsReady) {
    Table table("0,0,0,1" + lapsingGoldStatus);
    table.wait(3s);
    EXPECT_THAT(table.labels(), ElementsAre(5, 1, 1, 2));
    table.wait(1s);
    // The free ticket is ready at once, because both tickets count from the same last pick.
    EXPECT_THAT(table.labels(), ElementsAre(2, 1, 1, 1));
}

TEST(CardsBonus, ALapsedTicketPicksNothingAndTheBackKeyLeadsOut) {
    Table table("0,0,0,1" + lapsingGoldStatus);
    tapChild(table, "gold_btn_mc");
    table.wait(3s);
    EXPECT_EQ(table.prompt(), "PICK ONE CARD");
    table.wait(1s);
    // The dealt cards can no longer be picked, so the prompt has to point to the way out; leaving
    // saves nothing.
    EXPECT_THAT(table.prompt(), testing::HasSubstr("BACK"));
    table.tap(dealtCard(table, 0));
    EXPECT_EQ(table.status(), Status::PickCard);
    tapChild(table, "back_btn_mc");
    EXPECT_NO_THROW(table.pageAs<GameSelectorMc>());
    EXPECT_THAT(table.saves, IsEmpty());
}

TEST(CardsBonus, NoFrameClockRunsWhileThePageWaits) {
    Table table("1,1,1,1");
    const auto restsAfterAWhile = [&table] {
        // Stops on a whole second, where the next server tick is exactly one second away. A frame
        // clock still running would put a nearer timer in the queue, and the app would keep waking
        // up for nothing.
        table.wait(5s - table.now() % 1s);
        return table.device.loop.untilNextTimer() == 1s;  // The tick of the server time.
    };
    EXPECT_TRUE(restsAfterAWhile());
    tapChild(table, "gold_btn_mc");
    EXPECT_TRUE(restsAfterAWhile());
    table.tap(dealtCard(table, 0));
    waitFor(table, Status::WinMessage);
    EXPECT_TRUE(restsAfterAWhile());
    table.tap(table.message().clip("double_mc"));
    EXPECT_TRUE(restsAfterAWhile());
}

}  // namespace
}  // namespace sarvento
