/*
 * Plays three short sounds through the static SoundManager and reads from the virtual device what
 * was started, at which position, and what still plays. Time moves only when a test advances the
 * loop, so ends and completions can be checked to the millisecond. Each test has its own device
 * and its own count of completions.
 */
#include "sound/sound_manager.h"

#include <gmock/gmock.h>

#include "runtime/virtual/virtual_device.h"

namespace sarvento {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Sounds : testing::Test {
    const SoundAsset music{.name = "music", .length = 100ms};
    const SoundAsset ring{.name = "ring", .length = 500ms};
    const SoundAsset win{.name = "win", .length = 300ms};
    VirtualDevice device;
    int completions = 0;
};

TEST_F(Sounds, EndingAllRunsTheHandlersOnceAndWhatTheyStartPlaysOn) {
    SoundManager::initBackgroundSound(music);
    SoundManager::initSimpleSound(ring, 0ms, [&] {
        ++completions;
        SoundManager::initSimpleSound(win);
    });
    // Removed on its own, this ring must not complete: its handler would push the count past 100.
    SoundManager::removeSimpleSound(SoundManager::initSimpleSound(ring, 0ms, [&] { completions += 100; }));

    // The ring's handler starts the win while the others are being ended, and that new sound must
    // survive.
    SoundManager::removeAllSounds();
    EXPECT_THAT(device.audio.playing(), ElementsAre("win"));
    device.loop.advance(1s);
    EXPECT_THAT(device.audio.playing(), IsEmpty());
    EXPECT_EQ(completions, 1);
}

TEST_F(Sounds, AStoppedSoundGoesOnFromWhereItWasAndCompletesOnlyThen) {
    SoundManager::initBackgroundSound(music);
    SoundManager::initSimpleSound(ring, 100ms, [&] { ++completions; });
    device.loop.advance(130ms);
    SoundManager::stopAllSounds();
    device.loop.advance(1s);
    EXPECT_THAT(device.audio.playing(), IsEmpty());

    SoundManager::playAllSounds();
    // Entries 0 and 1 are the first starts. After 130 ms the 100 ms music is 30 ms into its second
    // pass, and the ring, begun at 100 ms, is at 230.
    EXPECT_EQ(device.audio.started[2].position, 30ms);
    EXPECT_EQ(device.audio.started[3].position, 230ms);
    // The ring has 500 - 230 = 270 ms left.
    device.loop.advance(269ms);
    EXPECT_EQ(completions, 0);
    device.loop.advance(1ms);
    EXPECT_EQ(completions, 1);
}

TEST_F(Sounds, ALoopOutlastsItsThousandRepetitions) {
    const auto handle = SoundManager::initBackgroundSound(music, 50ms);
    // Begun at 50 ms, each pass lasts the remaining 50 ms, so a thousand take 50 s. The next start
    // is from 0.
    device.loop.advance(1000 * 50ms);
    EXPECT_THAT(device.audio.playing(), ElementsAre("music"));
    EXPECT_EQ(device.audio.started.back().position, 0ms);

    SoundManager::removeBackgroundSound(handle);
    SoundManager::playBackgroundSound(handle);
    EXPECT_THAT(device.audio.playing(), IsEmpty());
}

}  // namespace
}  // namespace sarvento
