/*
 * Provides the points, rectangles and affine maps that layout, drawing and pointer lookup share.
 * Rectangles may have zero or negative sizes, which count as empty, and uniting and intersecting
 * rely on that. Matrices compose from right to left, so the rightmost map applies to a point
 * first.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sarvento {

/// Halves go up, also below zero.
inline double roundHalfUp(double value) {
    // 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
    return std::floor(value + 0.5);
}

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }
    static constexpr Rect between(Point topLeft, Point bottomRight) {
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to just one.
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // A margin above half the size turns the size negative, which isEmpty reports; a negative
    // margin enlarges the rectangle.
    constexpr Rect inset(double dx, double dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }
    constexpr Rect inset(double margin) const { return inset(margin, margin); }

    constexpr Rect united(const Rect& other) const {
        // An empty side adds nothing, not even its position, so a default Rect can start a running
        // union.
        if (isEmpty() || other.isEmpty()) return isEmpty() ? other : *this;
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }
    // Rectangles that do not meet give a negative size: spans 0 to 10 and 20 to 30 yield x 20 and
    // width -10, which is empty.
    constexpr Rect intersected(const Rect& other) const {
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    }

    bool operator==(const Rect&) const = default;
};

/// An affine map: x' = xx * x + xy * y + dx, y' = yx * x + yy * y + dy.
struct Matrix {
    // Declared column by column, yx before xy; the braced lists in rotation and in the product
    // depend on this order.
    double xx = 1;
    double yx = 0;
    double xy = 0;
    double yy = 1;
    double dx = 0;
    double dy = 0;

    static constexpr Matrix translation(Point by) { return {.dx = by.x, .dy = by.y}; }
    static constexpr Matrix scaling(double x, double y) { return {.xx = x, .yy = y}; }
    /// Clockwise on the screen.
    static Matrix rotation(double degrees) {
        // With y pointing down, 90 degrees takes (1, 0) to (0, 1), a clockwise turn.
        const double angle = degrees * std::numbers::pi / 180;
        return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)};
    }

    constexpr Point operator*(Point p) const { return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy}; }
    /// `first`, then this.
    constexpr Matrix operator*(const Matrix& first) const {
        // The offset of `first` passes through this whole map. Scaling by 2 after a shift of 5
        // moves by 10; in the other order the shift stays 5.
        const Point origin = *this * Point{first.dx, first.dy};
        return {xx * first.xx + xy * first.yx,
                yx * first.xx + yy * first.yx,
                xx * first.xy + xy * first.yy,
                yx * first.xy + yy * first.yy,
                origin.x,
                origin.y};
    }
    /// The upright box around the mapped rectangle.
    constexpr Rect operator*(const Rect& rect) const {
        // Absolute values keep the size positive under mirroring and turning. A quarter turn makes
        // a 40 by 10 box 10 by 40, since the height then feeds the width.
        const auto size = [](double a, double b) { return (a < 0 ? -a : a) + (b < 0 ? -b : b); };
        return Rect::around(*this * rect.centre(), size(xx * rect.width, xy * rect.height),
                            size(yx * rect.width, yy * rect.height));
    }

    bool operator==(const Matrix&) const = default;
};

}  // namespace sarvento
