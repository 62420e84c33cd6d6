#pragma once

#include <cstdint>

namespace sarvento {

/// Keeps one of SDL's subsystems running. Unlike SDL's own counting, it may be used from any thread.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t flag);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    /// When not, SDL's error tells why.
    bool isRunning() const { return isRunning_; }

private:
    std::uint32_t flag_;
    bool isRunning_;
};

}  // namespace sarvento
