/*
 * Runs a gamble on the colour or suit of a card, where a right colour doubles the stake and a
 * right suit quadruples it. `win_` is the stake throughout and is already part of the terminal's
 * credits, so the balance on show is the credits less `win_`. A round goes from showGamble() to
 * select(), which settles and books the outcome at once and then shows it; a timeout leads on to
 * the next round, or closes the page when nothing is left. Collecting moves no credits and only
 * counts the stake back into the displayed balance.
 */
#include "bonus/gamble_bonus.h"

#include "bonus/bonus_widgets.h"
#include "movie/playing_cards.h"
#include "shell/count_up.h"
#include "sound/sound_manager.h"

namespace sarvento {
namespace {

// Ties a guess to its input, button and marker. Wiring, input mask, markers and lookup all loop
// over `choices`, so a new guess needs just a new row there.
struct Choice {
    GambleBonus::Guess guess;
    Input input;
    const char* button;
    const char* marker;
};
constexpr std::array<Choice, 6> choices{{{CardColour::Red, Input{2}, "red_btn", "select_red_mc"},
                                         {CardColour::Black, Input{6}, "black_btn", "select_black_mc"},
                                         {Card::Diamonds, Input{0}, "diamonds_btn", "select_diamonds_mc"},
                                         {Card::Hearts, Input{1}, "hearts_btn", "select_hearts_mc"},
                                         {Card::Clubs, Input{9}, "clubs_btn", "select_clubs_mc"},
                                         {Card::Spades, Input{8}, "spades_btn", "select_spades_mc"}}};
constexpr Input collect{7};

// Chances in percent. Those of an all-in fall with every step won since the last loss.
constexpr std::array<double, 4> doubleVIPPercentage{70, 60, 50, 40};
// Each is the square of the double chance at the same place, such as 0.7 * 0.7 = 0.49, so a suit
// is as likely as two colours in a row at that chance.
constexpr std::array<double, 4> quadrupleVIPPercentage{49, 36, 25, 16};
constexpr double firstAllInPercentage = 100;
constexpr double smallStakeDoublePercentage = 65;
constexpr double smallStakeQuadruplePercentage = 31;
constexpr Tenths largestSmallStake = 10'000;

constexpr int celebrationFrame = 2;

constexpr Millis waitContinueGambleTimeout = 1000ms;
constexpr Millis waitCloseGambleTimeout = 1000ms;

bool isSuit(const GambleBonus::Guess& guess) {
    return std::holds_alternative<Card>(guess);
}

// Works backwards from the outcome: `won` is settled first, and the card is then chosen to agree
// with it.
Card drawCard(const GambleBonus::Guess& guess, bool won) {
    if (!isSuit(guess)) return drawCardFor(std::get<CardColour>(guess), won);
    const Card suit = std::get<Card>(guess);
    if (won) return suit;
    const int drawn = Common::randRange(0, 2);
    // A draw that hits the guessed suit moves on by one, so a lost guess never turns up its own
    // suit.
    return Card{Card{drawn} == suit ? drawn + 1 : drawn};
}

}  // namespace

GambleBonus::GambleBonus(GameClient& holder, Credits win, GambleOrigin fromPage)
    : Clip("GambleBonus"),
      holder_(holder),
      terminal_(holder.terminal()),
      game_(terminal_.gambleBonusProperties),
      win_(win),
      fromPage_(fromPage) {
    holder.showCredits = [this] { showCredits(); };
    showCredits();

    InputInterface& inputs = holder.inputInterface();
    inputs.listenExclusively([this](Input input) { onInput(input); });
    // Taps are sent as inputs, so they take the same path through onInput() as any other input and
    // obey the same mask.
    for (const Choice& choice : choices) clip(choice.button).onTap = inputs.sender(choice.input);
    clip("collect_btn").onTap = inputs.sender(collect);

    fromPage == mainPage ? showAllIn() : showGamble();
}

// Guessing and collecting are enabled in `Choose` alone; any other status clears the whole mask,
// which keeps input out while amounts are counting or a result is on show.
void GambleBonus::setGameStatus(Status status, const char* prompt) {
    InputMask mask{collect};
    for (const Choice& choice : choices) mask = mask | InputMask{choice.input};
    holder_.inputInterface().setCtrlBtnsEnabled(status == Status::Choose ? mask : InputMask{});
    gameStatus_ = status;
    showUsable(clip("collect_btn"), status == Status::Choose);
    field("prompt_txt").setText(prompt);
}

void GambleBonus::onInput(Input input) {
    if (input == collect) return takeGambleWin();
    // The search result is used unchecked, so the input must be in `choices`. The mask in
    // setGameStatus() admits just those and `collect`, which is handled above.
    select(std::ranges::find(choices, input, &Choice::input)->guess);
}

// Displays

void GambleBonus::showCredits() {
    field("balance_txt").setNumber(terminal_.wholeCredits() - win_);
}

void GambleBonus::showAmounts(Credits stake) {
    field("gamble_amount_txt").setNumber(stake);
    field("double_win_txt").setNumber(2 * stake);
    field("quadruple_win_txt").setNumber(4 * stake);
}

void GambleBonus::showGambleIcons() {
    showCardHistory(*this, game_.gambleIcons);
}

void GambleBonus::showFaceDown() {
    clip("card_mc").gotoAndStop(cardBackFrame);
    for (const Choice& choice : choices) clip(choice.marker).visible = false;
    showGambleIcons();
}

// The gamble

void GambleBonus::showAllIn() {
    setGameStatus(Status::Busy, "ALL IN! YOUR BALANCE IS THE STAKE");
    showFaceDown();
    // The count starts from the whole balance, which the page has shown without the stake so far.
    field("balance_txt").setNumber(terminal_.wholeCredits());
    // With credits of 500 and a stake of 500, the balance runs from 500 down to 0 while the stake
    // climbs from 0 to 500.
    const auto show = [this](Credits collected) {
        field("balance_txt").setNumber(terminal_.wholeCredits() - collected);
        showAmounts(collected);
    };
    const auto end = [this] {
        holder_.showCredits = [this] { showCredits(); };
        showCredits();
        showGamble();
    };
    startCountUp(holder_, {"GambleBonusShowAllIn", win_, show, end});
}

void GambleBonus::showGamble() {
    // Stops what still plays from the previous round before the drumroll loop starts again.
    SoundManager::removeAllSounds();
    showFaceDown();
    showAmounts(win_);
    loopSound("Drumroll");
    setGameStatus(Status::Choose, "GUESS THE COLOUR OR THE SUIT - OR COLLECT");
}

void GambleBonus::select(const Guess& guess) {
    // Holds off a second guess until continueGambleResult() lifts the block under the same name,
    // so the two names must match.
    holder_.inputInterface().setCtrlBlocking("GambleBonusSelectCard", true);
    SoundManager::removeAllSounds();
    for (const Choice& choice : choices) clip(choice.marker).visible = choice.guess == guess;

    // The gain comes on top of the stake: 100 on a suit gains 300 and makes 400, the figure
    // showAmounts() promised.
    const Credits gain = isSuit(guess) ? 3 * win_ : win_;
    // The draw from 0 to 99 is compared with a percentage, so 70 wins on 0 to 69. Even a chance of
    // 100 loses if the budget cannot cover the gain. This has to precede book(), which changes
    // both the counter and the stake that chanceOf() reads.
    const bool won = Common::randRange(0, 99) < chanceOf(guess) && win_ > 0 && terminal_.budgetCovers(gain);
    const Card card = drawCard(guess, won);
    book(won, gain);
    game_.gambleIcons.push(card);
    showResult(card, won);
    holder_.intervalsHolder().addTimeout("GableBonusContinueGamble", waitContinueGambleTimeout,
                                         [this] { continueGambleResult(); });
}

double GambleBonus::chanceOf(const Guess& guess) const {
    const bool suit = isSuit(guess);
    if (fromPage_ == mainPage) {
        if (!suit && terminal_.allinCounter < 0) return firstAllInPercentage;
        const auto& chances = suit ? quadrupleVIPPercentage : doubleVIPPercentage;
        // A counter of 2 gives 50 for a colour and 25 for a suit. From 3 on the last entry holds,
        // and a suit guessed at a negative counter uses the first.
        return chances[std::clamp<std::int64_t>(terminal_.allinCounter, 0, std::ssize(chances) - 1)];
    }
    // Dividing by the payout factor makes the average return equal `percentage` for colour and
    // suit alike, before the budget has its say.
    if (win_ * Terminal::denomination > largestSmallStake) return Terminal::percentage / (suit ? 4 : 2);
    return suit ? smallStakeQuadruplePercentage : smallStakeDoublePercentage;
}

void GambleBonus::book(bool won, Credits gain) {
    if (fromPage_ == mainPage) terminal_.allinCounter = won ? terminal_.allinCounter + 1 : 0;
    // A loss must be taken from the credits before the next line sets `win_` to 0. That line also
    // reads the credits after the payment, so a stake never exceeds what the terminal holds.
    won ? terminal_.payWin(gain) : terminal_.takeStake(win_);
    win_ = won ? std::min(win_ + gain, terminal_.wholeCredits()) : 0;  // The balance has a ceiling.
}

void GambleBonus::showResult(Card card, bool won) {
    setGameStatus(Status::Busy, won ? "YOU WIN!" : "NO LUCK THIS TIME");
    clip("card_mc").gotoAndStop(cardFaceFrame(card));
    showCredits();
    showAmounts(win_);
    showGambleIcons();
    if (!won) return;
    clip("celebration_mc").resetTo(celebrationFrame);
    playSound("GambleWin1");
}

void GambleBonus::continueGambleResult() {
    holder_.inputInterface().setCtrlBlocking("GambleBonusSelectCard", false);
    win_ == 0 ? closeGamble() : showGamble();
}

void GambleBonus::takeGambleWin() {
    setGameStatus(Status::Busy, "THE STAKE IS YOURS");
    const auto show = [this](Credits collected) {
        // With credits of 500 and a stake of 100, the balance climbs from 400 to 500 as the stake
        // falls to 0.
        field("balance_txt").setNumber(terminal_.wholeCredits() - win_ + collected);
        field("gamble_amount_txt").setNumber(win_ - collected);
    };
    const auto end = [this] {
        // Cleared only once the count is over, since `show` reads it at every step; showCredits()
        // then gives the full balance.
        win_ = 0;
        showCredits();
        field("gamble_amount_txt").setNumber(0);
        holder_.intervalsHolder().addTimeout("GableBonusClose", waitCloseGambleTimeout, [this] { closeGamble(); });
    };
    startCountUp(holder_, {"GambleBonusTakeWin", win_, show, end});
}

void GambleBonus::closeGamble() {
    fromPage_ == cardsBonusPage ? holder_.initCardsBonus() : holder_.initGameSelector();
}

}  // namespace sarvento
