/*
 * Starts a sound and its completion timer together, and ends both on destruction. The position is
 * computed from the loop's clock.
 */
#include "runtime/playback.h"

#include <algorithm>

namespace sarvento {

Playback::Playback(const SoundAsset& sound, Millis position, int repetitions, Callback onComplete)
    : from_(std::clamp(position, 0ms, sound.length)),
      repetitionLength_(sound.length - from_),
      startedAt_(eventLoop().now()),
      channel_(outside().audio.start(sound, from_, repetitions)),
      completion_(eventLoop().setTimeout(repetitionLength_ * repetitions, std::move(onComplete))) {}

Playback::~Playback() {
    eventLoop().cancel(completion_);
    outside().audio.stop(channel_);
}

Millis Playback::position() const {
    // Begun at its very end, a sound has no length to divide by.
    if (repetitionLength_ == 0ms) return from_;
    // A 1000 ms sound begun at 400 repeats every 600 ms, so after 700 ms it is at 500.
    return from_ + (eventLoop().now() - startedAt_) % repetitionLength_;
}

}  // namespace sarvento
