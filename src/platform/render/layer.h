#pragma once

#include <memory>
#include <optional>

#include "platform/render/brush.h"
#include "platform/render/sprite.h"

namespace sarvento {

/// One item of a draw list, ready to be painted. A pixel comes out the same whatever part it is painted with, and
/// several threads may paint different parts at once.
class Layer {
public:
    explicit Layer(const Placement& placement) : brush_(placement), clip_(PixelRect::snapped(placement.clip)) {}
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    virtual ~Layer() = default;

    /// No pixel outside it is touched.
    const PixelRect& area() const { return area_; }
    /// Nothing below shows here.
    const PixelRect& opaqueArea() const { return opaqueArea_; }

    /// Paints one row, from `left` up to `right`. Those lie within the area.
    virtual void paint(Pixel* row, int y, int left, int right) const = 0;

protected:
    void setArea(const PixelRect& area) { area_ = area.intersected(clip_); }
    void setOpaqueArea(const PixelRect& area) {
        if (brush_.covers()) opaqueArea_ = area.intersected(area_);
    }

    const Brush brush_;

private:
    PixelRect clip_;
    PixelRect area_;
    PixelRect opaqueArea_;
};

// Boxes and polylines are painted straight from their geometry; pictures and texts from their sprites.
std::unique_ptr<Layer> boxLayer(const Box& box, const Placement& placement);
std::unique_ptr<Layer> polylineLayer(const Polyline& line, const Placement& placement);
std::unique_ptr<Layer> spriteLayer(std::shared_ptr<const Sprite> sprite, const DrawItem& item);

/// Only moved, so that its rasterised pixels can go to the screen one for one.
inline bool isAtRest(const Placement& placement) {
    const Matrix& matrix = placement.toScreen;
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    return near(matrix.xx, std::abs(placement.density.x)) && near(matrix.yy, std::abs(placement.density.y)) &&
           near(matrix.xy, 0) && near(matrix.yx, 0);
}

/// Nothing for a map that squeezes things too thin to be seen, as when a card stands on edge.
inline std::optional<Matrix> inverseOf(const Matrix& m) {
    constexpr double mostPerPixel = 1000;
    const double determinant = m.xx * m.yy - m.xy * m.yx;
    const double largest = std::max({std::abs(m.xx), std::abs(m.xy), std::abs(m.yx), std::abs(m.yy)});
    if (std::abs(determinant) * mostPerPixel <= largest) return std::nullopt;
    const Matrix turn{m.yy / determinant, -m.yx / determinant, -m.xy / determinant, m.xx / determinant};
    return turn * Matrix::translation({-m.dx, -m.dy});
}

}  // namespace sarvento
