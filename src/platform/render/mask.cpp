/*
 * Combines and thickens coverage masks. stamp() scales a shape into an area of another mask, first
 * summing source rows into a line of column totals and then summing along it. grown() presses a
 * round pen onto the shape's edge pixels, which is enough because pixels further in reach no
 * further out.
 */
#include "platform/render/mask.h"

#include <numeric>

#include "platform/render/area_filter.h"
#include "platform/render/quad.h"

namespace sarvento {
namespace {

constexpr int covered = 255;

AreaFilter filterFor(int sourceSize, double from, double length, int firstPixel, int pixels) {
    // For 20 source pixels over a length of 10 from 2.5, the step is 2 and target pixel 2 starts
    // at -1. Half of it lies before the shape, and counts as clear.
    const double step = sourceSize / length;
    return {sourceSize, pixels, (firstPixel - from) * step, step, AreaFilter::Beyond::Clear};
}

void sumRows(const Mask& shape, AreaFilter::Taps taps, std::vector<int>& sums) {
    std::ranges::fill(sums, 0);
    for (const int weight : taps.weights) {
        const std::uint8_t* row = shape.row(taps.first++);
        for (std::size_t x = 0; x < sums.size(); ++x) sums[x] += row[x] * weight;
    }
}

/// What a round pen adds to the coverage of the pixel under its middle, for each pixel around.
Grid<std::int16_t> roundPen(double radius) {
    const int reach = ceilToPixel(radius);
    Grid<std::int16_t> pen(2 * reach + 1, 2 * reach + 1);
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // At radius 2.5, a pixel 3 away gets -127: under a full middle it ends at 128, under a
            // half covered one at about 0.
            const double depth = std::clamp(radius - std::hypot(x, y), -1.0, 1.0);
            pen.row(y + reach)[x + reach] = static_cast<std::int16_t>(depth * covered);
        }
    }
    return pen;
}

void press(Mask& target, const Grid<std::int16_t>& pen, int left, int top, std::int16_t coverage) {
    for (int y = 0, size = pen.width; y < size; ++y) {
        std::uint8_t* row = target.row(top + y) + left;
        const std::int16_t* depths = pen.row(y);
        for (int x = 0; x < size; ++x) {
            // The present value is the lower bound, so a press never lightens a pixel and the
            // order of presses does not matter.
            row[x] = static_cast<std::uint8_t>(std::clamp<int>(depths[x] + coverage, row[x], covered));
        }
    }
}

bool isOnEdge(const Mask& shape, int x, int y) {
    const std::uint8_t* at = shape.row(y) + x;
    if (*at != covered) return *at != 0;
    // A full pixel counts only if it touches an empty one; beside a partly covered pixel, that one
    // does the work. Reads all four neighbours, so the pixel must not lie at the mask's border.
    return std::min({at[-1], at[1], at[-shape.width], at[shape.width]}) == 0;
}

}  // namespace

void stamp(Mask& target, const Mask& shape, const Rect& area) {
    const PixelRect pixels = PixelRect::covering(area).intersected(target.bounds());
    const AreaFilter across = filterFor(shape.width, area.x, area.width, pixels.x, pixels.width);
    const AreaFilter down = filterFor(shape.height, area.y, area.height, pixels.y, pixels.height);
    std::vector<int> sums(shape.width);
    for (int y = 0; y < pixels.height; ++y) {
        sumRows(shape, down[y], sums);
        std::uint8_t* row = target.row(pixels.y + y) + pixels.x;
        for (int x = 0; x < pixels.width; ++x) {
            const auto [first, weights] = across[x];
            const int sum = std::inner_product(weights.begin(), weights.end(), sums.begin() + first, 0);
            // Both passes leave their weights in the sum, so it is divided once, at the end, and
            // loses less to rounding. At most 255 * 256 * 256, it fits an int.
            row[x] = static_cast<std::uint8_t>(std::min(row[x] + sum / (fullWeight * fullWeight), covered));
        }
    }
}

Mask grown(const Mask& shape, double radius) {
    const Grid<std::int16_t> pen = roundPen(radius);
    const int reach = pen.width / 2;
    // Leaves room for the pen and for the neighbours that isOnEdge() reads.
    const PixelRect inner = shape.bounds().grown(-reach - 1);
    Mask result = shape;
    for (int y = inner.y; y < inner.bottom(); ++y) {
        for (int x = inner.x; x < inner.right(); ++x) {
            // Edges are sought in the original, not the result, or freshly pressed pixels would be
            // grown again.
            if (isOnEdge(shape, x, y)) press(result, pen, x - reach, y - reach, shape.row(y)[x]);
        }
    }
    return result;
}

}  // namespace sarvento
