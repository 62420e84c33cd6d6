#pragma once

#include <memory>

#include "platform/window/window.h"

namespace sarvento {

/// The yardstick for benchmarks: a window with SDL's software renderer and nothing of the game in it.
class BareWindow {
public:
    /// Returns when the window shows, blank.
    explicit BareWindow(const WindowOptions& options);
    ~BareWindow();

    /// Draws and presents a backdrop and 32 unscaled symbols, which scroll from call to call. The first call also
    /// makes those pictures.
    void drawFrame();

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace sarvento
