#pragma once

#include "platform/audio/speaker.h"
#include "platform/system/lru_cache.h"
#include "platform/system/thread_pool.h"

namespace sarvento {

/// Real sound. It never makes the game wait: a sound that has yet to be rendered begins when it is ready, and without
/// a device all is silent. Build it after the window, whose start would otherwise wait for the sound system's.
class SdlAudio final : public AudioOutput {
public:
    Channel start(const SoundAsset& sound, Millis position, int repetitions) override;
    void stop(Channel channel) override { mixer_.stop(channel); }

private:
    static constexpr std::size_t cacheBytes = 12U << 20U;

    std::shared_ptr<const Samples> rendered(const SoundAsset& sound);

    Mixer mixer_;
    LruCache<const SoundAsset*, Samples> cache_{cacheBytes};
    Speaker speaker_{mixer_};
    // Apart, so that a click does not wait for a tune.
    ThreadPool effectRenderer_{1};
    ThreadPool tuneRenderer_{1};
};

}  // namespace sarvento
