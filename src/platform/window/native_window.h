#pragma once

#include <memory>

#include <SDL.h>

#include "platform/sdl_subsystem.h"
#include "platform/window/window.h"

namespace sarvento {

/// An SDL window on a display that somebody can see. Only source files include this.
class NativeWindow {
public:
    explicit NativeWindow(const WindowOptions& options);

    SDL_Window* get() const { return window_.get(); }
    /// In the units of SDL's mouse events, which on a dense screen are several pixels each.
    Size size() const;
    Size pixelSize() const;

private:
    SdlSubsystem video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
};

}  // namespace sarvento
