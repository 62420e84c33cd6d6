#pragma once

#include <optional>

#include "platform/window/native_window.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"

namespace sarvento {

/// Turns SDL's events into the game's: one pointer at a time, and coming back to the foreground. Only source files
/// include this.
class WindowInput {
public:
    WindowInput(const NativeWindow& window, Runtime& runtime)
        : window_(window), runtime_(runtime), stage_(runtime.service<Stage>()) {}

    void handle(const SDL_Event& event);

private:
    /// A touch device and one of its fingers, or the mouse.
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;
    enum class Action { Press, Move, Release };

    void handleMouse(Action action, Uint32 device, int x, int y);
    void handleFinger(Action action, const SDL_TouchFingerEvent& finger);
    void handlePointer(Action action, Pointer pointer, Point share);
    void handleWindow(const SDL_WindowEvent& event);

    const NativeWindow& window_;
    Runtime& runtime_;
    Stage& stage_;
    std::optional<Pointer> pressing_;
    bool isInBackground_ = false;
};

}  // namespace sarvento
