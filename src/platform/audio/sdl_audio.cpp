/*
 * Starting a sound opens a channel, wakes the speaker, and supplies the samples from the cache or
 * from a renderer thread.
 */
#include "platform/audio/sdl_audio.h"

namespace sarvento {
namespace {

constexpr Millis longestEffect = 1200ms;

}  // namespace

AudioOutput::Channel SdlAudio::start(const SoundAsset& sound, Millis position, int repetitions) {
    const Channel channel = mixer_.open(position, repetitions);
    if (!speaker_.wake()) {
        mixer_.stop(channel);
    } else if (auto samples = cache_.find(&sound)) {
        mixer_.supply(channel, std::move(samples));
    } else {
        ThreadPool& renderer = sound.length <= longestEffect ? effectRenderer_ : tuneRenderer_;
        // The job keeps a reference and the cache uses the address as its key, so the asset must
        // outlive both.
        renderer.post([this, channel, &sound] { mixer_.supply(channel, rendered(sound)); });
    }
    return channel;
}

std::shared_ptr<const Samples> SdlAudio::rendered(const SoundAsset& sound) {
    // An earlier job may have rendered the same sound while this one was queued.
    if (auto samples = cache_.find(&sound)) return samples;
    Samples samples = sound.render();
    const std::size_t bytes = samples.capacity() * sizeof(float);
    return cache_.insert(&sound, std::move(samples), bytes);
}

}  // namespace sarvento
