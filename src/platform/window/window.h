#pragma once

#include <memory>
#include <string>

#include "runtime/display/geometry.h"

namespace sarvento {

class Runtime;

struct WindowOptions {
    std::string title;
    int width = 0;
    int height = 0;
    bool fullscreen = false;
};

/// The game's real screen, pointer and clock. While it exists, SIGINT and SIGTERM end `run` instead of the process.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();

    Size pixelSize() const;

    /// Plays until the window is closed, a signal comes or `quit` is called.
    void run(Runtime& runtime);
    /// Any thread may call this, also before `run`.
    void quit();

    /// The drawing half of `run`: paints and presents what has changed on the stage, and tells whether anything had.
    bool present(Runtime& runtime);

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace sarvento
