/*
 * Turns presses on the control buttons into short or held inputs and passes them to the listener.
 * A tap runs from ctrlBtnOnPress() through ctrlBtnOnRelease() to ctrlInput(), where inputs from
 * sender() join it. The input mask, the named blocking flags and the on/off switch decide which
 * buttons respond, and setting one of them goes through updateCtrlBtns(), which redraws the lamps
 * and may drop the press.
 */
#include "shell/input_interface.h"

#include "runtime/runtime.h"
#include "shell/log.h"

namespace sarvento {

InputInterface::InputInterface(const Buttons& buttons, Millis stickTime)
    : ctrlBtns_(buttons), ctrlBtnStickTime_(stickTime) {
    for (int i = 0; i < buttonCount; ++i) {
        Clip& button = *ctrlBtns_[i];
        button.clip("text_mc").gotoAndStop(i + 1);
        button.onPress = [this, i] { ctrlBtnOnPress(i); };
        button.onTap = [this, i] { ctrlBtnOnRelease(i); };
        button.onRollOut = [this] { ctrlBtnOnRollOut(); };
    }
    disableCtrlBtns();
}

void InputInterface::ctrlInput(Input input) {
    // buttonsEnabled_ has no say here, so a page with dead control buttons can still send inputs
    // of its own.
    if (!isCtrlBlocked() && ctrlBtnsEnabled_.contains(input)) callSlot(ctrlInputListener, input);
}

Callback InputInterface::sender(Input input) {
    return [this, input] { ctrlInput(input); };
}

void InputInterface::listenExclusively(Listener listener) {
    ctrlInputListener = [this, listener = std::move(listener)](Input input) {
        // If the listener clears all flags itself, the erase afterwards finds nothing and changes
        // nothing.
        setCtrlBlocking("click", true);
        listener(input);
        setCtrlBlocking("click", false);
    };
}

void InputInterface::setCtrlBtnsEnabled(InputMask mask) {
    ctrlBtnsEnabled_ = mask;
    updateCtrlBtns();
}

void InputInterface::enableButtons() {
    buttonsEnabled_ = true;
    updateCtrlBtns();
}

void InputInterface::disableButtons() {
    buttonsEnabled_ = false;
    updateCtrlBtns();
}

void InputInterface::setCtrlBlocking(const std::string& name, bool block) {
    if (block) {
        ctrlBlocking_.insert(name);
    } else {
        ctrlBlocking_.erase(name);
    }
    updateCtrlBtns();
}

void InputInterface::clearCtrlBlocking() {
    ctrlBlocking_.clear();
    updateCtrlBtns();
}

bool InputInterface::responds(int button) const {
    const auto input = static_cast<Input>(button);
    return buttonsEnabled_ && !isCtrlBlocked() &&
           (ctrlBtnsEnabled_.contains(input) || ctrlBtnsEnabled_.contains(held(input)));
}

void InputInterface::show(int button, Look look) {
    ctrlBtns_[button]->clip("status_mc").gotoAndStop(static_cast<int>(look));
}

void InputInterface::updateCtrlBtns() {
    Log::write("InputInterface->updateCtrlBtns()");
    // A finger that is down on a button which still responds keeps its press: a page redraws at every change of its
    // state, and a tap that spans one would otherwise do nothing.
    const bool keepsPress = ctrlBtnIndex_ && ctrlBtnPressedTime_ && responds(*ctrlBtnIndex_);
    if (!keepsPress) dropPress();
    for (int i = 0; i < buttonCount; ++i) show(i, responds(i) ? Look::On : Look::Off);
    if (ctrlBtnIndex_) show(*ctrlBtnIndex_, Look::Pressed);
}

void InputInterface::dropPress() {
    ctrlBtnIndex_.reset();
    ctrlBtnPressedTime_.reset();
}

void InputInterface::ctrlBtnOnPress(int button) {
    if (!responds(button)) return;
    // The index stays with the first button while its time is emptied, so neither release sends
    // anything.
    if (ctrlBtnIndex_) {
        ctrlBtnPressedTime_.reset();  // A second press cancels the first, and gives nothing itself.
    } else {
        ctrlBtnIndex_ = button;
        ctrlBtnPressedTime_ = eventLoop().now();
    }
    show(button, Look::Pressed);
}

void InputInterface::ctrlBtnOnRelease(int button) {
    // Copied first, since dropPress() empties it. The press must be gone before the redraw, or its
    // button could keep the pressed look.
    const std::optional<Millis> pressedAt = ctrlBtnPressedTime_;
    dropPress();
    updateCtrlBtns();
    if (!pressedAt || !responds(button)) return;
    const auto input = static_cast<Input>(button);
    // Exactly the stick time still counts as short. A long press of Start, 7, becomes 17; if only
    // the short input is enabled, ctrlInput() discards it rather than falling back.
    ctrlInput(eventLoop().now() - *pressedAt > ctrlBtnStickTime_ ? held(input) : input);
}

}  // namespace sarvento
