#pragma once

#include "runtime/types.h"

namespace sarvento {

/// From the award of a new series to the opening of the book.
constexpr Millis bookAnimationTimeout = 10500ms;
/// The frame on which the book stands open. On those after it, it moves aside.
constexpr int bookOpenedFrame = 50;
/// How long the symbols cycle in the open book.
constexpr Millis symbolAnimationTimeout = 4000ms;
/// From the choice of the special symbol, or from a retrigger, to the prompt.
constexpr Millis waitBonusTimeout = 2500ms;
/// The symbol clip of the book that lies aside has this many frames for each symbol.
constexpr int framesPerAsideSymbol = 3;

// The expansion: for each cell that turns, and for each line that pays.
constexpr Millis transformSlotTimeout = 400ms;
constexpr Millis transformedLineTimeout = 300ms;

}  // namespace sarvento
