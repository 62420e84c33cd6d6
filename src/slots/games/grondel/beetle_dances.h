#pragma once

#include "slots/games/grondel/beetle_figures.h"

namespace sarvento {

/// Where the medal hangs that doubles the total.
constexpr Point medalCentre{stageCentre.x, 106};

/// The beat that a step of a clip's timeline falls on.
using BeatAt = std::function<double(int step)>;

/// One of the beetle's bonus dances. Its tune has as many beats, and a flourish on the same one.
struct Dance {
    std::string sound;
    int beats = 0;
    /// The beat on which the doubled total shows.
    int climax = 0;
    Routine routine;
    /// Adds what stands behind the dancer.
    std::function<void(Clip&, const BeatAt&)> addProps;
};

/// Takes wing, and sows sunflowers as it passes.
const Dance& flyingWaltz();
/// Bounces from toadstool to toadstool, up to the medal.
const Dance& toadstoolJig();
/// Doubles itself, for a kick line of two.
const Dance& twinPolka();

/// A sunflower that shoots up from the foot of the reels on the beat `sown`, and then sways.
void addGrowingFlower(Clip& clip, const BeatAt& beatAt, double x, double size, double sown);

}  // namespace sarvento
