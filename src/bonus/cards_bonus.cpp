/*
 * Runs a bonus page on which a ticket buys one pick from sixteen face-down cards. A round goes
 * from ChooseTicket through the deal to PickCard, then to WinMessage and back, with Busy in
 * between while cards or numbers move. Taps are sent as inputs, which onInput reads by
 * gameStatus_, while setGameStatus enables only those that fit. The win is credited to the
 * terminal at the pick; currentWin_ holds it back from the shown balance until it is taken. Timer
 * ticks refresh the tickets throughout.
 */
#include "bonus/cards_bonus.h"

#include <utility>

#include "bonus/bonus_widgets.h"
#include "bonus/cards_bonus_layout.h"
#include "shell/count_up.h"
#include "sound/sound_manager.h"
#include "terminal/sync_timer.h"

namespace sarvento {
namespace {

constexpr Input back{0};
// 7 and 8 also pick cards 15 and 11, so an input means something only together with the status.
constexpr Input take{7};
constexpr Input gamble{8};

// In TicketKind order, since onInput takes the position as the kind.
constexpr std::array<Input, kindCount> ticketInputs{Input{3}, Input{4}, Input{5}, Input{6}};

/// The input that a tap on each card sends.
constexpr std::array<int, CardsBonus::cardCount> cardsButtonsIndexes{3, 13, 11, 1, 4, 14, 19, 9,
                                                                     5, 15, 18, 8, 6, 16, 17, 7};
/// The card that each input picks, or -1.
constexpr auto buttonsCardsIndexes = [] {
    // Card 2 sends 11, so cards[11] becomes 2; 0, 2, 10 and 12 pick nothing and stay -1.
    std::array<int, inputCount> cards{};
    cards.fill(-1);
    for (int card = 0; card < CardsBonus::cardCount; ++card) cards[cardsButtonsIndexes[card]] = card;
    return cards;
}();

constexpr Millis dealInterval = 125ms;
constexpr Millis showOtherCardsTimeout = 500ms;
constexpr Millis showWinTimeout = 2000ms;
constexpr Millis hideMessageTimeout = 500ms;

InputMask maskOf(CardsBonus::Status status) {
    InputMask mask{back};
    switch (status) {
        case CardsBonus::Status::ChooseTicket:
            for (const Input input : ticketInputs) mask = mask | InputMask{input};
            return mask;
        case CardsBonus::Status::PickCard:
            for (const int input : cardsButtonsIndexes) mask = mask | InputMask{Input{input}};
            return mask;
        case CardsBonus::Status::WinMessage:
            // Without back, the page cannot be left until the win is taken or gambled.
            return {take, gamble};
        default:
            return {};
    }
}

}  // namespace

CardsBonus::CardsBonus(GameClient& holder)
    : Clip("CardsBonus"),
      holder_(holder),
      terminal_(holder.terminal()),
      game_(terminal_.cardsBonusProperties),
      message_(clip("message_mc")) {
    holder.updateCardsBonus = [this] { updateBonus(); };
    holder.showCredits = [this] { showCredits(); };
    SyncTimer::sharedInstance().onTick = [this] { onTick(); };
    showCredits();
    onTick();

    const Clip& multipliers = clip("multipliers_mc");
    multipliers.field("bronze_txt").setNumber(Common::cardsBonusMultiplier[Common::bronzeCardStatus]);
    multipliers.field("silver_txt").setNumber(Common::cardsBonusMultiplier[Common::silverCardStatus]);
    multipliers.field("gold_txt").setNumber(Common::cardsBonusMultiplier[Common::goldCardStatus]);
    // Doubles as the set-up of a new page: it starts in ChooseTicket with an empty table.
    hideWinMessage();
    wireButtons();
}

void CardsBonus::wireButtons() {
    holder_.inputInterface().listenExclusively([this](Input input) { onInput(input); });
    // The cards send the same inputs, so a button speaks only in its own state.
    const auto sendIn = [this](Status status, Input input) {
        return [=, this] {
            if (gameStatus_ == status) holder_.inputInterface().ctrlInput(input);
        };
    };
    for (TicketKind kind = 0; kind < kindCount; ++kind) {
        clip(std::string(ticketNames[kind]) + "_btn_mc").onTap = sendIn(Status::ChooseTicket, ticketInputs[kind]);
    }
    message_.onTap = doNothing;  // Nothing beneath the message takes a tap.
    message_.clip("close_mc").onTap = sendIn(Status::WinMessage, take);
    message_.clip("double_mc").onTap = sendIn(Status::WinMessage, gamble);
    // Also while the cards wait: nothing is spent yet, and the chosen ticket may have lapsed.
    clip("back_btn_mc").onTap = holder_.inputInterface().sender(back);
}

// Input mask, back key and prompt follow the status here; the prompt reads gameStatus_, so it
// comes last.
void CardsBonus::setGameStatus(Status status) {
    holder_.inputInterface().setCtrlBtnsEnabled(maskOf(status));
    gameStatus_ = status;
    showUsable(clip("back_btn_mc"), maskOf(status).contains(back));
    showPrompt();
}

// The mask is a precondition: the lookups below have no answer for an input outside it, such as 2,
// whose card is -1.
void CardsBonus::onInput(Input input) {
    if (input == back) return holder_.initGameSelector();
    if (gameStatus_ == Status::ChooseTicket) {
        return initTicket(static_cast<TicketKind>(std::ranges::find(ticketInputs, input) - ticketInputs.begin()));
    }
    if (gameStatus_ == Status::PickCard) return selectCard(buttonsCardsIndexes[static_cast<int>(input)]);
    if (input == gamble) return holder_.initGambleBonus(currentWin_, GambleOrigin::CardsBonusPage);
    closeWinMessage();
}

void CardsBonus::showCredits() {
    // selectCard has already credited the win: with 160 credits and a win of 60, the page shows
    // 100.
    const Tenths shown = terminal_.credits() - currentWin_ * Terminal::denomination;
    const Tenths fraction = shown % Terminal::denomination;
    field("balance_txt")
        .setText(std::to_string(shown / Terminal::denomination) + (fraction > 0 ? "." + std::to_string(fraction) : ""));
}

void CardsBonus::showPrompt() {
    field("prompt_txt").setText(prompt());
}

const char* CardsBonus::prompt() const {
    switch (gameStatus_) {
        case Status::ChooseTicket:
            for (TicketKind kind = 0; kind < kindCount; ++kind) {
                if (hasTicket(kind)) return "TAP A TICKET TO PLAY";
            }
            return "NO TICKET YET - COME BACK LATER";
        case Status::PickCard:
            return hasTicket(currentTicketIndex_) ? "PICK ONE CARD" : "TICKET NOT VALID NOW - PRESS BACK";
        case Status::WinMessage:
            return "TAKE YOUR WIN OR DOUBLE IT";
        default:
            // Busy covers the deal, the turn and the taking of the win; the message is open only
            // in the last.
            return message_.visible ? "THE WIN IS YOURS" : "GOOD LUCK!";
    }
}

// Tickets

void CardsBonus::onTick() {
    setFreeTicketTime(game_.tickFreeTicketClock(SyncTimer::sharedInstance().time()));
}

/// Redraws even when the value stands: a VIP status may have come or gone meanwhile.
void CardsBonus::setFreeTicketTime(std::int64_t seconds) {
    freeTicketTime_ = seconds;
    updateBonus();
}

/// No tick comes while no time is known, so the countdown of the last one would stand as if the clock still ran.
std::int64_t CardsBonus::freeTicketTime() const {
    return SyncTimer::sharedInstance().time() > 0 ? freeTicketTime_ : CardsBonusProperties::noClock;
}

void CardsBonus::updateBonus() {
    const int status = terminal_.currentStatus();
    const std::int64_t seconds = freeTicketTime();
    // With silver status, 90 seconds to wait and no stored tickets, silver counts down, bronze and
    // gold show NoTicket, and the free one shows ReplacedByTier.
    const auto frameOf = [&](TicketKind kind) {
        if (hasTicket(kind)) return Playable;
        if (kind != Common::noVIPStatus) return kind == status ? TierCountdown : NoTicket;
        if (status != Common::noVIPStatus) return ReplacedByTier;
        return seconds < 0 ? NoTimeKnown : FreeCountdown;
    };
    for (TicketKind kind = 0; kind < kindCount; ++kind) {
        Clip& label = clip(std::string(ticketNames[kind]) + "_lbl_mc");
        const LabelFrame frame = frameOf(kind);
        // This runs at each tick, so a label moves only when its frame changes.
        if (label.currentFrame() != frame) label.gotoAndStop(frame);
        if (frame == FreeCountdown || frame == TierCountdown) {
            label.field("time_txt").setText(Common::secToString(seconds));
        }
    }
    showPrompt();
}

std::int64_t* CardsBonus::storedTickets(TicketKind kind) const {
    // The first kind has no stored tickets and gives null, which callers must rule out before they
    // use it.
    const std::array<std::int64_t*, 4> counts{nullptr, &game_.bronzeTicketsCount, &game_.silverTicketsCount,
                                              &game_.goldTicketsCount};
    return counts[kind];
}

bool CardsBonus::hasFreeTicket(TicketKind kind) const {
    // Exactly 0 means ready, so noClock, which stands for an unknown time, must differ from 0.
    return freeTicketTime() == 0 && kind == terminal_.currentStatus();
}

bool CardsBonus::hasTicket(TicketKind kind) const {
    const std::int64_t* stored = storedTickets(kind);
    return hasFreeTicket(kind) || (stored != nullptr && *stored > 0);
}

// Needs hasTicket to be true, else the pointer may be null or the count fall below 0. The free
// ticket goes first: with it ready and 2 silver in store, 2 remain and the wait starts anew.
void CardsBonus::spendTicket() {
    if (hasFreeTicket(currentTicketIndex_)) {
        game_.setLastFreeTicketTime(SyncTimer::sharedInstance().time());
        // Now rather than at the next tick: until then the spent ticket would still show as ready.
        setFreeTicketTime(Common::bonusInterval());
    } else {
        --*storedTickets(currentTicketIndex_);
        updateBonus();
    }
}

void CardsBonus::showTable(TicketKind kind) {
    clip("cards_background_mc").gotoAndStop(kind + 1);
    clip("multipliers_mc").clip("background_mc").gotoAndStop(kind + 1);
}

// The round

void CardsBonus::initTicket(TicketKind kind) {
    if (!hasTicket(kind)) return;
    setGameStatus(Status::Busy);
    holder_.inputInterface().setCtrlBlocking("ShowCards", true);
    currentTicketIndex_ = kind;
    showTable(kind);
    clip("round_mc").gotoAndStop(invitationFrame + 1 + kind);
    // Each card's prize is settled before the deal; the pick only uncovers it.
    currentCardsWins_ = Common::shuffleIndexes(cardCount);
    holder_.intervalsHolder().addInterval("ShowCard", dealInterval, [this] { showCard(); });
}

void CardsBonus::showCard() {
    // The cards on the table are the counter, so cards_ must be empty when a deal starts. Indexes
    // 0 to 15 add a card, and the call that finds 16 ends the deal.
    const auto index = static_cast<int>(cards_.size());
    if (index == cardCount) {
        holder_.intervalsHolder().removeInterval("ShowCard");
        setGameStatus(Status::PickCard);
        holder_.inputInterface().setCtrlBlocking("ShowCards", false);
        return;
    }
    playSound("ChangeCard");
    const auto [row, column] = std::div(index, cardsPerRow);
    Clip& card =
        clip("cards_layer_mc").addInstance("CardsBonusCard", {cardPitch.width * column, cardPitch.height * row});
    card.onTap = holder_.inputInterface().sender(Input{cardsButtonsIndexes[index]});
    cards_.push_back(&card);
}

void CardsBonus::selectCard(int card) {
    // The ticket may have lapsed since the deal; the status stays PickCard, so back still works.
    if (!hasTicket(currentTicketIndex_)) return;
    // Busy must come before spendTicket, whose redraw of the prompt would else call a last ticket,
    // just spent, not valid.
    setGameStatus(Status::Busy);
    holder_.inputInterface().setCtrlBlocking("SelectCard", true);
    selectedCardIndex_ = card;
    spendTicket();
    // Set before the credits grow, so a balance drawn after that leaves the win out. A card worth
    // 20 at a multiplier of 3 wins 60.
    currentWin_ = Credits{cardsWins[currentCardsWins_[card]]} * Common::cardsBonusMultiplier[currentTicketIndex_];
    terminal_.setCredits(terminal_.credits() + currentWin_ * Terminal::denomination);

    cards_[card]->clip("picked_mc").visible = true;
    turnCard(card, [this] {
        playSound("Win1");
        // Both timers start when the card has turned, so the win shows 1500 ms after the other
        // cards begin to turn.
        holder_.intervalsHolder().addTimeout("ShowOtherCards", showOtherCardsTimeout, [this] { showOtherCards(); });
        holder_.intervalsHolder().addTimeout("ShowWin", showWinTimeout, [this] { showWin(); });
    });
}

void CardsBonus::turnCard(int card, Callback whenTurned) {
    Clip& turning = *cards_[card];
    turning.setOnEnterFrame([&turning, value = currentCardsWins_[card], whenTurned = std::move(whenTurned)] {
        // The face is set only on frames from firstFaceUpFrame, and again on each of them; value 0
        // is frame 1.
        if (turning.currentFrame() >= firstFaceUpFrame) {
            turning.clip("card_mc").clip("multiplier_mc").gotoAndStop(value + 1);
        }
        if (turning.currentFrame() < turning.totalFrames()) return;
        turning.stop();
        turning.setOnEnterFrame({});
        whenTurned();
    });
    turning.gotoAndPlay(cardTurnFrame);
}

void CardsBonus::showOtherCards() {
    for (int card = 0; card < cardCount; ++card) {
        if (card != selectedCardIndex_) turnCard(card, doNothing);
    }
}

void CardsBonus::showWin() {
    std::string text = std::to_string(currentWin_);
    if (currentTicketIndex_ != Common::noVIPStatus) {
        const int multiplier = Common::cardsBonusMultiplier[currentTicketIndex_];
        // The division is exact, as the multiplier is a factor of the win: 60 at 3 reads "20 x 3 =
        // 60".
        text = std::to_string(currentWin_ / multiplier) + " x " + std::to_string(multiplier) + " = " + text;
    }
    message_.visible = true;
    message_.gotoAndPlay("open");
    message_.field("win_txt").setText(text);
    setGameStatus(Status::WinMessage);
    playSound("Win1");
    holder_.inputInterface().setCtrlBlocking("SelectCard", false);
}

void CardsBonus::closeWinMessage() {
    setGameStatus(Status::Busy);
    // From here showCredits would give the full balance, so win keeps the amount for the count.
    // With 160 credits and a win of 60, the balance runs from 100 to 160 as the message runs from
    // 60 to 0.
    const Credits win = std::exchange(currentWin_, 0);
    const auto show = [this, win](Credits collected) {
        field("balance_txt").setNumber(terminal_.wholeCredits() - win + collected);
        message_.field("win_txt").setNumber(win - collected);
    };
    const auto end = [this] {
        holder_.showCredits = [this] { showCredits(); };
        showCredits();
        message_.field("win_txt").setNumber(0);
        holder_.intervalsHolder().addTimeout("CardsBonusHideWinMessage", hideMessageTimeout,
                                             [this] { hideWinMessage(); });
    };
    startCountUp(holder_, {"CardsBonusTakeWin", win, show, end});
}

void CardsBonus::hideWinMessage() {
    setGameStatus(Status::ChooseTicket);
    message_.visible = false;
    message_.gotoAndStop(1);
    showTable(Common::noVIPStatus);
    clip("round_mc").gotoAndStop(invitationFrame);
    // cards_ points at these children, so both are emptied together; its size also starts the next
    // deal from 0.
    clip("cards_layer_mc").removeChildren();
    cards_.clear();
}

}  // namespace sarvento
