/*
 * Checks the real movie library as a whole: its clips, its sounds, and the fit between sounds and
 * the games' rule sheets. Clips are tested by building them frame by frame, sounds by rendering
 * them and measuring the samples. The last test reads the configuration of each game and compares
 * its waiting times with the lengths of the sounds they wait for. Failures carry the clip or sound
 * name, since the loops go on after a failed check.
 */
#include <cmath>
#include <utility>

#include <gmock/gmock.h>

#include "play/virtual_game.h"
#include "slots/games/game_rounds.h"

namespace sarvento {
namespace {

/// Builds every scene of a clip and of all the clips inside it, which throws when a picture is missing.
void visitEveryScene(Clip& clip) {
    const DisplayObject* seen = nullptr;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        // A new clip already stands on frame 1, so moving starts at frame 2.
        if (frame > 1) clip.gotoAndStop(frame);
        const DisplayObject* newest = clip.children().empty() ? nullptr : clip.children().back().get();
        // The last child serves as the mark of a scene. While it stays the same object, the frame
        // adds nothing new and the inner clips need no second visit.
        if (std::exchange(seen, newest) == newest) continue;
        for (const auto& child : clip.children()) {
            if (auto* inner = dynamic_cast<Clip*>(child.get())) visitEveryScene(*inner);
        }
    }
}

TEST(MovieLibrary, EveryFrameOfEveryClipCanBeShown) {
    for (const auto& [name, builder] : movieLibrary().clips()) {
        // A fresh device for each clip keeps one clip's state from reaching the next.
        VirtualDevice device(1, movieLibrary());
        Clip clip(name);
        EXPECT_NO_THROW(visitEveryScene(clip)) << name;
    }
}

// Root mean square: squaring keeps the positive and negative halves of a wave from cancelling out,
// so samples of 0.3 and -0.3 give 0.3. Needs at least one sample.
double loudness(const Samples& samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

/// The largest step between neighbouring samples close to a loop's seam. The seam itself must be no worse.
float steepestStepNearSeam(const Samples& samples) {
    // The number of samples in 5 ms. The sound must have at least this many, or the steps counted
    // from its end would reach before its start.
    constexpr std::size_t reach = sampleRate / 200;
    const auto stepTo = [&](std::size_t i) { return std::abs(samples[i] - samples[i - 1]); };
    float steepest = 0;
    for (std::size_t i = 1; i < reach; ++i) steepest = std::max({steepest, stepTo(i), stepTo(samples.size() - i)});
    return steepest;
}

TEST(MovieLibrary, EverySoundHasItsLengthIsAudibleAndEndsOrLoopsCleanly) {
    for (const auto& [name, sound] : movieLibrary().sounds()) {
        SCOPED_TRACE(name);
        const Samples samples = sound.render();
        // A sound of 100 ms must have a tenth of sampleRate samples, give or take one for
        // rounding.
        EXPECT_NEAR(samples.size(), sound.length.count() * sampleRate / 1000.0, 1);
        EXPECT_GT(loudness(samples), 0.02);
        // The larger of the highest sample and the negated lowest is the peak in either direction.
        // Loops have to stay below a lower peak than single sounds.
        EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), sound.isLoop ? 0.3 : 0.7);
        if (sound.isLoop) {
            EXPECT_LT(std::abs(samples.front() - samples.back()), steepestStepNearSeam(samples));
        } else {
            // A sound that plays once has to begin and end almost at zero, since a sudden step
            // there is heard as a click.
            EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 0.002);
        }
    }
}

TEST(MovieLibrary, EverySoundThatARuleSheetNamesExistsAndLastsAsLongAsItsWait) {
    const VirtualGame game;
    for (const GameId gameId : allGames) {
        const SlotConfig& config = makeRound(gameId, game.terminal())->config();
        // Maps a sound to the wait that must equal its length. An empty wait asks only that the
        // sound exists.
        std::map<std::string, std::optional<Millis>> waits{{config.bonusMusic, {}},
                                                           {config.addScrollSound, {}},
                                                           {config.freeSpinSounds.loop, {}},
                                                           {config.bonusEndSound, config.waitHideBonusTimeout},
                                                           {config.bonusAddSound, config.waitShowAddBonusTimeout}};
        if (config.waitShowBonusTimeout > 0ms) waits[config.bonusStartSound] = config.waitShowBonusTimeout;
        for (const std::string& name : config.landingSounds) waits[name] = std::nullopt;
        for (std::size_t i = 0; i < config.combsSounds.size(); ++i) {
            waits[config.combsSounds[i]] = config.combsTimeouts[i];
        }
        waits.erase("");
        for (const auto& [name, wait] : waits) {
            const Millis length = movieLibrary().sound("Sound" + name).length;
            // Without a wait the length is compared with itself, so the check passes once the
            // lookup above has succeeded.
            EXPECT_EQ(length, wait.value_or(length)) << name;
        }
    }
}

}  // namespace
}  // namespace sarvento
