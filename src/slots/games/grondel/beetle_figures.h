#pragma once

// The steps that the beetle knows. They are timed in beats of its music, and placed in page units.

#include "slots/games/grondel/beetle.h"

namespace sarvento {

/// The terrace of the garden, on which the beetle dances.
constexpr Point stageCentre{320, 354};
constexpr double soloSize = 1.8;

/// One figure of a routine. Its beats count from its own start.
struct Figure {
    double beats;
    std::function<Stance(double beat)> stanceAt;
};
using Routine = std::vector<Figure>;

/// Each figure flows out of the end of the one before it. Beyond the last, the beetle keeps still.
Stance stanceIn(const Routine& routine, double beat);

/// From 0 up to 1 and back as a thrown thing goes, while `t` runs from 0 to 1.
double arc(double t);

/// With its soles on `ground`.
Stance standing(Point ground, double size);

// Each of these sets a stance in motion.

/// A bow of three beats.
Stance curtsy(Stance stance, double beat);
/// A bar of three beats to the right, and one to the left.
Stance waltz(Stance stance, double beat);
Stance march(Stance stance, double beat);
/// A high kick on every other beat, right and left in turn.
Stance cancan(Stance stance, double beat);
Stance tremble(Stance stance, double beat);
Stance fly(Stance stance, double beat);
/// Arms up, waving and laughing.
Stance cheer(Stance stance, double beat);
/// A springy jump of two beats, `across` to the side.
Stance leap(Stance stance, double beat, double across, double height);
/// The spring runs down, and after `beats` the beetle is asleep.
Stance doze(Stance stance, double beat, double beats);

}  // namespace sarvento
