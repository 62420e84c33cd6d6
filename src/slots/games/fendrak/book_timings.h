#pragma once

#include "runtime/types.h"

namespace sarvento {

/// From the award of a new series to the opening of the book.
constexpr Millis bookAnimationTimeout = 10500ms;
/// The frame on which the book stands open. On those after it, it moves aside.
constexpr int bookOpenedFrame = 50;
/// Steps of the opening, which its sound follows: the book lands, its cover swings open, and leaf after leaf turns.
constexpr int bookLandsStep = 7;
constexpr int turningLeaves = 6;
constexpr int leafTurnSteps = 14;
constexpr int leafStartStep(int leaf) {
    return 15 + 4 * leaf;
}
/// How long the symbols cycle in the open book, and how long each of them shows.
constexpr Millis symbolAnimationTimeout = 4000ms;
constexpr Millis cyclingSymbolLength = 160ms;
/// From the choice of the special symbol, or from a retrigger, to the prompt.
constexpr Millis waitBonusTimeout = 2500ms;
/// The symbol clip of the book that lies aside has this many frames for each symbol.
constexpr int framesPerAsideSymbol = 3;

// The expansion: for each cell that turns, and for each line that pays.
constexpr Millis transformSlotTimeout = 400ms;
constexpr Millis transformedLineTimeout = 300ms;

}  // namespace sarvento
