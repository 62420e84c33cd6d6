#pragma once

#include "runtime/runtime.h"

namespace sarvento {

/// A sound that plays for as long as this object lives, or until it completes. It completes by the event loop's clock,
/// so play is the same without a sound card.
class Playback {
public:
    /// Every repetition starts at `position`. The handler may destroy the playback.
    Playback(const SoundAsset& sound, Millis position, int repetitions, Callback onComplete);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback();

    Millis position() const;

private:
    Millis from_;
    Millis repetitionLength_;
    Millis startedAt_;
    AudioOutput::Channel channel_;
    TimerId completion_;
};

}  // namespace sarvento
