#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/types.h"

namespace sarvento {

class Clip;

using ClipBuilder = std::function<void(Clip&)>;

/// Mono, from -1 to 1.
using Samples = std::vector<float>;
constexpr int sampleRate = 44100;

struct SoundAsset {
    std::string name;
    Millis length;
    bool isLoop = false;
    /// Gives exactly `length` of sound. It may take a while, and may be called on any thread.
    std::function<Samples()> render;
};

/// Pages and rule sheets say "Win1" for the asset "SoundWin1".
inline std::string soundAssetName(std::string_view name) {
    return std::string("Sound").append(name);
}

/// The movie's clips and sounds by name. A name that is missing or added twice is a programming error, and throws.
class Library {
public:
    void addClip(const std::string& name, ClipBuilder builder);
    void addSound(SoundAsset sound);

    const ClipBuilder& clip(std::string_view name) const;
    const SoundAsset& sound(std::string_view name) const;

    const auto& clips() const { return clips_; }
    const auto& sounds() const { return sounds_; }

private:
    std::map<std::string, ClipBuilder, std::less<>> clips_;
    std::map<std::string, SoundAsset, std::less<>> sounds_;
};

}  // namespace sarvento
