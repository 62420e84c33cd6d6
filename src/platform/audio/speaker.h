#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/audio/mixer.h"

namespace sarvento {

/// Plays a mixer on the sound device. Opening that takes time and keeping it open takes CPU, so a thread of its own
/// opens it when there is something to hear and closes it after a long silence.
class Speaker {
public:
    explicit Speaker(Mixer& mixer);

    /// The mixer has something to play. False when there is known to be no device.
    bool wake();

private:
    void serve(const std::stop_token& stop);
    bool playUntilSilence(const std::stop_token& stop);
    bool awaitWake(const std::stop_token& stop, std::optional<Millis> patience);
    void restAfterFailure(const std::stop_token& stop);

    Mixer& mixer_;
    std::mutex mutex_;
    std::condition_variable_any woken_;
    bool isWoken_ = false;
    bool hasFailed_ = false;
    std::jthread thread_;
};

}  // namespace sarvento
