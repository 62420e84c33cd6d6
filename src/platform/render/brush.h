#pragma once

#include "platform/render/quad.h"
#include "runtime/display/art.h"

namespace sarvento {

/// Puts pixels on the frame with a placement's alpha, brightness and blend.
class Brush {
public:
    explicit Brush(const Placement& placement)
        : opacity_(toWeight(placement.alpha)),
          white_(toWeight(placement.alpha * std::clamp(placement.brightness - 1, 0.0, 1.0))),
          color_(placement.brightness > 1 ? opacity_ - white_ : toWeight(placement.alpha * placement.brightness)),
          adds_(placement.blend == Blend::Add) {}

    /// Whether an opaque pixel hides what is below it.
    bool covers() const { return opacity_ == fullWeight && !adds_; }
    bool isPlain() const { return color_ == fullWeight && !adds_; }

    /// Paints a run of pixels, which `source(x, count)` gives four at a time.
    template <typename Source>
    void paint(Pixel* target, int length, Source source) const {
        if (isPlain()) return blend(target, length, source, [](Quad above, Quad below) { return over(above, below); });
        blend(target, length, source, [brush = *this](Quad above, Quad below) {
            return brush.adds_ ? added(brush.tinted(above), below) : over(brush.tinted(above), below);
        });
    }

    void fill(Pixel* target, int length, Pixel color) const {
        if (color != 0) paint(target, length, [color](int, int) { return Quad{} + color; });
    }

private:
    template <typename Source, typename Combine>
    static void blend(Pixel* target, int length, Source source, Combine combine) {
        forEachQuad(length, [=](int x, int count) {
            const Quad above = source(x, count);
            if (!isClear(above)) storeQuad(target + x, combine(above, loadQuad(target + x, count)), count);
        });
    }

    Quad tinted(Quad quad) const {
        const Lanes light = alphaOf(quad) * white_;
        const Quad colors = joinWeighted(blueAndRed(quad) * color_ + light, greenAndAlpha(quad) * color_ + light);
        const auto alpha = reinterpret_cast<Quad>(greenAndAlpha(quad) * opacity_);
        return (colors & ~opaqueBlack) | (alpha & opaqueBlack);
    }

    std::uint16_t opacity_;
    std::uint16_t white_;  // How much white a pixel is given.
    std::uint16_t color_;  // How much of its own colour it keeps.
    bool adds_;
};

}  // namespace sarvento
