/*
 * Works out how the beetle stands at a given beat of its music. Each dance step takes a stance and
 * a beat, sets some of the stance's parts and hands it back, keeping no state, so a frame depends
 * on its beat alone. `stanceIn` strings steps into a routine and smooths the joins. Parts that a
 * step leaves alone stay as the caller passed them, which lets `flyPast` lay its own path and tilt
 * over `fly`.
 */
#include "slots/games/grondel/beetle_figures.h"

#include "movie/motion.h"

namespace sarvento {

// Whole figures are taken off `beat` until the rest falls inside one: with lengths 10, 4 and 1,
// beat 12 is beat 2 of the second. `before` is the fixed last stance of the figure just left, and
// the new one takes over from it within 0.6 beats. The routine must hold at least one figure, as
// `front` needs one.
Stance stanceIn(const Routine& routine, double beat) {
    constexpr double flowBeats = 0.6;
    Stance before = routine.front().stanceAt(0);
    for (const Figure& figure : routine) {
        if (beat < figure.beats) return blend(before, figure.stanceAt(beat), easeOut(progress(beat, 0, flowBeats)));
        before = figure.stanceAt(figure.beats);
        beat -= figure.beats;
    }
    return before;
}

// A parabola: 0.25 gives 0.75, and 0.5 gives 1. Outside 0 to 1 it turns negative.
double arc(double t) {
    return 4 * t * (1 - t);
}

Stance standing(Point ground, double size) {
    return {.at = ground - Point{0, Stance::legroom * size}, .size = size};
}

Stance curtsy(Stance stance, double beat) {
    const double depth = wave(progress(beat, 1, 3.3), 1);
    stance.squash = 0.16 * depth;
    stance.nod = 12 * depth;
    stance.feelers = 35 * depth;
    stance.cases = 0.25 * depth;
    stance.setSides({.arm = -65 * depth, .lid = std::min(2 * depth, 1.0)});
    return stance;
}

Stance waltz(Stance stance, double beat) {
    const double sway = swing(beat, 6);
    stance.at = stance.at + Point{95 * sway, -9 * arc(std::fmod(beat, 1))};
    stance.tilt = 13 * sway;
    stance.nod = 10 * sway;
    stance.feelers = 14 * swing(beat, 3);
    stance.key = beat / 6;
    stance.gaze = {sway, 0};
    stance.left = {.arm = 38 * sway, .lowerArm = 25 * sway, .leg = 45 * std::max(sway, 0.0)};
    stance.right = {.arm = -38 * sway, .lowerArm = -25 * sway, .leg = 45 * std::max(-sway, 0.0)};
    return stance;
}

Stance march(Stance stance, double beat) {
    const double stride = swing(beat, 2);
    stance.at.y -= 5 * std::abs(stride);
    stance.tilt = -5 * stride;
    stance.nod = 7 * stride;
    stance.key = beat / 4;
    stance.left = {.arm = 35 * stride, .lowerArm = -25 * stride, .leg = 40 * std::max(-stride, 0.0)};
    stance.right = {.arm = -35 * stride, .lowerArm = 25 * stride, .leg = 40 * std::max(stride, 0.0)};
    return stance;
}

Stance cancan(Stance stance, double beat) {
    // The sign of `side` picks the kicking leg and `kick` how far it goes: at a `side` of 1 the
    // right leg is at 72 and the left at -15. The legs swap roles where `side` passes 0 and their
    // angles are 0 too, so nothing jumps.
    const double side = swing(beat, 4);
    const double kick = std::abs(side);
    stance.at = stance.at + Point{-14 * side, -16 * kick};
    stance.tilt = -24 * side;
    stance.nod = 16 * side;
    stance.squash = 0.1 * (1 - kick);
    stance.feelers = 25 - 35 * kick;
    stance.key = beat / 4;
    stance.laugh = kick;
    stance.gaze = {side, 0};
    (side > 0 ? stance.right : stance.left) = {.arm = 40 * kick, .lowerArm = 45 * kick, .leg = 72 * kick};
    (side > 0 ? stance.left : stance.right) = {.arm = -45 * kick, .leg = -15 * kick};
    return stance;
}

Stance tremble(Stance stance, double beat) {
    const double shiver = swing(beat, 0.55);
    stance.tilt = 3.5 * shiver;
    stance.squash = 0.07;
    stance.feelers = 14 * shiver;
    // `perform` calls this with the negative beats before the tune, so the key goes from 3 at beat
    // -5 to 0 at beat 0.
    stance.key = -beat * 0.6;
    stance.gaze = {0, -1};
    stance.setSides({.arm = 20 + 9 * shiver, .lowerArm = -9 * shiver});
    return stance;
}

Stance fly(Stance stance, double beat) {
    const double paddle = swing(beat, 3);
    stance.key = beat;
    stance.cases = 1;
    stance.laugh = 0.7;
    stance.feelers = 12 + 10 * paddle;
    stance.left = {.arm = -75, .lowerArm = -35, .leg = 14 * paddle - 8};
    stance.right = {.arm = -75, .lowerArm = -35, .leg = -14 * paddle - 8};
    return stance;
}

Stance cheer(Stance stance, double beat) {
    const double flourish = swing(beat, 2);
    stance.nod = 8 * flourish;
    stance.feelers = -8 + 10 * swing(beat, 1);
    stance.key = beat / 2;
    stance.laugh = 1;
    // Assigning a whole side resets the members not named, so the leg is copied from the stance
    // passed in.
    stance.left = {.arm = 22 + 18 * flourish, .lowerArm = 30, .leg = stance.left.leg, .lid = 1};
    stance.right = {.arm = 22 - 18 * flourish, .lowerArm = 30, .leg = stance.right.leg, .lid = 1};
    return stance;
}

Stance leap(Stance stance, double beat, double across, double height) {
    const double flight = progress(beat, 0.15, 1.9);
    const double lift = arc(flight);
    stance.at = stance.at + Point{across * flight, -height * lift};
    // Crouched by 0.25 on the ground, unsquashed from a lift of 0.4, and stretched by 0.05 at the
    // top.
    stance.squash = 0.25 * (1 - std::min(2.5 * lift, 1.0)) - 0.05 * lift;
    stance.feelers = 30 * swing(beat, 2);
    stance.key = beat / 2;
    stance.laugh = lift;
    stance.setSides({.arm = 75 * lift - 45, .lowerArm = 45 * lift - 15, .leg = 45 * lift});
    return stance;
}

Stance doze(Stance stance, double beat, double beats) {
    const double spent = progress(beat, 0, beats);
    const double slump = easeInOut(spent);
    stance.at.y += 7 * slump;
    // The rocking dies away as the spring is spent, so the beetle ends upright. `beats` should
    // equal the figure's length, or the slump is unfinished, or over early, when the figure ends.
    stance.tilt = 9 * (1 - spent) * swing(easeOut(spent), 0.5);
    stance.nod = 17 * slump;
    stance.feelers = 55 * slump;
    stance.key = 3 * easeOut(spent);
    stance.laugh = wave(progress(spent, 0.3, 0.8), 1);  // A yawn.
    stance.setSides({.arm = -80 * slump, .lowerArm = -30 * slump, .leg = 50 * slump, .lid = progress(spent, 0.2, 0.5)});
    return stance;
}

}  // namespace sarvento
