/*
 * Works out, for each target pixel, the first source pixel it draws on and a fixed number of
 * weights from there.
 */
#include "platform/render/area_filter.h"

#include "platform/render/quad.h"

namespace sarvento {

AreaFilter::AreaFilter(int sourceSize, int targetSize, double start, double step, Beyond beyond) {
    const double length = std::max(step, 1.0);
    // A stretch of 2.5 pixels, say from 0.75 to 3.25, touches four: one more than its length
    // rounded up.
    const int tapCount = std::min(ceilToPixel(length) + 1, sourceSize);
    tapCount_ = tapCount;
    for (int target = 0; target < targetSize; ++target) {
        double from = start + (target + 0.5) * step - length / 2;
        if (beyond == Beyond::Edge) from = std::max(std::min(from, sourceSize - length), 0.0);
        const auto weightUpTo = [&](int edge) { return toWeight((edge - from) / length); };
        const int first = firsts_.emplace_back(std::clamp(floorToPixel(from), 0, sourceSize - tapCount));
        // Differences of a running total, so that rounding errors do not add up.
        for (int at = first; at < first + tapCount; ++at) weights_.push_back(weightUpTo(at + 1) - weightUpTo(at));
    }
}

}  // namespace sarvento
