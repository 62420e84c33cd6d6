#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>

#include "runtime/display/clip.h"
#include "shell/input.h"

namespace sarvento {

/// Turns the ten control buttons into logical inputs, and is the one gate through which every input reaches a page.
class InputInterface {
public:
    using Buttons = std::array<Clip*, buttonCount>;
    using Listener = std::function<void(Input)>;

    /// A press held longer than `stickTime` gives the button's long input instead of its short one.
    InputInterface(const Buttons& buttons, Millis stickTime);
    InputInterface(const InputInterface&) = delete;
    InputInterface& operator=(const InputInterface&) = delete;

    /// The current page's handler.
    Listener ctrlInputListener;
    /// While set, the blocking flags are ignored.
    bool stopCtrlBlocking = false;

    /// Delivers the input, unless it is blocked or not enabled.
    void ctrlInput(Input input);
    /// A tap handler that sends `input`.
    Callback sender(Input input);
    /// Installs a handler that runs under the flag "click", so that no input reaches it while it runs.
    void listenExclusively(Listener listener);

    // Each of these redraws the buttons, and drops a pending press unless its button still responds.
    void setCtrlBtnsEnabled(InputMask mask);
    void disableCtrlBtns() { setCtrlBtnsEnabled({}); }
    void enableButtons();
    void disableButtons();
    void setCtrlBlocking(const std::string& name, bool block);
    void clearCtrlBlocking();

    InputMask ctrlBtnsEnabled() const { return ctrlBtnsEnabled_; }
    bool isCtrlBlocked() const { return !stopCtrlBlocking && !ctrlBlocking_.empty(); }

private:
    enum class Look { Off = 1, On, Pressed };

    bool responds(int button) const;
    void show(int button, Look look);
    void updateCtrlBtns();
    void dropPress();
    void ctrlBtnOnPress(int button);
    void ctrlBtnOnRelease(int button);
    /// Sliding off a held button drops the press.
    void ctrlBtnOnRollOut() {
        dropPress();
        updateCtrlBtns();
    }

    Buttons ctrlBtns_;
    Millis ctrlBtnStickTime_;
    InputMask ctrlBtnsEnabled_;
    std::set<std::string> ctrlBlocking_;
    bool buttonsEnabled_ = true;
    std::optional<int> ctrlBtnIndex_;
    std::optional<Millis> ctrlBtnPressedTime_;
};

}  // namespace sarvento
