/*
 * Plays the app like a restless player, by chance and in virtual time. Each act looks at the page
 * on show, does one thing there and lets some time pass. Now and then the surroundings change
 * instead: a notification, a bad reply from the network, a jump of the clock. A walk home leads
 * from any page it knows back to the lobby, and fails if that takes too long.
 */
#include "soak/monkey.h"

#include <stdexcept>

#include "bonus/cards_bonus.h"
#include "bonus/gamble_bonus.h"
#include "lobby/game_selector_mc.h"
#include "play/finger.h"
#include "runtime/display/stage.h"

namespace sarvento {

void Monkey::act() {
    const auto* slotGame = dynamic_cast<const SlotGame*>(&page());
    // The chances are drawn one after another, so the later ones are shares of what is left. On a
    // slot page 0.98 * 0.9, or 88 % of the acts, play the game.
    if (chance(0.02)) {
        disturb();
    } else if (slotGame != nullptr && chance(0.9)) {
        playSlotGame(*slotGame);
    } else if (dynamic_cast<const GameSelectorMc*>(&page()) != nullptr && chance(0.4)) {
        tapClip(page().clip("button_right_mc"));
    } else {
        tapAnywhereIn(chance(0.8) ? host_.clip("screen_mc") : host_);
    }
    device_.loop.advance(Millis(below(chance(0.3) ? 200 : 3000)));
}

void Monkey::disturb() {
    if (chance(0.3)) return device_.runtime.activate();
    if (chance(0.4)) {
        const int chips = 1000 * below(3);
        // Must come before the delivery, since the auditor checks the balance after the event and
        // would take an unannounced bonus for an error.
        auditor_.expectBonus(chips);
        return device_.notifications.deliver({.extra = {chips}});
    }
    const std::array<HttpReply, 5> bad{
        {{.error = "unreachable"}, {.body = "<html>"}, {.body = "0"}, {.body = "-7"}, {.body = "99999999999999999"}}};
    device_.http.reply = chance(0.3) ? std::optional(bad[below(bad.size())]) : std::nullopt;
    device_.http.latency = Millis(below(5000));
    // The clock only jumps forward or stays.
    device_.clock.atStart += std::chrono::hours(below(6));
}

void Monkey::playSlotGame(const SlotGame& game) {
    // It tires of a game whose feature it has seen, and of one it cannot afford.
    const SlotProperties& record = game.record();
    const bool bored = sights_.contains(record.rules.config().title) ||
                       host_.terminal().wholeCredits() < Credits{record.lines} * record.betPerLine;
    // Boredom raises the chance to leave from one in a thousand to one in twenty per act.
    if (chance(bored ? 0.05 : 0.001)) return pressButton(host_, Input::Menu);
    // Adding 1 leaves out the input with the value 0.
    pressButton(host_, chance(0.8) ? Input::Start : Input{1 + below(chance(0.8) ? buttonCount - 1 : inputCount - 1)});
}

void Monkey::tapAnywhereIn(const Clip& clip) {
    const auto somewhere = [&] {
        const Rect area = clip.bounds();
        // The braces fix the order of the two draws, x before y, so the same random numbers give
        // the same point.
        return clip.toStage({area.x + area.width * random_.uniform(), area.y + area.height * random_.uniform()});
    };
    const Point down = somewhere();
    Stage::current().pointerDown(down);
    if (chance(0.1)) device_.loop.advance(Millis(below(3000)));
    // Lifting the finger elsewhere makes a drag of what was a tap.
    Stage::current().pointerUp(chance(0.05) ? somewhere() : down);
}

void Monkey::walkHome() {
    const Millis deadline = device_.loop.now() + 2h;
    device_.loop.advance(3s);  // For a message to clear.
    while (dynamic_cast<GameSelectorMc*>(&page()) == nullptr) {
        // The limit is two hours of virtual time, at half a second a step.
        if (device_.loop.now() > deadline) throw std::runtime_error("the player is stuck on " + page().name);
        stepTowardsLobby();
        device_.loop.advance(500ms);
    }
}

void Monkey::stepTowardsLobby() {
    if (const auto* cards = dynamic_cast<CardsBonus*>(&page())) {
        const bool won = cards->gameStatus() == CardsBonus::Status::WinMessage;
        return tapClip(won ? page().clip("message_mc").clip("close_mc") : page().clip("back_btn_mc"));
    }
    if (dynamic_cast<GambleBonus*>(&page()) != nullptr) return tapClip(page().clip("collect_btn"));
    // The cast to a reference throws on a page that is none of the kinds handled here.
    const GameStatus status = dynamic_cast<SlotGame&>(page()).gameStatus();
    // Info closes the information page it opened. In any other state Start moves the game on
    // towards Idle, from where Menu leaves it.
    pressButton(host_, status == GameStatus::Idle       ? Input::Menu
                       : status == GameStatus::InfoPage ? Input::Info
                                                        : Input::Start);
}

}  // namespace sarvento
