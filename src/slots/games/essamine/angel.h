#pragma once

#include "runtime/display/clip.h"

namespace sarvento {

/// Frames for one beat of the wings.
constexpr int wingBeat = 8;

/// The courier, a puppet of pictures that faces left. His origin is the middle of the heart that he carries.
class Angel {
public:
    /// Adds `angel_mc`, which holds `heart_mc`.
    explicit Angel(Clip& parent);

    Clip& clip() const { return clip_; }
    /// Poses him for one frame. As `cheer` rises from 0 to 1 he lets go of the heart, waves and winks.
    void fly(int step, double cheer = 0) const;

private:
    void beatWings(int step) const;
    void greet(int step, double cheer) const;

    Clip& clip_;
    // From back to front.
    Graphic& aura_;
    Graphic& farWing_;
    Graphic& nearWing_;
    Graphic& scarf_;
    Graphic& farLeg_;
    Graphic& nearLeg_;
    Graphic& farArm_;
    Graphic& body_;
    Graphic& satchel_;
    Graphic& head_;
    Graphic& wink_;
    Clip& heart_;
    Graphic& nearArm_;
};

}  // namespace sarvento
