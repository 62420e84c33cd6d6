// A leaf bends as a chain of upright strips, each of them flat, seen from a little below.

#include "slots/games/fendrak/turning_leaf.h"

#include "movie/motion.h"

namespace sarvento {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double degree = pi / 180;
constexpr int stripsOfPaper = 10;
/// How far up the screen a point moves for each unit that it lifts off the book.
constexpr double lift = 0.26;
/// Strips overlap by this much, so that no seam shows.
constexpr double overlap = 0.6;

enum class Side { Front, Back };

int stripsOf(const TurningLeaf& leaf) {
    return leaf.curl > 0 ? stripsOfPaper : 1;
}

/// From 0, lying on the right, to pi, lying on the left.
double angleOf(const TurningLeaf& leaf, int strip, int step) {
    const double lag = leaf.curl * (1 - 1.0 * strip / stripsOf(leaf));
    return pi * easeInOut(progress(progress(step, leaf.start, leaf.start + leaf.steps), lag, lag + 1 - leaf.curl));
}

/// Where on the screen one unit along a strip leads.
Point headingAt(double angle) {
    return {std::cos(angle), -lift * std::sin(angle)};
}

Point hingeOf(const TurningLeaf& leaf, int strip, int step) {
    Point hinge;
    for (int i = 0; i < strip; ++i) hinge = hinge + headingAt(angleOf(leaf, i, step));
    return hinge * (leaf.area.width / stripsOf(leaf));
}

/// Lays the x axis of `inner` along `heading` and keeps its y axis upright. A pose has no shear, but a square that is
/// stood on its corner and then stretched is a rhombus of any angle.
void shear(Clip& outer, Clip& inner, Point heading) {
    const double direction = std::atan2(heading.y, heading.x);
    const double halfAngle = (pi / 2 - direction) / 2;
    inner.pose = {.stretchX = std::hypot(heading.x, heading.y), .rotation = -45};
    outer.pose = {.zoom = std::numbers::sqrt2,
                  .stretchX = std::cos(halfAngle),
                  .stretchY = std::sin(halfAngle),
                  .rotation = (direction + halfAngle) / degree};
}

void addStrip(Clip& timeline, Clip& face, const TurningLeaf& leaf, Side side, int strip) {
    const double width = leaf.area.width / stripsOf(leaf);
    Clip& outer = face.addClip();
    Clip& inner = outer.addClip();
    inner.mask = Rect{0, leaf.area.y, width, leaf.area.height}.inset(-overlap);
    inner.addPicture(side == Side::Front ? leaf.front : leaf.back, leaf.area).x -= width * strip;
    timeline.animate([=, &outer, &inner](int step) {
        const double angle = angleOf(leaf, strip, step);
        outer.visible = (angle < pi / 2) == (side == Side::Front);
        shear(outer, inner, headingAt(angle));
        outer.pose.offset = hingeOf(leaf, strip, step);
        outer.pose.brightness = 1 - (side == Side::Front ? 0.3 : 0.16) * std::sin(angle);
    });
}

/// One side of a leaf. It is drawn only from step `from` to step `to`; at other times its neighbours cover it.
void addFace(Clip& timeline, Clip& book, const TurningLeaf& leaf, Side side, int from, int to) {
    Clip& face = book.addClip();
    for (int strip = 0; strip < stripsOf(leaf); ++strip) addStrip(timeline, face, leaf, side, strip);
    timeline.animate([=, &face](int step) { face.visible = from <= step && step <= to; });
}

}  // namespace

void addTurningLeaves(Clip& timeline, Clip& book, const std::vector<TurningLeaf>& leaves) {
    constexpr int never = std::numeric_limits<int>::max();
    const auto endOf = [&](std::size_t i) { return i < leaves.size() ? leaves[i].start + leaves[i].steps : never; };
    // On the right the next leaf to turn lies on top, and on the left the latest.
    for (std::size_t i = leaves.size(); i-- > 0;) {
        addFace(timeline, book, leaves[i], Side::Front, i > 0 ? leaves[i - 1].start : 0, endOf(i));
    }
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        addFace(timeline, book, leaves[i], Side::Back, leaves[i].start, i > 0 ? endOf(i + 1) : never);
    }
}

}  // namespace sarvento
