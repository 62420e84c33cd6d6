#include <cmath>
#include <utility>

#include <gmock/gmock.h>

#include "play/virtual_game.h"

namespace sarvento {
namespace {

/// Builds every scene of a clip and of all the clips inside it, which throws when a picture is missing.
void visitEveryScene(Clip& clip) {
    const DisplayObject* seen = nullptr;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        if (frame > 1) clip.gotoAndStop(frame);
        const DisplayObject* newest = clip.children().empty() ? nullptr : clip.children().back().get();
        if (std::exchange(seen, newest) == newest) continue;
        for (const auto& child : clip.children()) {
            if (auto* inner = dynamic_cast<Clip*>(child.get())) visitEveryScene(*inner);
        }
    }
}

TEST(MovieLibrary, EveryFrameOfEveryClipCanBeShown) {
    for (const auto& [name, builder] : movieLibrary().clips()) {
        VirtualDevice device(1, movieLibrary());
        Clip clip(name);
        EXPECT_NO_THROW(visitEveryScene(clip)) << name;
    }
}

double loudness(const Samples& samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

/// The largest step between neighbouring samples. The seam of a loop must be no worse.
float steepestStep(const Samples& samples) {
    float steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

TEST(MovieLibrary, EverySoundHasItsLengthIsAudibleAndEndsOrLoopsCleanly) {
    for (const auto& [name, sound] : movieLibrary().sounds()) {
        SCOPED_TRACE(name);
        const Samples samples = sound.render();
        EXPECT_NEAR(samples.size(), sound.length.count() * sampleRate / 1000.0, 1);
        EXPECT_GT(loudness(samples), 0.02);
        EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), sound.isLoop ? 0.3 : 0.7);
        if (sound.isLoop) {
            EXPECT_LT(std::abs(samples.front() - samples.back()), steepestStep(samples));
        } else {
            EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 0.002);
        }
    }
}

}  // namespace
}  // namespace sarvento
