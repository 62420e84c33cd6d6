#pragma once

// The wild on the reels: one lighthouse, of which a cell shows a third.

#include "runtime/display/clip.h"
#include "slots/games/lunerra/lunerra_rules.h"

namespace sarvento {

struct PieceLabels {
    const char* still;
    const char* winning;
    /// Its part of the scene that three winning pieces play together.
    const char* wholeReel;
};

const PieceLabels& labelsOf(WildPiece piece);

/// The scenes of all three pieces.
void addLighthouseScenes(Clip& clip);

}  // namespace sarvento
