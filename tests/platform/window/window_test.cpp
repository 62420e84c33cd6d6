/*
 * Drives a real window on SDL's dummy display, with no screen or user needed. A test puts SDL
 * events into the queue, lets the window handle them up to a final quit event, and compares the
 * log that the button and the activation handler have written. Colours are read straight from the
 * window's surface. The window, the virtual device and the log are made anew for each test, while
 * SDL's event queue is shared, so it is emptied before and after use.
 */
#include "platform/window/window.h"

#include <csignal>
#include <thread>

#include <SDL.h>
#include <gtest/gtest.h>

#include "runtime/display/stage.h"
#include "runtime/virtual/virtual_device.h"

namespace sarvento {
namespace {

WindowOptions onDummyDisplay() {
    // Has to come before SDL starts its video, which is why it happens while the options for the
    // window are being made. The override priority wins over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return {"test", 400, 400};
}

/// A stage of 200 x 100 in a window of 400 x 400: doubled, under a bar 100 pixels high. Its one button covers the
/// window's pixels from (200, 100) to (300, 200), and reaches on under the bar.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        Stage::current().size = {200, 100};
        Clip& button = Stage::current().root().addClip();
        button.addBox({100, -50, 50, 100}, {rgb(0xff8000)});
        button.onTap = [this] { log += "tap "; };
        button.onRollOut = [this] { log += "out "; };
        device.runtime.subscribeActivation([this] { log += "active "; });
        // Opening the window may itself queue events, such as gaining the focus. They are
        // collected and dropped here, so that a test sees only its own.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // Adds the event straight to the queue, past the filter and the watchers that SDL_PushEvent
    // would call.
    static void push(SDL_Event event) { SDL_PeepEvents(&event, 1, SDL_ADDEVENT, 0, 0); }
    static void mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        push({.button = {.type = type, .which = which, .button = button, .x = x, .y = y}});
    }
    static void click(int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) mouse(type, x, y, which, button);
    }
    static void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        // SDL gives touches as fractions of the window, so pixel 250 becomes 0.625. This holds
        // only while the window is 400 x 400.
        push({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x / 400, .y = y / 400}});
    }
    static void windowEvents(std::initializer_list<Uint8> events) {
        for (const Uint8 event : events) push({.window = {.type = SDL_WINDOWEVENT, .event = event}});
    }
    static Uint32 colorAt(int x, int y) {
        const SDL_Surface* screen = SDL_GetWindowSurface(sdlWindow());
        // The pitch counts bytes and a pixel has four, hence the division. The mask drops the top
        // byte, which carries no colour.
        return static_cast<const Uint32*>(screen->pixels)[y * screen->pitch / 4 + x] & 0xffffffU;
    }
    static SDL_Window* sdlWindow() {
        // SDL numbers windows upwards and does not use a number again, so the window of a later
        // test has a higher one. The search ends only if a window is open.
        Uint32 id = 1;
        while (SDL_GetWindowFromID(id) == nullptr) ++id;
        return SDL_GetWindowFromID(id);
    }

    /// What the events pushed so far do to the game.
    std::string outcome() {
        // Goes in behind the events pushed before it, so run handles all of those and then
        // returns.
        push({.type = SDL_QUIT});
        window.run(device.runtime);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        return std::exchange(log, {});
    }

    Window window{onDummyDisplay()};
    VirtualDevice device;
    std::string log;
};

TEST_F(WindowTest, ShowsAndTapsTheStageThroughTheLetterboxAtAnySize) {
    EXPECT_TRUE(window.present(device.runtime));
    // Nothing has changed since the first call, so there is nothing to present.
    EXPECT_FALSE(window.present(device.runtime));
    // The first two points are the button's outermost corners, and the next three lie just beyond
    // a side. The last is in the bar, where the button reaches on but must neither show nor take a
    // tap.
    const struct {
        int x, y;
        bool isOnButton;
    } cases[] = {{200, 100, true},  {299, 199, true},  {199, 150, false},
                 {300, 150, false}, {250, 200, false}, {250, 99, false}};
    for (const auto& [x, y, isOnButton] : cases) {
        click(x, y);
        EXPECT_EQ(outcome(), isOnButton ? "tap " : "") << x << ", " << y;
        EXPECT_EQ(colorAt(x, y), isOnButton ? 0xff8000 : 0) << x << ", " << y;
    }

    // The stage now fits at its own size with bars 200 pixels wide at the sides, so x = 345 is 145
    // on the stage, within the button's 100 to 150.
    SDL_SetWindowSize(sdlWindow(), 600, 100);
    window.present(device.runtime);
    click(345, 5);
    EXPECT_EQ(outcome(), "tap ");
    EXPECT_EQ(colorAt(345, 5), 0xff8000);
}

TEST_F(WindowTest, OneTapIsOneInput) {
    finger(SDL_FINGERDOWN, 1, 250, 150);
    finger(SDL_FINGERUP, 1, 250, 150);
    // SDL also reports a touch as a mouse click under this id. Counting it would make two taps of
    // one, and the right button does not tap at all.
    click(250, 150, SDL_TOUCH_MOUSEID);
    click(250, 150, 0, SDL_BUTTON_RIGHT);
    EXPECT_EQ(outcome(), "tap ");

    finger(SDL_FINGERDOWN, 1, 250, 150);
    // A second finger is ignored while the first is down, and its release does not end the first
    // one's press.
    finger(SDL_FINGERDOWN, 2, 50, 150);
    finger(SDL_FINGERUP, 2, 50, 150);
    finger(SDL_FINGERUP, 1, 250, 150);
    EXPECT_EQ(outcome(), "tap ");

    finger(SDL_FINGERDOWN, 1, 250, 150);
    // Sliding off the button ends the press for good: coming back before the release gives no tap.
    finger(SDL_FINGERMOTION, 1, 50, 150);
    finger(SDL_FINGERUP, 1, 250, 150);
    EXPECT_EQ(outcome(), "out ");
}

// Gaining the focus without having left does not activate. Losing it and being minimised count as
// one departure, and being restored and focused as one return. The release afterwards belongs to
// no press, so it gives no tap.
TEST_F(WindowTest, LeavingEndsThePressAndComingBackActivatesOnce) {
    windowEvents({SDL_WINDOWEVENT_FOCUS_GAINED});
    mouse(SDL_MOUSEBUTTONDOWN, 250, 150);
    windowEvents({SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED});
    windowEvents({SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED});
    mouse(SDL_MOUSEBUTTONUP, 250, 150);
    EXPECT_EQ(outcome(), "out active ");
}

TEST_F(WindowTest, WakesForATimerAPostedEventAndASignal) {
    // Lives outside the callback because a jthread joins when it is destroyed: inside, it would
    // hold up the very loop that it is meant to wake.
    std::jthread poster;
    device.loop.setTimeout(20ms, [&] {
        poster = std::jthread([&] {
            std::this_thread::sleep_for(20ms);
            // The signal is raised within the posted event, and no quit event is pushed, so run
            // returns only because it notices the signal.
            device.loop.post([&] { log += std::raise(SIGTERM) == 0 ? "signalled" : "failed"; });
        });
    });
    window.run(device.runtime);
    EXPECT_EQ(log, "signalled");
}

}  // namespace
}  // namespace sarvento
