/*
 * Slides a red-or-black panel in over the reels, then offers a face-down card and shows the drawn
 * one, step by step, until it is closed. The panel is the layer's first child, so it must be
 * opened before a step is offered or shown. Amounts come from the game record, which the caller
 * updates before it shows a step.
 */
#include "slots/engine/page/gamble_panel.h"

#include "movie/playing_cards.h"
#include "sound/sound_manager.h"

namespace sarvento {
namespace {

constexpr int gambleAnnimationTotalFrames = 12;

}  // namespace

void GamblePanel::open(Callback whenInPlace) {
    Clip& panel = layer_.addInstance(titled("Gamble"));
    panel.clip("card_mc").visible = false;
    panel.clip("red_btn").onTap = holder.inputInterface().sender(red);
    panel.clip("black_btn").onTap = holder.inputInterface().sender(black);
    markGuess(std::nullopt);
    showStake();
    SoundManager::removeAllSounds();
    playSound("ShowGamble");
    // The layer moves, not the panel, from one panel width to 0.
    const auto place = [this](double distance) { layer_.x = distance; };
    slide("ShowGambleAnimation", gambleAnnimationTotalFrames, panel.width(), place, std::move(whenInPlace));
}

void GamblePanel::offerStep() {
    markGuess(std::nullopt);
    Clip& card = gambleMc().clip("card_mc");
    card.visible = true;
    card.gotoAndStop(cardBackFrame);
    card.clipAt(0).play();
    SoundManager::removeAllSounds();
    loopSound("ChangeCard");
}

void GamblePanel::showStep(CardColour guess, Card card) {
    markGuess(guess);
    gambleMc().clip("card_mc").gotoAndStop(cardFaceFrame(card));
    showStake();
}

void GamblePanel::close() {
    layer_.removeChildren();
}

void GamblePanel::showStake() {
    gambleMc().field("gamble_amount_txt").setNumber(game.paid());
    // With 40 paid, the panel shows a stake of 40 and a possible win of 80.
    gambleMc().field("gamble_win_txt").setNumber(2 * game.paid());
    showCardHistory(gambleMc(), game.gambleIcons);
}

void GamblePanel::markGuess(std::optional<CardColour> guess) {
    // An empty guess equals neither colour, so both marks are hidden.
    gambleMc().clip("select_red_mc").visible = guess == CardColour::Red;
    gambleMc().clip("select_black_mc").visible = guess == CardColour::Black;
}

}  // namespace sarvento
