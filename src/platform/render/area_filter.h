#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace sarvento {

/// Scales along one axis: each target pixel is the mean of the stretch of the source that it covers. When enlarging,
/// that stretch is kept one pixel long, which interpolates linearly.
class AreaFilter {
public:
    /// What the source is taken to be beyond its ends.
    enum class Beyond { Clear, Edge };

    /// The weights, in 256ths, of consecutive source pixels.
    struct Taps {
        int first;
        std::span<const std::uint16_t> weights;
    };

    /// Target pixel 0 begins at `start` in the source, and each is `step` source pixels long.
    AreaFilter(int sourceSize, int targetSize, double start, double step, Beyond beyond);

    Taps operator[](int target) const {
        return {firsts_[target], {weights_.data() + static_cast<std::size_t>(target) * tapCount_, tapCount_}};
    }
    /// The same for every target pixel, which keeps the loops over them predictable.
    std::size_t tapCount() const { return tapCount_; }

private:
    std::size_t tapCount_;
    std::vector<int> firsts_;
    std::vector<std::uint16_t> weights_;
};

}  // namespace sarvento
