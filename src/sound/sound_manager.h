#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/library.h"

namespace sarvento {

/// Every sound of the app, looping or one-shot, under a handle. A handle that is not registered is ignored.
class SoundManager {
public:
    enum class BackgroundHandle : std::uint64_t {};
    enum class SimpleHandle : std::uint64_t {};

    static BackgroundHandle initBackgroundSound(const SoundAsset& sound, Millis startTime = 0ms);
    static void removeBackgroundSound(BackgroundHandle handle);
    static void removeBackgroundSounds();
    static void stopBackgroundSound(BackgroundHandle handle);
    static void stopBackgroundSounds();
    static void playBackgroundSound(BackgroundHandle handle, std::optional<Millis> position = std::nullopt);
    static void playBackgroundSounds();

    static SimpleHandle initSimpleSound(const SoundAsset& sound, Millis startTime = 0ms, Callback onComplete = {});
    /// The sound's handler does not run.
    static void removeSimpleSound(SimpleHandle handle);
    /// Ends each as if it had completed, so its handler runs. A sound that such a handler starts plays on.
    static void removeSimpleSounds();
    static void stopSimpleSound(SimpleHandle handle);
    static void stopSimpleSounds();
    static void playSimpleSound(SimpleHandle handle, std::optional<Millis> position = std::nullopt);
    static void playSimpleSounds();

    static void removeAllSounds();
    static void stopAllSounds();
    static void playAllSounds();
};

// Shorthands for the pages. The asset is "Sound" followed by the name.
void playSound(std::string_view name, Callback onComplete = {});
void loopSound(std::string_view name);

}  // namespace sarvento
