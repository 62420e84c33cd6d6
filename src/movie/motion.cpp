/*
 * Computes animation curves from a step or a fraction, and builds effects from them by attaching
 * animators to a clip. An animator sets the pose of its picture afresh from the step number, so a
 * clip can jump to any step and look right. Variety between the pieces of an effect comes from
 * `jitter` and `evenSpread`, which give the same value for the same arguments at each call.
 * Animators refer to pictures and clips by reference, so these must live as long as the animators
 * do.
 */
#include "movie/motion.h"

#include "runtime/seeded_random.h"

namespace sarvento {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;
constexpr int raysInPicture = 12;
constexpr double particleSize = 26;

/// Where in its cycle, from 0 to 1, the `index`th of `count` evenly staggered things is.
double staggered(int step, int period, int index, int count) {
    // The factor 1.0 keeps the divisions from being whole-number ones. Step 5 of 20 for thing 1 of
    // 4 gives 0.25 + 0.25 = 0.5.
    return std::fmod(1.0 * step / period + 1.0 * index / count, 1.0);
}

}  // namespace

// `from` and `to` must differ, as their difference is the divisor. From 10 to 20, step 15 gives
// 0.5.
double progress(double step, double from, double to) {
    return std::clamp((step - from) / (to - from), 0.0, 1.0);
}

double wave(double step, double period) {
    return 0.5 - 0.5 * std::cos(fullTurn * step / period);
}

double swing(double step, double period) {
    return std::sin(fullTurn * step / period);
}

// Meant for t from 0 to 1. The slope is 0 at both ends, so a movement starts and stops gently.
double easeInOut(double t) {
    return t * t * (3 - 2 * t);
}

// Fast at first and slow at the end: half the time covers 0.875 of the way.
double easeOut(double t) {
    return 1 - std::pow(1 - t, 3);
}

// The last factor changes sign at t = 1 / 2.7, about 0.37, where the curve crosses 1. It peaks
// near 1.1 at about t = 0.58 and comes back to exactly 1 at t = 1.
double overshoot(double t) {
    return 1 - (1 - t) * (1 - t) * (1 - 2.7 * t);
}

// Index and salt are merged into one seed, so a salt from 0 to 999 keeps the pairs apart; index 0
// with salt 1000 would equal index 1 with salt 0.
double jitter(int index, int salt) {
    return SeededRandom(static_cast<std::uint64_t>(index) * 1000 + salt).uniform();
}

// Steps of the golden section wrapped into one unit: 0, 0.618, 0.236, 0.854 and so on.
double evenSpread(int index) {
    constexpr double goldenSection = 0.618;
    return std::fmod(index * goldenSection, 1.0);
}

Clip& addLoop(Clip& parent, int frames, Point position) {
    Clip& loop = parent.addClip({}, position);
    loop.addScene({.frames = frames, .ending = Ending::Loop});
    loop.play();
    return loop;
}

Clip& addOneShot(Clip& parent, int frames) {
    Clip& shot = parent.addClip();
    shot.addScene({.frames = frames, .ending = Ending::Stop});
    shot.play();
    return shot;
}

Clip& addFollower(Clip& parent, Clip& leader, int frames, std::string name) {
    Clip& follower = parent.addClip(std::move(name));
    follower.addScene({.frames = frames});
    // Steps count from 0 and frames from 1, hence the added 1.
    leader.animate([&follower](int step) { follower.gotoAndStop(step + 1); });
    return follower;
}

Graphic& addParticle(Clip& clip, std::string_view picture, Point centre) {
    return clip.addPicture(picture, Rect::around(centre, particleSize, particleSize));
}

Graphic& addGlow(Clip& clip, Rect area) {
    Graphic& glow = clip.addPicture("common/glow", area);
    glow.blend = Blend::Add;
    return glow;
}

void addSparkles(Clip& clip, Rect area, int count, int period) {
    for (int i = 0; i < count; ++i) {
        // The width is cut into `count` columns with one spark somewhere in each, so that they do
        // not bunch up. The period serves only as a salt for the height.
        const Point at{area.x + area.width * (i + jitter(i, count)) / count, area.y + area.height * jitter(i, period)};
        Graphic& spark = addParticle(clip, "common/spark", at);
        clip.animate([=, &spark](int step) {
            // A spark lives for the first 0.6 of its cycle, largest at 0.3, and then stays at zoom
            // 0 until the next. The shift of 0.382 per spark keeps them from flashing together.
            const double life = progress(std::fmod(1.0 * step / period + i * 0.382, 1.0), 0, 0.6);
            spark.pose = {.zoom = wave(life, 1), .rotation = 90 * life};
        });
    }
}

void addShower(Clip& clip, Rect area, std::string_view picture, int count, int period) {
    for (int i = 0; i < count; ++i) {
        const double x = area.x + (area.width - particleSize) * evenSpread(i);
        // Starts one particle's height above the area. The fall covers the area's height plus that
        // of the particle, so a piece ends with its top on the lower edge. It gathers speed:
        // halfway through its cycle it has covered 0.5 * 0.7 = 0.35 of the way.
        Graphic& piece = clip.addPicture(picture, {x, area.y - particleSize, particleSize, particleSize});
        clip.animate([=, &piece](int step) {
            const double fall = staggered(step, period, i, count);
            piece.pose = {
                .offset = {8 * swing(fall + jitter(i, 1), 1), (area.height + particleSize) * fall * (0.4 + 0.6 * fall)},
                .zoom = 0.65 + 0.35 * jitter(i, 2),
                .stretchX = 0.25 + 0.75 * wave(fall + jitter(i, 3), 0.34),
                .rotation = 360 * jitter(i, 4) + 140 * fall};
        });
    }
}

void addRays(Clip& clip, Point centre, double radius, int period) {
    Graphic& rays = clip.addPicture("common/rays", Rect::around(centre, radius, radius));
    rays.pose.zoom = 2;  // Light may be soft, and a small picture is ready within the frame that first needs it.
    rays.blend = Blend::Add;
    // One period turns the picture by one ray, 360 / 12 = 30 degrees, after which it looks as it
    // did at the start, so the jump back to 0 is not seen. With a period of 20 that is 1.5 degrees
    // a step.
    clip.animate([=, &rays](int step) { rays.pose.rotation = 360.0 / raysInPicture * (step % period) / period; });
}

}  // namespace sarvento
