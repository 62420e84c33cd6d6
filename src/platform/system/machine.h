#pragma once

// The small things that the machine provides.

#include "runtime/outside.h"

namespace sarvento {

class SystemClock final : public WallClock {
public:
    Millis sinceEpoch() const override;
};

/// Traces go to standard output, and errors to standard error.
class StandardConsole final : public Console {
public:
    void trace(const std::string& line) override;
    void error(const std::string& line) override;
};

/// A seed that differs at every call.
std::uint64_t freshSeed();

/// Makes a write to a closed pipe, or past a file size limit, fail like any other, where it would end the process.
void surviveFailedWrites();

}  // namespace sarvento
