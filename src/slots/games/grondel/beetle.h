#pragma once

// The wind-up beetle as a jointed puppet.

#include "runtime/display/clip.h"

namespace sarvento {

/// How the beetle holds itself. As it stands, this is the picture on the reels.
struct Stance {
    /// The left or right of the picture. Limbs are raised by degrees.
    struct Side {
        double arm = 0;
        double lowerArm = 0;
        double leg = 0;
        double lid = 0;  // 1 is shut.
    };
    /// From the beetle's middle down to its soles, at size 1.
    static constexpr double legroom = 46;

    Point at;
    double size = 1;
    double tilt = 0;       // Degrees, clockwise.
    double pirouette = 0;  // Degrees about its upright axis.
    double squash = 0;     // The share of its height that it loses; the soles stay where they are.
    double nod = 0;        // Degrees by which the head leans.
    double feelers = 0;    // Degrees by which they droop.
    double key = 0;        // Turns.
    double cases = 0;      // 1 is wide open, with the wings spread.
    double laugh = 0;      // 1 is wide open.
    Point gaze;            // Up to 1 each way.
    Side left;
    Side right;

    void setSides(const Side& both) { left = right = both; }
    /// As seen in a mirror that stands at `axis`.
    Stance mirrored(double axis) const;
};

/// `t` of the way from one stance to another, turning the short way round.
Stance blend(const Stance& from, const Stance& to, double t);

/// A beetle that follows the timeline of `clip`. It is sharp up to the size `largest`.
Clip& addBeetle(Clip& clip, double largest, std::function<Stance(int step)> stanceAt);

}  // namespace sarvento
