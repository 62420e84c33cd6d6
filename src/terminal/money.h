#pragma once

#include <cstdint>

namespace sarvento {

/// The unit of bets, pays and wins.
using Credits = std::int64_t;
/// The unit of the balance and the payout budget: a tenth of a currency unit.
using Tenths = std::int64_t;
/// Seconds on the time server's clock; 0 while no time is known.
using ServerTime = std::int64_t;

/// No stored amount or time lies beyond this, which leaves 64 bits ample room for all the arithmetic on them.
constexpr std::int64_t largestNumber = 100'000'000'000'000'000;

}  // namespace sarvento
