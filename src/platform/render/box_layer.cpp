/*
 * Paints a box with rounded corners, a border, and gradients that run from top to bottom. The
 * constructor finds the map from the screen to a space centred on the box and measured in pixels,
 * where two rounded rectangles describe the outer edge and the inside of the border. Painting
 * takes pixels through that map to colorAt(), except that the even middle of an upright row is
 * filled with one colour.
 */
#include "platform/render/layer.h"
#include "platform/render/pixel.h"

namespace sarvento {
namespace {

/// A rectangle with rounded corners, centred on the origin and measured in pixels.
struct RoundedRect {
    Point half;
    double radius = 0;

    RoundedRect inset(double margin) const { return {half - Point{margin, margin}, std::max(radius - margin, 0.0)}; }

    /// How much of the pixel centred there lies inside.
    std::uint16_t coverageAt(Point point) const {
        // From here the corner's centre is the origin, so only a point beyond it both ways is
        // measured along the diagonal. A point right on the edge has distance 0 and is half
        // covered; half a pixel further in, it is fully covered.
        const double x = std::abs(point.x) - half.x + radius;
        const double y = std::abs(point.y) - half.y + radius;
        const double distance = (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - radius;
        return toWeight(0.5 - distance);
    }

    /// How far it reaches to either side at that height; negative where it does not.
    double reachAt(double y) const {
        if (std::abs(y) > half.y) return -1;
        // With a half size of 20 by 10 and radius 5, height 9 is 4 into the corner, which leaves 3
        // of the radius: the reach is 20 - 5 + 3 = 18.
        const double intoCorner = std::clamp(std::abs(y) - half.y + radius, 0.0, radius);
        return half.x - radius + std::sqrt(radius * radius - intoCorner * intoCorner);
    }
};

class BoxLayer final : public Layer {
public:
    BoxLayer(const Box& box, const Placement& placement)
        : Layer(placement), fill_(box.style.fill), border_(box.style.border) {
        const Matrix toScreen = isAtRest(placement) ? snapped(box.size, placement.toScreen) : placement.toScreen;
        const Point scale{std::hypot(toScreen.xx, toScreen.yx), std::hypot(toScreen.xy, toScreen.yy)};
        const std::optional<Matrix> toUnits = inverseOf(toScreen);
        if (!toUnits) return;
        const Point half{box.size.width * scale.x / 2, box.size.height * scale.y / 2};
        // Read from the right: screen to the box's own units, those to pixels, then the middle to
        // the origin.
        toBox_ = Matrix::translation(half * -1) * Matrix::scaling(scale.x, scale.y) * *toUnits;
        // The order matters: place() needs both the map and the outer radius.
        shape(box.style, half, placement.toScreen);
        place(toScreen * boundsOf(box));
    }

    void paint(Pixel* row, int y, int left, int right) const override {
        if (!isUpright()) return paintEach(row, y, left, right);
        // Between its two ends, a row of an upright box is of one colour.
        const double height = (toBox_ * Point{0, y + 0.5}).y;
        // The colour is even in two cases: well inside the border, where there is only fill, and
        // between the corners, where it depends on the height alone. The second serves rows that
        // run along the top or bottom border.
        const double flatReach = std::max(inner_.inset(1).reachAt(height), inner_.half.x - inner_.radius - 1);
        // One pixel wider than the box, as its soft edge fades out half a pixel beyond it.
        const auto [begin, end] = runWithin(outer_.inset(-1).reachAt(height), left, right);
        const auto [flatBegin, flatEnd] = runWithin(flatReach, begin, end);
        paintEach(row, y, begin, flatBegin);
        brush_.fill(row + flatBegin, flatEnd - flatBegin, colorAt({0, height}));
        paintEach(row, y, flatEnd, end);
    }

private:
    /// Puts the box's edges between pixels, and keeps a hairline from vanishing.
    static Matrix snapped(Size size, const Matrix& toScreen) {
        const Rect pixels = PixelRect::snapped(toScreen * Rect{0, 0, size.width, size.height}).toRect();
        return Matrix::translation({pixels.x, pixels.y}) *
               Matrix::scaling(std::max(pixels.width, 1.0) / size.width, std::max(pixels.height, 1.0) / size.height);
    }

    void shape(const BoxStyle& style, Point half, const Matrix& toScreen) {
        // Under an uneven scale, corners and border follow the smaller one. The map before
        // snapping is used, so snapping does not alter their size.
        const double scale = std::min(std::hypot(toScreen.xx, toScreen.yx), std::hypot(toScreen.xy, toScreen.yy));
        outer_ = {half, std::clamp(style.radius * scale, 0.0, std::min(half.x, half.y))};
        inner_ = outer_.inset(style.borderWidth * scale);
    }

    void place(const Rect& onScreen) {
        // The tolerance keeps a rounding error from adding a row of pixels; a turned box gets an
        // extra pixel for its soft edge.
        setArea(PixelRect::covering(onScreen.inset(isUpright() ? pixelTolerance : -1)));
        if (!isUpright() || !fill_.isOpaque()) return;
        // An opaque fill is enough, because the border is painted over it. The rounded ends are
        // left out.
        setOpaqueArea(PixelRect::covering(onScreen.inset(outer_.radius, 0)).grown(-2));
    }

    bool isUpright() const { return toBox_.xy == 0 && toBox_.yx == 0; }

    /// The part of a run of pixels that is no further than `reach` from the box's middle.
    std::pair<int, int> runWithin(double reach, int left, int right) const {
        // For a box over pixels 0 to 9 the middle is 4.5, and a reach of 5 gives the run from 0 up
        // to 10. A negative reach gives an empty run, never a reversed one.
        const double middle = -toBox_.dx / toBox_.xx - 0.5;
        const int begin = std::clamp(ceilToPixel(middle - reach), left, right);
        return {begin, std::clamp(floorToPixel(middle + reach) + 1, begin, right)};
    }

    void paintEach(Pixel* row, int y, int left, int right) const {
        brush_.paint(row + left, right - left, [&](int x, int count) {
            Quad quad{};
            for (int i = 0; i < count; ++i) quad[i] = colorAt(toBox_ * Point{left + x + i + 0.5, y + 0.5});
            return quad;
        });
    }

    Pixel colorAt(Point point) const {
        const double depth = 0.5 + point.y / (2 * outer_.half.y);
        const std::uint16_t covered = outer_.coverageAt(point);
        const Pixel fill = fill_.at(depth);
        const std::uint16_t inside = std::min(inner_.coverageAt(point), covered);
        // Also catches a coverage of 0, which the division below could not take.
        if (inside == covered) return weighted(fill, covered);
        // Fill and border are mixed by their share of the covered part: 64 inside of 128 covered
        // gives half of each.
        return weighted(mixed(over(border_.at(depth), fill), fill, inside * fullWeight / covered), covered);
    }

    Gradient fill_;
    Gradient border_;
    Matrix toBox_;
    RoundedRect outer_;
    RoundedRect inner_;  // Within the border.
};

}  // namespace

std::unique_ptr<Layer> boxLayer(const Box& box, const Placement& placement) {
    return std::make_unique<BoxLayer>(box, placement);
}

}  // namespace sarvento
