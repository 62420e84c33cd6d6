/*
 * Builds the courier from jointed pictures and poses them for each frame. The constructor adds the
 * parts once; fly then works out every pose from the step and the cheer alone, leaving the wings
 * to beatWings and the arms, face and aura to greet. No pose depends on the frame before, so
 * frames may be posed in any order.
 */
#include "slots/games/essamine/angel.h"

#include "movie/motion.h"
#include "movie/puppet_part.h"

namespace sarvento {
namespace {

constexpr PuppetPart wing{"essamine/wing", {42, -90}, {48, -28}};
constexpr PuppetPart scarf{"essamine/scarf", {42, -44}, {46, -36}};
constexpr PuppetPart leg{"essamine/leg", {46, -10}, {56, 0}};
constexpr PuppetPart arm{"essamine/arm", {14, -36}, {44, -28}};
constexpr PuppetPart body{"essamine/body", {20, -46}, {36, -36}};
constexpr PuppetPart satchel{"essamine/satchel", {44, -28}, {59, -12}};
constexpr PuppetPart head{"essamine/head", {-6, -114}, {32, -38}};
// Shares the head's corner and joint, so both faces turn about the same point.
constexpr PuppetPart wink{"essamine/wink", head.corner, head.joint};
constexpr Point auraCorner{-62, -140};
constexpr Point heartCorner{-40, -40};

}  // namespace

// Members are initialized in the order the header declares them, and that order is the stacking.
// The near arm comes after the heart so that it lies over it.
Angel::Angel(Clip& parent)
    : clip_(parent.addClip("angel_mc")),
      aura_(clip_.addPictureAt("essamine/aura", auraCorner)),
      farWing_(addPart(clip_, wing, {-22, -4})),
      nearWing_(addPart(clip_, wing)),
      scarf_(addPart(clip_, scarf)),
      farLeg_(addPart(clip_, leg, {-11, 3})),
      nearLeg_(addPart(clip_, leg)),
      farArm_(addPart(clip_, arm, {-14, -2})),
      body_(addPart(clip_, body)),
      satchel_(addPart(clip_, satchel)),
      head_(addPart(clip_, head)),
      wink_(addPart(clip_, wink)),
      heart_(clip_.addClip("heart_mc")),
      nearArm_(addPart(clip_, arm)) {
    heart_.addPictureAt("essamine/parcel", heartCorner);
}

void Angel::fly(int step, double cheer) const {
    beatWings(step);
    greet(step, cheer);
    // What hangs loose follows the wings a little late.
    const double sway = swing(step - 2, 2 * wingBeat);
    // The legs swing against each other: at a sway of 1 the near one stands at 14 degrees and the
    // far one at 6.
    nearLeg_.pose.rotation = 14 * sway;
    farLeg_.pose.rotation = 20 - 14 * sway;
    body_.pose.rotation = 1.5 * sway;
    satchel_.pose.rotation = -9 * sway;
    scarf_.pose.rotation = 8 + 13 * swing(step - 2, wingBeat);
    heart_.pose.zoom = 1 + 0.06 * wave(step, wingBeat);
}

void Angel::beatWings(int step) const {
    const double stroke = wave(step, wingBeat);
    const double angle = -16 + 52 * stroke;
    const double span = 1.08 - 0.2 * stroke;
    nearWing_.pose = {.stretchX = span, .rotation = angle};
    // The negative stretch mirrors the same picture. At a stroke of 1 the near wing has 0.88 of
    // its width at 36 degrees, and the far one about 0.81, flipped, at -36.
    farWing_.pose = {.stretchX = -0.92 * span, .rotation = -angle};
}

void Angel::greet(int step, double cheer) const {
    farArm_.pose.rotation = 38 + cheer * (14 + 20 * swing(step, wingBeat));
    nearArm_.pose.rotation = -34 * cheer;
    head_.pose.rotation = wink_.pose.rotation = 2.5 * swing(step, 2 * wingBeat) + 9 * cheer;
    // One face shows at a time: the head up to and including a cheer of 0.5, the wink above it.
    wink_.visible = cheer > 0.5;
    head_.visible = !wink_.visible;
    aura_.pose.alpha = 1 - 0.4 * cheer;  // So that the new wild shows through.
}

}  // namespace sarvento
