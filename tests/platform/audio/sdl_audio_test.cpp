/*
 * Checks that one sound still being rendered does not hold up another. SDL's disk driver writes
 * the output to a file instead of a sound card, and the test searches that file for the effect's
 * sample value.
 */
#include "platform/audio/sdl_audio.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>

#include <gtest/gtest.h>
#include <unistd.h>

namespace sarvento {
namespace {

bool holdsSample(const std::filesystem::path& recording, float wanted) {
    std::ifstream file(recording, std::ios::binary);
    // Reads the recording from its start as raw floats. The exact comparison works because 0.25
    // has an exact binary form; a file that does not exist yet simply gives false.
    for (float sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        if (sample == wanted) return true;
    }
    return false;
}

TEST(SdlAudio, AnEffectReachesTheDeviceWhileATuneIsStillBeingRendered) {
    const auto recording = std::filesystem::temp_directory_path() / ("sarvento-" + std::to_string(getpid()) + ".raw");
    // Both variables must be set before SdlAudio is built, as SDL reads them when it opens its
    // audio.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    std::promise<Samples> slowRender;
    // Rendering blocks until the promise is fulfilled below. A promise gives out its future once,
    // so the tune can be rendered only once.
    const SoundAsset tune{"tune", 20s, false, [&] { return slowRender.get_future().get(); }};
    const SoundAsset effect{"effect", 100ms, false, [] { return Samples(sampleRate / 10, 0.25F); }};
    {
        SdlAudio audio;
        audio.start(tune, 0ms, 1);
        audio.start(effect, 0ms, 1);
        // Polls for up to about 20 s, as the sound reaches the file on another thread.
        for (int tries = 0; tries < 2000 && !holdsSample(recording, 0.25F); ++tries) std::this_thread::sleep_for(10ms);
        EXPECT_TRUE(holdsSample(recording, 0.25F));
        // Releases the waiting render before the audio object is destroyed at the end of this
        // block.
        slowRender.set_value({});
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::filesystem::remove(recording);
}

}  // namespace
}  // namespace sarvento
