/*
 * Keeps clips and sounds in two maps, through a pair of templates that hold one rule for both: a
 * failed lookup throws, and so does a second insertion under the same name.
 */
#include "runtime/library.h"

#include <stdexcept>

namespace sarvento {
namespace {

template <typename Assets>
const auto& lookUp(const Assets& assets, std::string_view name) {
    const auto found = assets.find(name);
    if (found == assets.end()) throw std::logic_error("the library has no " + std::string(name));
    return found->second;
}

template <typename Assets>
void insert(Assets& assets, const std::string& name, typename Assets::mapped_type asset) {
    if (!assets.emplace(name, std::move(asset)).second) throw std::logic_error("the library already has " + name);
}

}  // namespace

void Library::addClip(const std::string& name, ClipBuilder builder) {
    insert(clips_, name, std::move(builder));
}

void Library::addSound(SoundAsset sound) {
    // Copied before the move, since the key would otherwise refer to a string inside the asset
    // that is being moved away.
    const std::string name = sound.name;
    insert(sounds_, name, std::move(sound));
}

const ClipBuilder& Library::clip(std::string_view name) const {
    return lookUp(clips_, name);
}

const SoundAsset& Library::sound(std::string_view name) const {
    return lookUp(sounds_, name);
}

}  // namespace sarvento
