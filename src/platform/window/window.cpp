/*
 * Runs the game in a native window: SDL events go to the input handler, the event loop is brought
 * up to the real clock, and what changed on the stage is rendered and copied to the window's
 * surface. Between rounds the thread sleeps until a timer is due or SDL has an event. The loop's
 * wake handler and `quit` therefore rouse it by pushing an event that carries nothing.
 */
#include "platform/window/window.h"

#include <atomic>
#include <utility>

#include "platform/render/renderer.h"
#include "platform/render/surface.h"
#include "platform/window/letterbox.h"
#include "platform/window/quit_signals.h"
#include "platform/window/window_input.h"

namespace sarvento {
namespace {

void wakeUp() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

/// Keeps an event loop in step with the real clock, and lets it rouse the sleeping window.
class Pacer {
public:
    // The start is set back by the time that the loop already shows, so a loop at 500 ms continues
    // from 500 ms and does not jump.
    explicit Pacer(EventLoop& loop) : loop_(loop), start_(Clock::now() - loop.now()) { loop_.setWakeHandler(wakeUp); }
    Pacer(const Pacer&) = delete;
    Pacer& operator=(const Pacer&) = delete;
    ~Pacer() { loop_.setWakeHandler({}); }

    void catchUp() {
        caughtUpTo_ = elapsed();
        loop_.keepPace(caughtUpTo_);
    }

    /// Until the next timer is due or SDL has an event.
    void sleep() const {
        constexpr Millis forever{-1};
        const std::optional<Millis> next = loop_.untilNextTimer();
        // The timer counts from the last catch-up, so time spent since then is taken off: caught
        // up to 1000 ms, with a timer in 50 ms and the clock at 1020 ms, it waits 30 ms. An
        // overdue timer gives 0, and the cap of an hour keeps the count within an int.
        const Millis timeout = next ? std::clamp<Millis>(caughtUpTo_ + *next - elapsed(), 0ms, 1h) : forever;
        // The null pointer leaves the event in SDL's queue, where `run` polls it.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
    }

private:
    using Clock = std::chrono::steady_clock;

    Millis elapsed() const { return std::chrono::floor<Millis>(Clock::now() - start_); }

    EventLoop& loop_;
    Clock::time_point start_;
    Millis caughtUpTo_{0};
};

void copyToScreen(const Image& frame, const std::vector<PixelRect>& damage, SDL_Window* window, SDL_Surface* screen) {
    const Surface source = surfaceOver(frame, SDL_PIXELFORMAT_XRGB8888);
    std::vector<SDL_Rect> rects;
    for (const auto& [x, y, width, height] : damage) {
        SDL_Rect& rect = rects.emplace_back(SDL_Rect{x, y, width, height});
        // This call does no clipping, so the rectangle must lie within both surfaces; `present`
        // first gives the frame the size of the screen.
        SDL_LowerBlit(source.get(), &rect, screen, &rect);
    }
    SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
}

Image unpremultiplied(Image image) {
    for (Pixel& pixel : image.pixels) {
        // Divides a channel by its alpha: 64 at alpha 128 becomes 64 * 255 / 128 = 127. The lower
        // bound of 1 avoids dividing by zero in clear pixels.
        const auto straight = [pixel](unsigned shift) {
            return (pixel >> shift & 0xffU) * 0xff / std::max(pixel >> 24U, 1U) << shift;
        };
        pixel = (pixel & opaqueBlack) | straight(16) | straight(8) | straight(0);
    }
    return image;
}

void setIcon(SDL_Window* window) {
    constexpr int size = 128;
    const Image icon = unpremultiplied(decodeImage(embeddedAsset("host/icon").bytes, size, size));
    SDL_SetWindowIcon(window, surfaceOver(icon, SDL_PIXELFORMAT_ARGB8888).get());
}

/// After these, the window no longer shows what was presented.
bool spoilsScreen(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

}  // namespace

struct Window::Parts {
    explicit Parts(const WindowOptions& options) : native(options) { setIcon(native.get()); }

    void quit() {
        // Set before the wake-up, or the window could wake, find the flag still false and go back
        // to sleep.
        isQuitting = true;
        wakeUp();
    }

    NativeWindow native;
    Renderer renderer{0, 0};
    bool isScreenSpoilt = false;
    std::atomic<bool> isQuitting = false;
    // Declared last, so that its listener thread is joined before the flag and the window that
    // `quit` uses are destroyed.
    QuitSignals signals{[this] { quit(); }};
};

Window::Window(const WindowOptions& options) : parts_(std::make_unique<Parts>(options)) {}

Window::~Window() = default;

Size Window::pixelSize() const {
    return parts_->native.pixelSize();
}

void Window::run(Runtime& runtime) {
    WindowInput input(parts_->native, runtime);
    // Sleeping is the loop's last step, so the first round draws without waiting. The flag is
    // never cleared: after `quit`, a later `run` ends before its first round.
    for (Pacer pacer(runtime.loop()); !parts_->isQuitting; pacer.sleep()) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            if (event.type == SDL_QUIT) return;
            if (spoilsScreen(event)) parts_->isScreenSpoilt = true;
            // Timers that came due during the sleep run before the input is handled, so it meets
            // the game at the present time.
            pacer.catchUp();
            input.handle(event);
        }
        pacer.catchUp();
        if (parts_->isQuitting) return;
        present(runtime);
    }
}

void Window::quit() {
    parts_->quit();
}

bool Window::present(Runtime& runtime) {
    // Fetched at every call, because a resize makes SDL's earlier surface invalid.
    SDL_Surface* screen = SDL_GetWindowSurface(parts_->native.get());
    if (screen == nullptr) failInSdl("draw in the window");
    Renderer& renderer = parts_->renderer;
    if (renderer.frame().bounds() != PixelRect{0, 0, screen->w, screen->h}) renderer.resize(screen->w, screen->h);

    auto& stage = runtime.service<Stage>();
    const Letterbox letterbox(stage.size, renderer.frame().bounds().toRect().size());
    std::vector<PixelRect> damage = renderer.draw(stage.drawList(letterbox.toScreen()));
    // The damage covers only changes in the renderer's own frame, so a window that lost its pixels
    // needs the whole frame, even if the stage stood still.
    if (std::exchange(parts_->isScreenSpoilt, false)) damage = {renderer.frame().bounds()};
    if (!damage.empty()) copyToScreen(renderer.frame(), damage, parts_->native.get(), screen);
    return !damage.empty();
}

}  // namespace sarvento
