/*
 * Plays a sound through a channel that exists only while it is playing, and remembers the position
 * when that channel is closed.
 */
#include "sound/sounds.h"

namespace sarvento {

void ResumableSound::play(std::optional<Millis> position) {
    // Closes a running channel first, which also updates the position that the next line falls
    // back on.
    stop();
    channel_.emplace(sound_, position.value_or(currentPosition_), repetitions_, [this] { onComplete(); });
}

void ResumableSound::stop() {
    if (!channel_) return;
    currentPosition_ = channel_->position();
    channel_.reset();
}

BackgroundSound::BackgroundSound(const SoundAsset& sound, Millis startTime) : ResumableSound(sound, maxLoop) {
    play(startTime);
}

SimpleSound::SimpleSound(const SoundAsset& sound, Millis startTime, Callback onSoundComplete)
    : ResumableSound(sound, 1), onSoundComplete_(std::move(onSoundComplete)) {
    play(startTime);
}

}  // namespace sarvento
