#pragma once

#include <array>

namespace sarvento {

/// Turns the sound down just before a peak that would clip, and slowly up again. To see a peak coming it delays the
/// sound a little.
class Limiter {
public:
    static constexpr int blockLength = 64;
    static constexpr int delay = 2 * blockLength;

    float process(float sample);

private:
    void aimForNextBlock();

    std::array<float, delay> held_{};
    int position_ = 0;
    float gain_ = 1;  // At the start of the block that is leaving.
    float targetGain_ = 1;
};

}  // namespace sarvento
