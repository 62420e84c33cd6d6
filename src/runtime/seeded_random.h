#pragma once

#include <cstdint>

#include "runtime/outside.h"

namespace sarvento {

/// A counter passed through a 64-bit mixing function: fast, well spread, and the same on every machine.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : counter_(mix(seed)) {}

    double uniform() override {
        counter_ += 0x9e3779b97f4a7c15U;
        return static_cast<double>(static_cast<std::int64_t>(mix(counter_) >> 11U)) * 0x1p-53;
    }

private:
    static constexpr std::uint64_t mix(std::uint64_t bits) {
        bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
        bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
        return bits ^ (bits >> 31U);
    }

    std::uint64_t counter_;
};

}  // namespace sarvento
