/*
 * Drives the two bonus pages by taps on the stage and by waits on the virtual clock. A page has to
 * be open before its helpers are used: the waits cast the current page to the bonus type, and the
 * cast throws when another page is there.
 */
#include "play/bonus_play.h"

namespace sarvento {

void openCardsBonus(VirtualGame& game) {
    game.wait(1s);
    game.tapAt({110, 170});
}

void openAllIn(VirtualGame& game) {
    game.wait(1s);
    game.tapAt({320, 170});
}

void tapChild(VirtualGame& game, std::string_view name) {
    game.tap(game.page().clip(name));
}

Clip& dealtCard(const VirtualGame& game, int index) {
    return game.page().clip("cards_layer_mc").clipAt(index);
}

Millis waitFor(VirtualGame& game, CardsBonus::Status status) {
    return game.waitUntil([&] { return game.pageAs<CardsBonus>().gameStatus() == status; });
}

Millis waitFor(VirtualGame& game, GambleBonus::Status status) {
    return game.waitUntil([&] { return game.pageAs<GambleBonus>().gameStatus() == status; });
}

void pickCard(VirtualGame& game, const std::string& ticket, int index) {
    tapChild(game, ticket + "_btn_mc");
    waitFor(game, CardsBonus::Status::PickCard);
    game.tap(dealtCard(game, index));
}

void guess(VirtualGame& game, const std::string& key, int roll) {
    // Goes ahead of anything already scripted, and must be there before the tap. The half puts the
    // draw in the middle of its percent, clear of the borders between chances: roll 47 becomes
    // 0.475.
    game.device.random.script.push_front((roll + 0.5) / 100);
    tapChild(game, key + "_btn");
}

}  // namespace sarvento
