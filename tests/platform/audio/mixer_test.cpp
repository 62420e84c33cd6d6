/*
 * Feeds sounds of known shape into the mixer and compares the mixed output with values worked out
 * sample by sample. A sound takes two steps, opening a channel and then supplying its samples,
 * which play joins and one test keeps apart. The listen method pulls the output in small buffers
 * and appends them to heard, so the checks see one unbroken stream.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace sarvento {
namespace {

constexpr int tenMillis = sampleRate / 100;

std::shared_ptr<const Samples> tone(int length, float loudness) {
    Samples samples(length);
    // A cosine begins at its peak, so without a fade the very first sample would be a jump.
    for (int i = 0; i < length; ++i) samples[i] = loudness * std::cos(static_cast<float>(i) / 40);
    return std::make_shared<const Samples>(std::move(samples));
}

float largestJumpIn(const Samples& samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

class MixerTest : public testing::Test {
protected:
    Mixer::Channel play(std::shared_ptr<const Samples> samples, Millis position = 0ms, int repetitions = 1) {
        const Mixer::Channel channel = mixer.open(position, repetitions);
        mixer.supply(channel, std::move(samples));
        return channel;
    }

    /// In buffers whose ends fall anywhere in the sounds.
    void listen(int buffers) {
        for (Samples buffer(100); buffers > 0; --buffers) {
            mixer.mix(buffer);
            heard.insert(heard.end(), buffer.begin(), buffer.end());
        }
    }

    Mixer mixer;
    Samples heard;
};

TEST_F(MixerTest, RepeatsFromTheStartPositionWithoutAGap) {
    const auto sound = tone(3 * tenMillis, 0.5);
    play(sound, 10ms, 3);
    listen(40);
    // The first samples are left out because the fade changes them. Starting 10 ms into a 30 ms
    // sound leaves 20 ms per round and 60 ms for three; at i = 2 * tenMillis the index is back at
    // tenMillis. What is heard lags by the limiter's delay.
    for (int i = Mixer::fadeLength; i < 3000; ++i) {
        const float expected = i < 6 * tenMillis ? (*sound)[tenMillis + i % (2 * tenMillis)] : 0;
        ASSERT_FLOAT_EQ(heard[Limiter::delay + i], expected) << i;
    }
    EXPECT_TRUE(mixer.isIdle());
}

TEST_F(MixerTest, CuttingIntoAndOutOfASoundDoesNotClick) {
    const Mixer::Channel channel = play(std::make_shared<const Samples>(sampleRate, 0.9F), 10ms);
    listen(10);
    EXPECT_FLOAT_EQ(heard.back(), 0.9F);
    mixer.stop(channel);
    listen(5);
    EXPECT_EQ(heard.back(), 0);
    // Going from 0 to 0.9 in steps below 0.01 takes more than 90 samples, so neither the start nor
    // the stop can be abrupt.
    EXPECT_LT(largestJumpIn(heard), 0.01);
    EXPECT_TRUE(mixer.isIdle());
}

TEST_F(MixerTest, OverlappingSoundsAreTurnedDownInsteadOfClippedAndTheLevelComesBack) {
    play(tone(2 * sampleRate, 0.5));
    for (int i = 0; i < 5; ++i) play(tone(5 * tenMillis, 0.9F));
    listen(800);
    EXPECT_LE(std::ranges::max(heard), 1);
    EXPECT_GE(std::ranges::min(heard), -1);
    // Together the tones could reach 5. A wave turned down to a peak of 1 is beyond 0.95 for about
    // a fifth of the time, but one cut off at 1 would be there for nearly nine tenths.
    EXPECT_LT(std::count_if(heard.begin(), heard.begin() + 2000, [](float s) { return std::abs(s) > 0.95; }), 500);
    EXPECT_NEAR(*std::max_element(heard.end() - 1000, heard.end()), 0.5, 0.01);
}

TEST_F(MixerTest, NothingIsHeardOfASoundStoppedBeforeItWasReadyOrStartedPastItsEnd) {
    const Mixer::Channel early = mixer.open(0ms, 1);
    listen(1);
    EXPECT_FALSE(mixer.isIdle());
    mixer.stop(early);
    mixer.supply(early, tone(tenMillis, 0.5));
    // Starting at the very end leaves nothing to repeat, so even a thousand rounds must finish at
    // once and leave the mixer idle.
    play(tone(tenMillis, 0.5), 10ms, 1000);
    play(tone(tenMillis, 0.5), 0ms, 0);
    listen(5);
    EXPECT_EQ(heard, Samples(heard.size()));
    EXPECT_TRUE(mixer.isIdle());
}

}  // namespace
}  // namespace sarvento
