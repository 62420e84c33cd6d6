#pragma once

#include <vector>

#include "platform/render/image.h"

namespace sarvento {

/// The parts of a frame that need painting again, kept as a grid of tiles.
class Damage {
public:
    explicit Damage(const PixelRect& frame);

    void add(const PixelRect& area);

    /// Runs of tiles, one tile high, from the top.
    std::vector<PixelRect> strips() const;
    /// The same pixels in fewer rectangles.
    std::vector<PixelRect> rectangles() const;

private:
    PixelRect frame_;
    Grid<std::uint8_t> tiles_;
};

}  // namespace sarvento
