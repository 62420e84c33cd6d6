#pragma once

#include "runtime/display/clip.h"

namespace sarvento {

/// A leaf of a book, which turns from right to left about the book's origin, the middle of its spine.
struct TurningLeaf {
    /// Both drawn as a right-hand page.
    std::string front;
    std::string back;
    /// Where it lies before it turns.
    Rect area;
    int start = 0;
    int steps = 1;
    /// How much of the turn its outer edge is ahead of the spine. A cover, which is stiff, has none.
    double curl = 0;
};

/// Adds the leaves, the uppermost first, to the scene that `timeline` is building. They lie in `book`.
void addTurningLeaves(Clip& timeline, Clip& book, const std::vector<TurningLeaf>& leaves);

}  // namespace sarvento
