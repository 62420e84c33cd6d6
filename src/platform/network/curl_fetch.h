#pragma once

#include <atomic>
#include <string>

#include "runtime/types.h"

namespace sarvento {

struct FetchLimits {
    Millis time = 15s;  // For the whole exchange, however it trickles.
    std::size_t bytes = std::size_t{64} * 1024;
};

/// A blocking GET over http or https that gives the body of a successful reply. Anything else throws
/// `std::runtime_error` with the reason, as does setting `abandoned` from another thread.
std::string fetch(const std::string& url, const FetchLimits& limits, const std::atomic<bool>& abandoned);

}  // namespace sarvento
