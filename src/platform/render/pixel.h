#pragma once

// Colour arithmetic for one pixel at a time.

#include "platform/render/quad.h"
#include "runtime/display/art.h"

namespace sarvento {

inline Pixel toPixel(Color color) {
    const auto straight = static_cast<Pixel>(color.alpha << 24 | color.red << 16 | color.green << 8 | color.blue);
    return premultiplied(Quad{straight})[0];
}

inline Pixel weighted(Pixel pixel, std::uint16_t weight) {
    return weighted(Quad{pixel}, Lanes{} + weight)[0];
}

inline Pixel mixed(Pixel from, Pixel to, std::uint16_t weight) {
    return mixed(Quad{from}, Quad{to}, Lanes{} + weight)[0];
}

inline Pixel over(Pixel above, Pixel below) {
    return over(Quad{above}, Quad{below})[0];
}

/// A paint, ready for use.
class Gradient {
public:
    explicit Gradient(const Paint& paint) : top_(toPixel(paint.top)), bottom_(toPixel(paint.bottom)) {}

    /// From 0 at the top to 1 at the bottom; beyond those the colour stays.
    Pixel at(double position) const { return mixed(top_, bottom_, toWeight(position)); }
    bool isOpaque() const { return (top_ & bottom_) >= opaqueBlack; }

private:
    Pixel top_;
    Pixel bottom_;
};

}  // namespace sarvento
