#pragma once

#include <optional>

#include "runtime/playback.h"

namespace sarvento {

/// A sound that can be stopped, and played on from where it stopped.
class ResumableSound : public Interface {
public:
    /// Without a position, from where the last stop left it.
    void play(std::optional<Millis> position = std::nullopt);
    void stop();
    bool isPlaying() const { return channel_.has_value(); }

protected:
    ResumableSound(const SoundAsset& sound, int repetitions) : sound_(sound), repetitions_(repetitions) {}

private:
    virtual void onComplete() = 0;

    const SoundAsset& sound_;
    int repetitions_;
    std::optional<Playback> channel_;
    Millis currentPosition_{0};
};

/// Loops until it is stopped.
class BackgroundSound final : public ResumableSound {
public:
    static constexpr int maxLoop = 1000;

    BackgroundSound(const SoundAsset& sound, Millis startTime);

private:
    void onComplete() override { play(0ms); }
};

/// Plays once.
class SimpleSound final : public ResumableSound {
public:
    SimpleSound(const SoundAsset& sound, Millis startTime, Callback onSoundComplete);

    /// Runs the completion step, which may destroy the sound.
    void onComplete() override { callSlot(onSoundComplete_); }

private:
    Callback onSoundComplete_;
};

}  // namespace sarvento
