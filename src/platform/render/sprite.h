#pragma once

#include "platform/render/image.h"
#include "runtime/display/art.h"

namespace sarvento {

/// A rasterised picture or text.
struct Sprite {
    /// The clear margin around the pixels, into which the edges of a posed sprite fade.
    static constexpr int margin = 1;

    Sprite() = default;
    /// Keeps just the part of `whole` that shows. Its corner lies at (`x`, `y`) from the art's origin.
    explicit Sprite(const Image& whole, int x = 0, int y = 0);

    Image image;
    PixelRect ink;  // Where the image, less its margin, lies from the art's origin.
    bool isOpaque = false;
};

/// The pixels that a picture is rasterised to: enough to reach its neighbour wherever it is snapped to.
inline PixelRect rasterOf(Size size, Point density) {
    const auto pixels = [](double length) { return std::max(ceilToPixel(std::abs(length) - pixelTolerance), 1); };
    return {0, 0, pixels(size.width * density.x), pixels(size.height * density.y)};
}

}  // namespace sarvento
