/*
 * Builds the frame around the reels from eight strings of lamps and switches them all between
 * unlit and lit. One table gives each string's clip name, ends and number of lamps, and both
 * public functions walk it, so building and switching reach the same clips. `addLampFrame` must
 * have run on the page before `lightLampFrame` looks the clips up.
 */
#include "slots/games/lunerra/lamp_frame.h"

#include "movie/motion.h"
#include "slots/engine/cabinet/page_clip.h"

namespace sarvento {
namespace {

// Frames count from 1, in the order in which `addLampFrame` adds them.
enum LampFrame { Unlit = 1, Lit };

struct LampString {
    const char* name;
    Point first;
    Point last;
    int lamps;

    // The first and last lamps sit exactly on the ends: with 16 lamps, index 15 gives 15 / 15.0 =
    // 1. A string needs at least two lamps, or the divisor is zero.
    Point lampAt(int index) const { return lerp(first, last, index / (lamps - 1.0)); }
};

constexpr Rect rim = reelWindow.inset(-5.5);

constexpr LampString upright(const char* name, double x) {
    return {name, {x, reelWindow.y + 25}, {x, reelWindow.bottom() - 25}, 6};
}

constexpr LampString level(const char* name, double y) {
    return {name, {rim.x, y}, {rim.right(), y}, 16};
}

constexpr LampString separator(const char* name, int reelOnRight) {
    // Half a column step left of a reel's cell is the middle of the gap before it.
    return upright(name, cellArea(reelOnRight, TopRow).x - slotDeltaX / 2);
}

// The top string must stay first, since `addLampFrame` gives the running total to the front entry.
constexpr std::array strings{level("top_mc", rim.y),           upright("left_mc", rim.x),
                             upright("right_mc", rim.right()), level("bottom_mc", rim.bottom()),
                             separator("separator_1_mc", 1),   separator("separator_2_mc", 2),
                             separator("separator_3_mc", 3),   separator("separator_4_mc", 4)};

void addLamps(Clip& part, const LampString& string) {
    for (int i = 0; i < string.lamps; ++i) part.addPicture("lunerra/lamp", Rect::around(string.lampAt(i), 12, 12));
}

/// The timber glows, and a ripple runs along the lamps.
void addLights(Clip& frame, const LampString& string) {
    constexpr int period = 24;
    // An upright's lamps stop 25 short of the window at both ends, so its glow is stretched by 25
    // to cover the full height.
    const Rect timber = Rect::between(string.first, string.last).inset(-6.5, string.first.y < string.last.y ? -25 : -5);
    frame.addBox(timber, {.fill = rgb(0xff8a1e, 0.3), .radius = 4}).blend = Blend::Add;
    Clip& ripple = addLoop(frame, period);
    for (int i = 0; i < string.lamps; ++i) {
        Graphic& light = ripple.addPicture(i % 2 == 0 ? "lunerra/amber_light" : "lunerra/aqua_light",
                                           Rect::around(string.lampAt(i), 36, 36));
        // Each lamp runs 6 of the 24 steps behind its neighbour, so every fourth lamp swells
        // together.
        ripple.animate([&light, i](int step) { light.pose.zoom = 0.7 + 0.45 * wave(step - i * period / 4.0, period); });
    }
}

}  // namespace

void addLampFrame(Clip& page, const SlotTheme& theme) {
    Clip& background = page.addClip("background_mc");
    for (const LampString& string : strings) {
        Clip& part = background.addClip(string.name);
        addLamps(part, string);
        part.addFrame();
        part.addFrame([&string, &theme](Clip& frame) {
            addLights(frame, string);
            if (&string == &strings.front()) addRunningTotal(frame, theme);
        });
    }
}

void lightLampFrame(const Clip& page, bool lit) {
    for (const LampString& string : strings)
        page.clip("background_mc").clip(string.name).gotoAndStop(lit ? Lit : Unlit);
}

}  // namespace sarvento
