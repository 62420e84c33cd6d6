/*
 * Records which tiles of a frame have changed and turns them into rectangles to repaint. Areas are
 * widened to whole tiles as they are added, so overlapping ones merge. The frame must start at the
 * origin, as tile indexes come straight from pixel coordinates.
 */
#include "platform/render/damage.h"

namespace sarvento {
namespace {

constexpr int tileSize = 16;

constexpr int tilesFor(int pixels) {
    return (pixels + tileSize - 1) / tileSize;
}

}  // namespace

Damage::Damage(const PixelRect& frame) : frame_(frame), tiles_(tilesFor(frame.width), tilesFor(frame.height)) {}

void Damage::add(const PixelRect& area) {
    const PixelRect shown = area.intersected(frame_);
    if (shown.isEmpty()) return;
    // Rows 15 and 16 alone mark two tiles: the start rounds down and the end up.
    for (int y = shown.y / tileSize; y < tilesFor(shown.bottom()); ++y) {
        std::fill(tiles_.row(y) + shown.x / tileSize, tiles_.row(y) + tilesFor(shown.right()), 1);
    }
}

std::vector<PixelRect> Damage::strips() const {
    std::vector<PixelRect> strips;
    for (int y = 0; y < tiles_.height; ++y) {
        for (int x = 0; x < tiles_.width; ++x) {
            if (tiles_.row(y)[x] == 0) continue;
            const PixelRect tile = PixelRect{x * tileSize, y * tileSize, tileSize, tileSize}.intersected(frame_);
            // A marked tile with no marked neighbour on its left opens a strip, so back() always
            // exists below.
            if (x == 0 || tiles_.row(y)[x - 1] == 0) strips.emplace_back();
            strips.back() = strips.back().united(tile);
        }
    }
    return strips;
}

std::vector<PixelRect> Damage::rectangles() const {
    std::vector<PixelRect> rectangles;
    for (const PixelRect& strip : strips()) {
        // Strips come from the top down, so a rectangle only ever grows downwards.
        const auto above = std::ranges::find_if(rectangles, [&](const PixelRect& other) {
            return other.x == strip.x && other.width == strip.width && other.bottom() == strip.y;
        });
        if (above == rectangles.end()) {
            rectangles.push_back(strip);
        } else {
            above->height += strip.height;
        }
    }
    return rectangles;
}

}  // namespace sarvento
