// The page at rest: its states, inputs, displays, bets, info pages and autoplay.

#include "slots/engine/page/slot_game.h"

#include "sound/sound_manager.h"
#include "terminal/number_text.h"

namespace sarvento {
namespace {

constexpr Input holdForAutoPlay = held(Input::Start);
/// Accepted, and does nothing: the terminal has one denomination.
constexpr Input denomination = held(Input::Bet);
constexpr InputMask lineInputs{Input::Lines1, Input::Lines3, Input::Lines5, Input::Lines7, Input::Lines9};
// The line buttons are left out because enabledInputs adds them only where config.choosesLines is
// set.
constexpr InputMask idleInputs{Input::Menu,   Input::Info,     Input::Start, Input::Bet,
                               Input::MaxBet, holdForAutoPlay, denomination};

constexpr Millis autoPlayDelay = 1000ms;

constexpr int linesChosenBy(Input input) {
    // Relies on the line inputs being consecutive: Lines5 is two after Lines1, and 1 + 2 * 2 gives
    // 5.
    return 1 + 2 * (static_cast<int>(input) - static_cast<int>(Input::Lines1));
}

}  // namespace

// The bases are built before round_ takes ownership, so they can still read round. The parts and
// panels come after, as they are made from the finished SlotPart.
SlotGame::SlotGame(GameClient& holder, std::unique_ptr<SlotRound> round, SlotParts (*partsOf)(const SlotPart&))
    : Clip(round->config().title + "Game"),
      SlotPart(holder, *this, *round),
      round_(std::move(round)),
      parts_(partsOf(*this)),
      gamblePanel_(*this),
      infoPages_(*this) {
    SoundManager::removeAllSounds();
    round_->chooseEntryBet();
    parts_.reels->initSlots();
    dashboard.initBetLines(false);
    if (game.paid() > 0) dashboard.showWinnerPaid(game.paid());
    showIdleMessage();
    installDisplays();
    clip("denomination_btn").onTap = holder.inputInterface().sender(denomination);
    holder.inputInterface().listenExclusively([this](Input input) { onInput(input); });
    // Until this call the status is Busy. The buttons are enabled last, when the listener and the
    // displays are in place.
    setGameStatus(GameStatus::Idle);
}

// States and inputs

void SlotGame::setGameStatus(GameStatus status) {
    gameStatus_ = status;
    // During autoplay the buttons stay as beginAutoPlay set them, with START alone; endAutoPlay
    // applies the status again.
    if (!autoPlay_) holder.inputInterface().setCtrlBtnsEnabled(enabledInputs());
}

// onInput relies on these sets: at WinPending it takes whatever is not START for the gamble, and
// in the gamble whatever is neither START nor red for black.
InputMask SlotGame::enabledInputs() const {
    switch (gameStatus_) {
        case GameStatus::Idle:
            return config.choosesLines ? idleInputs | lineInputs : idleInputs;
        case GameStatus::WinPending:
            return {Input::Start, Input::Bet};
        case GameStatus::FreeGamesPrompt:
            return InputMask::all();
        case GameStatus::Gamble:
            return {GamblePanel::red, GamblePanel::black, Input::Start};
        case GameStatus::InfoPage:
            return {Input::Info};
        default:
            return {};
    }
}

void SlotGame::onInput(Input input) {
    // The press that ends autoplay does nothing else, and a spin under way runs on.
    if (autoPlay_) return endAutoPlay();  // Only the start button is enabled.
    switch (gameStatus_) {
        case GameStatus::Idle:
            return onIdleInput(input);
        case GameStatus::WinPending:
            return input == Input::Start ? takeWin() : showGamble();
        case GameStatus::FreeGamesPrompt:
            return startBonus();
        case GameStatus::Gamble:
            if (input == Input::Start) return takeGambleWin();
            return selectCard(input == GamblePanel::red ? CardColour::Red : CardColour::Black);
        case GameStatus::InfoPage:
            return initNextInfoPage();
        case GameStatus::Busy:
            return;
    }
}

void SlotGame::onIdleInput(Input input) {
    if (input == Input::Menu) return holder.initGameSelector();
    if (input == Input::Info) return initInfoPage();
    if (input == Input::Start) return startScrolling();
    if (input == holdForAutoPlay) return startAutoPlay();
    if (input == Input::Bet || input == Input::MaxBet) {
        input == Input::Bet ? round.setNextBet() : round.setMaxBet();
        showNewBet();
    }
    // The denomination input also gets this far, and is no line input.
    if (lineInputs.contains(input) && round.setLines(linesChosenBy(input))) showNewBet();
}

// Displays

void SlotGame::installDisplays() {
    // The holder keeps these callbacks, so the page's display can be replaced for a time; takeWin
    // puts showCredits back after its count.
    holder.showCredits = [this] { showCredits(); };
    holder.showCurrency = [this] { clip("currency_mc").gotoAndStop(Terminal::currencyId); };
    holder.showDenomination = [this] {
        field("denomination_txt").setText(writeReal(Terminal::denomination / 10.0));
        // Goes through the holder's callback, so that whichever credit display is installed at the
        // time is used.
        holder.showCredits();
    };
    holder.showCurrency();
    holder.showDenomination();
}

void SlotGame::showCredits() {
    field("credits_txt").setNumber(holder.terminal().wholeCredits());
    // Only the no-credits message is replaced, so arriving credits do not wipe out a prompt.
    if (holder.terminal().credits() > 0 && dashboard.shows(MessageFrame::NoCredits)) {
        dashboard.showMessage(MessageFrame::Idle);
    }
}

void SlotGame::showIdleMessage() {
    // Lack of credits takes precedence over the message after a gamble.
    if (holder.terminal().credits() == 0) return dashboard.showMessage(MessageFrame::NoCredits);
    dashboard.showMessage(game.gamble > 0 ? MessageFrame::AfterGamble : MessageFrame::Idle);
}

void SlotGame::showNewBet() {
    SoundManager::removeAllSounds();
    playSound("Bet");
    dashboard.initBetLines(true);
}

// Info pages

void SlotGame::initInfoPage() {
    // Serves the first page and the later ones. The status is Busy during the slide, so a press
    // cannot start another slide or close the layer under it.
    setGameStatus(GameStatus::Busy);
    holder.inputInterface().setCtrlBlocking("showPayTable", true);
    infoPages_.showNext([this] {
        setGameStatus(GameStatus::InfoPage);
        holder.inputInterface().setCtrlBlocking("showPayTable", false);
    });
}

void SlotGame::initNextInfoPage() {
    if (infoPages_.hasNext()) return initInfoPage();
    infoPages_.close();
    setGameStatus(GameStatus::Idle);
}

// Autoplay

void SlotGame::startAutoPlay() {
    if (!round.isAffordable()) return;
    setGameStatus(GameStatus::Busy);
    clip("auto_mc").visible = true;
    playSound("AutoStart");
    // During this delay autoPlay_ is still false and the status is Busy, so presses are ignored.
    addTimeout("BeginAutoPlay", autoPlayDelay, [this] {
        // Must precede startScrolling, whose change to Busy would otherwise switch off START.
        beginAutoPlay();
        startScrolling();
    });
}

void SlotGame::beginAutoPlay() {
    autoPlay_ = true;
    holder.inputInterface().stopCtrlBlocking = true;  // The press that ends it must get through at any moment.
    holder.inputInterface().setCtrlBtnsEnabled({Input::Start});
    showAutoPlayLamp(AutoPlayLamp::Running);
}

void SlotGame::endAutoPlay() {
    autoPlay_ = false;
    holder.inputInterface().stopCtrlBlocking = false;
    playSound("AutoStop");
    clip("auto_mc").visible = false;
    // With autoPlay_ now false, this enables the buttons of the current status: none in the middle
    // of a spin.
    setGameStatus(gameStatus_);
}

void SlotGame::showAutoPlayLamp(AutoPlayLamp lamp) {
    clip("auto_mc").gotoAndStop(static_cast<int>(lamp));
}

}  // namespace sarvento
