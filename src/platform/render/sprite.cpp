/*
 * Trims a rasterised image to the pixels that show and sets them inside a margin, noting where
 * they lie from the art's origin.
 */
#include "platform/render/sprite.h"

namespace sarvento {
namespace {

PixelRect inkOf(const Image& image) {
    PixelRect ink;
    for (int y = 0; y < image.height; ++y) {
        const Pixel* row = image.row(y);
        int left = 0;
        int right = image.width;
        while (left < right && row[left] == 0) ++left;
        while (left < right && row[right - 1] == 0) --right;
        // A clear row gives an empty rectangle, which `united` ignores, so a wholly clear image
        // has empty ink.
        ink = ink.united(PixelRect::between(left, y, right, y + 1));
    }
    return ink;
}

}  // namespace

Sprite::Sprite(const Image& whole, int x, int y) {
    const PixelRect kept = inkOf(whole);
    image = Image(kept.width + 2 * margin, kept.height + 2 * margin);
    for (int row = 0; row < kept.height; ++row) {
        std::copy_n(whole.row(kept.y + row) + kept.x, kept.width, image.row(margin + row) + margin);
    }
    ink = kept.moved(x, y);
    // An opaque image has had nothing trimmed, so its ink is all of it.
    isOpaque = std::ranges::all_of(whole.pixels, [](Pixel pixel) { return pixel >= opaqueBlack; });
}

}  // namespace sarvento
