#pragma once

// Curves and effects for animations. All are functions of the step alone: they keep no state and draw no random number
// from the game.

#include "runtime/display/clip.h"
#include "runtime/display/stage.h"

namespace sarvento {

constexpr int framesIn(Millis time) {
    return static_cast<int>(time / frameLength);
}

/// 0 up to step `from`, 1 from step `to` on, and straight between.
double progress(double step, double from, double to);
/// From 0 up to 1 and back, once in `period` steps.
double wave(double step, double period);
/// From 0 to 1, to -1 and back, once in `period` steps.
double swing(double step, double period);
double easeInOut(double t);
double easeOut(double t);
/// Shoots a little past 1 before it settles.
double overshoot(double t);
/// An arbitrary but fixed value in [0, 1) for each pair.
double jitter(int index, int salt);
/// A value in [0, 1) that lies well away from those of the indexes before it.
double evenSpread(int index);

inline Point lerp(Point from, Point to, double t) {
    return from + (to - from) * t;
}

/// A child clip that plays round and round. Its animators run from 0 to `frames` - 1.
Clip& addLoop(Clip& parent, int frames, Point position = {});
/// A child clip that plays once, and stays on its last frame.
Clip& addOneShot(Clip& parent, int frames);
/// A child clip that never plays itself, but shows the step that `leader` is on.
Clip& addFollower(Clip& parent, Clip& leader, int frames, std::string name = {});

/// A spark, a coin or the like. All have one size and differ by their pose, so that each picture is rasterised once.
Graphic& addParticle(Clip& clip, std::string_view picture, Point centre);

// Each effect moves with the timeline of `clip`, and repeats after `period` steps.

/// A soft light. Its pose is the caller's to animate.
Graphic& addGlow(Clip& clip, Rect area);
void addSparkles(Clip& clip, Rect area, int count, int period);
/// Small pictures that tumble down through `area`.
void addShower(Clip& clip, Rect area, std::string_view picture, int count, int period);
/// Beams of light that turn about `centre`.
void addRays(Clip& clip, Point centre, double radius, int period);

}  // namespace sarvento
