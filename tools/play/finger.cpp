/*
 * Sends pointer events to the current stage and finds the host's buttons by the input that they
 * stand for. A press goes from the input to its button, then to the centre of that clip's bounds,
 * and then to the stage as a touch.
 */
#include "play/finger.h"

#include <stdexcept>

#include "runtime/display/stage.h"

namespace sarvento {

void touch(Point onStage, Millis heldFor) {
    Stage::current().pointerDown(onStage);
    // The clock moves between down and up, so timers that watch for a long press can fire. A plain
    // tap leaves the clock alone.
    if (heldFor > 0ms) eventLoop().advance(heldFor);
    Stage::current().pointerUp(onStage);
}

void tapClip(const Clip& clip, Millis heldFor) {
    touch(clip.toStage(clip.bounds().centre()), heldFor);
}

Clip& buttonFor(const GameClient& host, Input input) {
    for (const char* column : {"buttons_left_mc", "buttons_right_mc"}) {
        for (const auto& child : host.clip(column).clip("buttons_frame_mc").children()) {
            auto& button = dynamic_cast<Clip&>(*child);
            // The label's frame tells which input a button sends, counted from 1. The remainder
            // lets an input and its held form find the same button.
            if (button.clip("text_mc").currentFrame() == static_cast<int>(input) % buttonCount + 1) return button;
        }
    }
    throw std::logic_error("no button sends that input");
}

void pressButton(const GameClient& host, Input input) {
    tapClip(buttonFor(host, input), input >= held(Input::Menu) ? 2001ms : 0ms);
}

}  // namespace sarvento
