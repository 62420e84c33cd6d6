#pragma once

#include "runtime/display/geometry.h"

namespace sarvento {

/// Rounds down. What lies far off any screen is pulled in, so that it cannot overflow.
inline int floorToPixel(double position) {
    constexpr double farOff = 1e6;
    return static_cast<int>(std::floor(std::clamp(position, -farOff, farOff)));
}

inline int ceilToPixel(double position) {
    return -floorToPixel(-position);
}

/// Far above the noise of floating point, and far below what can be seen.
constexpr double pixelTolerance = 1e-4;

/// The nearest edge between pixels. Two ways of computing one position give the same edge, even at a half.
inline int snapToPixel(double position) {
    return floorToPixel(position + 0.5 + pixelTolerance);
}

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static constexpr PixelRect between(int left, int top, int right, int bottom) {
        return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    }
    /// Rectangles that abut still do so when snapped.
    static PixelRect snapped(const Rect& rect) {
        return between(snapToPixel(rect.x), snapToPixel(rect.y), snapToPixel(rect.right()), snapToPixel(rect.bottom()));
    }
    /// Every pixel that the rectangle touches.
    static PixelRect covering(const Rect& rect) {
        return between(floorToPixel(rect.x), floorToPixel(rect.y), ceilToPixel(rect.right()),
                       ceilToPixel(rect.bottom()));
    }

    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr std::size_t pixelCount() const { return static_cast<std::size_t>(width) * height; }
    constexpr Rect toRect() const { return {1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height}; }
    constexpr PixelRect moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
    constexpr PixelRect grown(int margin) const {
        return between(x - margin, y - margin, right() + margin, bottom() + margin);
    }

    constexpr PixelRect intersected(const PixelRect& other) const {
        return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                       std::min(bottom(), other.bottom()));
    }
    constexpr PixelRect united(const PixelRect& other) const {
        if (isEmpty() || other.isEmpty()) return isEmpty() ? other : *this;
        return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                       std::max(bottom(), other.bottom()));
    }

    bool operator==(const PixelRect&) const = default;
};

}  // namespace sarvento
