#pragma once

#include "slots/engine/cabinet/slot_theme.h"

namespace sarvento {

// Notes worded from a game's rule sheet, so that they cannot be untrue. The theme's symbols must be in place.
RuleNote linesNote(const SlotTheme& theme);
RuleNote wildNote(const SlotTheme& theme);
RuleNote scatterNote(const SlotTheme& theme);
RuleNote freeGamesNote(const SlotTheme& theme);
RuleNote gambleNote();
RuleNote autoPlayNote();
/// All six.
std::vector<RuleNote> standardNotes(const SlotTheme& theme);

/// For the pay table of the standard machine.
constexpr const char* standardWildNote = "Doubles the win. Stands in for all but the scatter.";
constexpr const char* standardScatterNote = "Pays anywhere. Three or more win 15 free games.";

}  // namespace sarvento
