#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sarvento {
namespace {

constexpr float ceiling = 0.98F;
/// Per block: from half to full gain in about a quarter of a second.
constexpr float recovery = 1.004F;

}  // namespace

float Limiter::process(float sample) {
    const int intoBlock = position_ % blockLength;
    if (intoBlock == 0) aimForNextBlock();
    const float leaving = std::exchange(held_[position_], sample);
    position_ = (position_ + 1) % delay;
    return leaving * std::lerp(gain_, targetGain_, static_cast<float>(intoBlock) / blockLength);
}

/// The target suits both the block that leaves now and the one after it, so both ends of every ramp are safe.
void Limiter::aimForNextBlock() {
    float peak = ceiling;
    for (const float sample : held_) peak = std::max(peak, std::abs(sample));
    gain_ = targetGain_;
    targetGain_ = std::min(ceiling / peak, gain_ * recovery);
}

}  // namespace sarvento
