/*
 * Keeps the looping and the one-shot sounds in two separate registries, which the static methods
 * reach through the current runtime. Starting a sound creates it in its registry, where its
 * constructor sets it playing, and returns a handle for later calls. Stopping keeps the entry and
 * its position, so it can play on, while removing destroys it. A one-shot sound also removes
 * itself when it completes.
 */
#include "sound/sound_manager.h"

#include <map>

#include "sound/sounds.h"

namespace sarvento {
namespace {

template <typename Handle, typename Sound>
struct Registry {
    // The number of the last handle given out. It only grows, so a handle is not reused after its
    // sound is gone, the first one is 1, and the map's order is the order of creation.
    std::uint64_t soundIndex = 0;
    std::map<Handle, Sound> sounds;

    Handle nextHandle() { return Handle{++soundIndex}; }

    void stop(Handle handle) {
        if (sounds.contains(handle)) sounds.at(handle).stop();
    }
    void play(Handle handle, std::optional<Millis> position) {
        if (sounds.contains(handle)) sounds.at(handle).play(position);
    }
    void stopAll() {
        for (auto& [handle, sound] : sounds) sound.stop();
    }
    void playAll() {
        // A sound that is already playing is cut and started again at the position it had reached.
        for (auto& [handle, sound] : sounds) sound.play();
    }
};

auto& backgroundSounds() {
    return Runtime::current().service<Registry<SoundManager::BackgroundHandle, BackgroundSound>>();
}

auto& simpleSounds() {
    return Runtime::current().service<Registry<SoundManager::SimpleHandle, SimpleSound>>();
}

const SoundAsset& assetNamed(std::string_view name) {
    return Runtime::current().library().sound(soundAssetName(name));
}

}  // namespace

SoundManager::BackgroundHandle SoundManager::initBackgroundSound(const SoundAsset& sound, Millis startTime) {
    const BackgroundHandle handle = backgroundSounds().nextHandle();
    // Built in place because a playing sound's channel calls back through its address, which a map
    // entry keeps for life.
    backgroundSounds().sounds.try_emplace(handle, sound, startTime);
    return handle;
}

void SoundManager::removeBackgroundSound(BackgroundHandle handle) {
    backgroundSounds().sounds.erase(handle);
}

void SoundManager::removeBackgroundSounds() {
    backgroundSounds().sounds.clear();
}

void SoundManager::stopBackgroundSound(BackgroundHandle handle) {
    backgroundSounds().stop(handle);
}

void SoundManager::stopBackgroundSounds() {
    backgroundSounds().stopAll();
}

void SoundManager::playBackgroundSound(BackgroundHandle handle, std::optional<Millis> position) {
    backgroundSounds().play(handle, position);
}

void SoundManager::playBackgroundSounds() {
    backgroundSounds().playAll();
}

SoundManager::SimpleHandle SoundManager::initSimpleSound(const SoundAsset& sound, Millis startTime,
                                                         Callback onComplete) {
    const SimpleHandle handle = simpleSounds().nextHandle();
    simpleSounds().sounds.try_emplace(handle, sound, startTime, [handle, onComplete = std::move(onComplete)] {
        // The entry goes first, so the caller's handler already finds the handle unregistered.
        removeSimpleSound(handle);
        if (onComplete) onComplete();
    });
    return handle;
}

void SoundManager::removeSimpleSound(SimpleHandle handle) {
    simpleSounds().sounds.erase(handle);
}

void SoundManager::removeSimpleSounds() {
    auto& sounds = simpleSounds().sounds;
    // Read once, before any handler runs, to mark where to end. With handles 4 and 7 present and
    // the index at 7, a sound started by a handler becomes 8 and is left alone. The loop moves on
    // because each completion erases its own entry.
    const SimpleHandle newest{simpleSounds().soundIndex};
    while (!sounds.empty() && sounds.begin()->first <= newest) sounds.begin()->second.onComplete();
}

void SoundManager::stopSimpleSound(SimpleHandle handle) {
    simpleSounds().stop(handle);
}

void SoundManager::stopSimpleSounds() {
    simpleSounds().stopAll();
}

void SoundManager::playSimpleSound(SimpleHandle handle, std::optional<Millis> position) {
    simpleSounds().play(handle, position);
}

void SoundManager::playSimpleSounds() {
    simpleSounds().playAll();
}

void SoundManager::removeAllSounds() {
    // Background sounds go first, so a loop started by a one-shot sound's handler in the next call
    // survives.
    removeBackgroundSounds();
    removeSimpleSounds();
}

void SoundManager::stopAllSounds() {
    stopBackgroundSounds();
    stopSimpleSounds();
}

void SoundManager::playAllSounds() {
    playBackgroundSounds();
    playSimpleSounds();
}

void playSound(std::string_view name, Callback onComplete) {
    SoundManager::initSimpleSound(assetNamed(name), 0ms, std::move(onComplete));
}

void loopSound(std::string_view name) {
    // The handle is dropped, so this loop can be reached only through the calls that act on all
    // background sounds.
    SoundManager::initBackgroundSound(assetNamed(name));
}

}  // namespace sarvento
