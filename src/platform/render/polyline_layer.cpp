/*
 * Draws a line through a list of points, with an edge that fades over one pixel. The constructor
 * carries the points to the screen, makes a segment of each neighbouring pair and sets the area
 * that holds them all. Painting goes a run of a row at a time: each segment narrows the run to
 * what it may touch, distances become weights, and the brush lays down the colour so weighted.
 */
#include <array>

#include "platform/render/layer.h"
#include "platform/render/pixel.h"

namespace sarvento {
namespace {

/// One straight piece, in pixels.
class Segment {
public:
    Segment(Point from, Point to) : from_(from), along_(to - from) {
        const double lengthSquared = along_.x * along_.x + along_.y * along_.y;
        // Its dot product with an offset is the share of the way along: (0.25, 0) for a piece of
        // (4, 0), so the offset (2, 3) gives 0.5. A piece without length must not divide by zero.
        if (lengthSquared > 0) projection_ = along_ * (1 / lengthSquared);
    }

    double distanceTo(Point point) const {
        const Point offset = point - from_;
        const Point gap = offset - along_ * std::clamp(offset.x * projection_.x + offset.y * projection_.y, 0.0, 1.0);
        return std::sqrt(gap.x * gap.x + gap.y * gap.y);
    }

    /// A run of the row that holds every pixel within `reach` of the segment.
    std::pair<int, int> runNear(double y, double reach) const {
        const double below = y - from_.y;
        if (below < std::min(along_.y, 0.0) - reach || below > std::max(along_.y, 0.0) + reach) return {};
        // Only the part of the segment within `reach` above or below the row can matter. From (0,
        // 0) to (10, 10), with y 5 and reach 1, x goes from 4 to 6, and the run from 3 to 7.
        const auto xAt = [&](double dy) { return from_.x + along_.x * std::clamp(dy / along_.y, 0.0, 1.0); };
        const double a = along_.y == 0 ? from_.x : xAt(below - reach);
        const double b = along_.y == 0 ? from_.x + along_.x : xAt(below + reach);
        return {floorToPixel(std::min(a, b) - reach), ceilToPixel(std::max(a, b) + reach)};
    }

private:
    Point from_;
    Point along_;
    Point projection_;
};

class PolylineLayer final : public Layer {
public:
    PolylineLayer(const Polyline& line, const Placement& placement) : Layer(placement), color_(toPixel(line.color)) {
        const Matrix& matrix = placement.toScreen;
        // The root of the determinant is the matrix's mean scale. A width of 4 at scale 2 gives
        // 4.5: full weight up to 3.5 from the middle, none from 4.5.
        reach_ = line.width * std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx)) / 2 + 0.5;
        Rect extent;
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            const Point point = matrix * line.points[i];
            extent = extent.united(Rect::around(point, 2 * reach_, 2 * reach_));
            if (i > 0) segments_.emplace_back(matrix * line.points[i - 1], point);
            if (line.points.size() == 1) segments_.emplace_back(point, point);  // A dot.
        }
        setArea(PixelRect::covering(extent));
    }

    void paint(Pixel* row, int y, int left, int right) const override {
        // The coverage array has a fixed size, so 1100 pixels go as 512, 512 and 76.
        for (; right - left > longestRun; left += longestRun) paintRun(row, y, left, left + longestRun);
        paintRun(row, y, left, right);
    }

private:
    static constexpr int longestRun = 512;

    /// Where segments meet, the greater coverage counts, so that a translucent line has no darker joints.
    void paintRun(Pixel* row, int y, int left, int right) const {
        std::array<std::uint32_t, longestRun> coverage;
        int first = right;
        int last = left;
        for (const Segment& segment : segments_) {
            const auto [from, to] = segment.runNear(y + 0.5, reach_);
            const int begin = std::max(from, left);
            const int end = std::min(to, right);
            if (begin >= end) continue;
            // `first` and `last` start out crossed, so this holds just until a segment reaches the
            // run. Rows that none reaches skip the filling.
            if (first >= last) coverage.fill(0);
            for (int x = begin; x < end; ++x) {
                const std::uint32_t covered = toWeight(reach_ - segment.distanceTo({x + 0.5, y + 0.5}));
                coverage[x - left] = std::max(coverage[x - left], covered);
            }
            first = std::min(first, begin);
            last = std::max(last, end);
        }
        // Pixels between two segments are passed on as well, with a weight of 0.
        if (first < last) paintCovered(row + first, last - first, &coverage[first - left]);
    }

    void paintCovered(Pixel* target, int length, const std::uint32_t* coverage) const {
        brush_.paint(target, length, [coverage, color = Quad{} + color_](int x, int count) {
            return weighted(color, perPixel(loadQuad(coverage + x, count)));
        });
    }

    Pixel color_;
    double reach_;  // From the middle of the line to where its soft edge ends.
    std::vector<Segment> segments_;
};

}  // namespace

std::unique_ptr<Layer> polylineLayer(const Polyline& line, const Placement& placement) {
    return std::make_unique<PolylineLayer>(line, placement);
}

}  // namespace sarvento
