/*
 * Turns SDL events into calls on the stage and the runtime. Mouse and finger positions both become
 * shares of the window and then stage coordinates. One remembered pointer decides whose events
 * count: the first to press on the stage keeps that role until it is released or the window goes
 * to the background.
 */
#include "platform/window/window_input.h"

#include <utility>

#include "platform/window/letterbox.h"

namespace sarvento {

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? Action::Press : Action::Release, event.button.which,
                               event.button.x, event.button.y);
        case SDL_MOUSEMOTION:
            return handleMouse(Action::Move, event.motion.which, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN:
            return handleFinger(Action::Press, event.tfinger);
        case SDL_FINGERMOTION:
            return handleFinger(Action::Move, event.tfinger);
        case SDL_FINGERUP:
            return handleFinger(Action::Release, event.tfinger);
        case SDL_WINDOWEVENT:
            return handleWindow(event.window);
        default:
            return;
    }
}

void WindowInput::handleMouse(Action action, Uint32 device, int x, int y) {
    if (device == SDL_TOUCH_MOUSEID) return;  // SDL's echo of a touch.
    const Size size = window_.size();
    // Half a unit is added to aim at the middle of the mouse's cell: x 0 in a window 800 wide
    // gives 0.5 / 800. The mouse's identity cannot clash with a finger's, since `handleFinger`
    // turns away that touch id.
    handlePointer(action, {SDL_MOUSE_TOUCHID, 0}, {(x + 0.5) / size.width, (y + 0.5) / size.height});
}

void WindowInput::handleFinger(Action action, const SDL_TouchFingerEvent& finger) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's echo of the mouse.
    handlePointer(action, {finger.touchId, finger.fingerId}, {finger.x, finger.y});
}

void WindowInput::handlePointer(Action action, Pointer pointer, Point share) {
    // Worked out anew for each event, so a resized window needs no notice here.
    const Point position = Letterbox(stage_.size, window_.pixelSize()).toStage(share);
    const bool isOnStage = Rect{0, 0, stage_.size.width, stage_.size.height}.contains(position);
    if (action == Action::Press && isOnStage && !pressing_) pressing_ = pointer;
    // Without a press the optional is empty and equals no pointer, so hovering, second fingers and
    // presses beside the stage end here. A held pointer may leave the stage and still be followed.
    if (pressing_ != pointer) return;
    if (action == Action::Press) return stage_.pointerDown(position);
    if (action == Action::Move) return stage_.pointerMove(position);
    pressing_.reset();
    stage_.pointerUp(position);
}

void WindowInput::handleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED) {
        isInBackground_ = true;
        // The release that may follow is then ignored, as the stage has had its cancel instead.
        pressing_.reset();
        stage_.pointerCancel();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_RESTORED) {
        // Regaining focus and being restored can both be reported for one return, and the exchange
        // lets only the first activate the game.
        if (std::exchange(isInBackground_, false)) runtime_.activate();
    }
}

}  // namespace sarvento
