#include "platform/window/native_window.h"

#include <string_view>

#include "platform/render/surface.h"

#ifdef __SANITIZE_ADDRESS__
// SDL's use of D-Bus leaves one block behind at exit, which is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace sarvento {
namespace {

/// Wayland cannot work without this folder, and when tried it says so on standard error.
SdlSubsystem startVideo() {
    if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

/// Without a display SDL falls back on a driver that shows nothing, where the game would run unseen for ever.
bool fellBackOnBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool isBlind = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    return isBlind && (asked == nullptr || *asked == '\0');
}

void setHints() {
    // X11 takes finished pixels as they are; SDL would load OpenGL, perhaps a software one, only to pass them on.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

Size sizeBy(void (*ask)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    ask(window, &width, &height);
    return {1.0 * width, 1.0 * height};
}

}  // namespace

NativeWindow::NativeWindow(const WindowOptions& options) : video_(startVideo()) {
    if (!video_.isRunning() || fellBackOnBlindDriver()) {
        throw std::runtime_error("cannot open a display: check DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER");
    }
    setHints();
    SDL_EnableScreenSaver();
    SDL_StopTextInput();
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Rect area{0, 0, options.width, options.height};
    if (options.fullscreen) SDL_GetDisplayBounds(0, &area);  // The stage is sized before a window manager would act.
    window_.reset(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, area.w, area.h, flags));
    if (!window_) failInSdl("open a window");
}

Size NativeWindow::size() const {
    return sizeBy(SDL_GetWindowSize, get());
}

Size NativeWindow::pixelSize() const {
    return sizeBy(SDL_GetWindowSizeInPixels, get());
}

}  // namespace sarvento
