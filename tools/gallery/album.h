#pragma once

#include <filesystem>

#include "platform/render/renderer.h"
#include "runtime/library.h"

namespace sarvento {

/// The folder that the gallery fills.
class Album {
public:
    /// Only the chapters whose names begin with `only` are wanted.
    Album(std::filesystem::path folder, std::string only);

    bool wants(const std::string& chapter) const { return chapter.starts_with(only_); }
    /// Saves what the stage shows as "<chapter>_<name>.png".
    void addPicture(const std::string& chapter, const std::string& name);
    void addSound(const SoundAsset& sound) const;

private:
    std::filesystem::path folder_;
    std::string only_;
    Renderer renderer_{1, 1};
};

}  // namespace sarvento
