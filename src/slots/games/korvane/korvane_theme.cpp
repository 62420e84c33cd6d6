// An observatory by night.

#include "slots/engine/cabinet/game_sounds.h"
#include "slots/engine/cabinet/rule_notes.h"
#include "slots/games/korvane/korvane_game.h"
#include "slots/games/korvane/korvane_rules.h"

namespace sarvento {
namespace {

/// Bells over a harp, in D with a raised fourth.
constexpr Band nightBells{
    .lead = Voice::Bell,
    .harmony = Voice::Pluck,
    .beat = 0.21,
    .melody = "A5:2 F#5 A5 D6:3 C#6 | B5:2 G#5 B5 E6:4 | D6 B5 G5 B5 D6:2 F#6 E6 | C#6:2 A5 B5 C#6:2 E6:2",
    .chords = "D4+F#4+A4:8 E4+G#4+B4:8 G3+B3+D4:8 A3+C#4+E4:8",
    .drums = "k.h.s.hh"};

}  // namespace

// The theme has to be complete before `addSlotClips` receives it, so symbols, rule pages and
// confetti are set first. The palette is left at its default.
void addKorvaneAssets(Library& library) {
    SlotTheme theme{.id = GameId::Korvane, .config = korvaneRules().config(), .folder = "korvane"};
    // Position decides the index: Nine to Ace take 0 to 5, the chart is 6, the sun 11 and the
    // comet 12. Reordering the list would put pictures on other symbols' pays.
    theme.symbols = ranksThen(Rank::Nine, {{"chart", Motion::Flip},
                                           {"crescent", Motion::Swing},
                                           {"telescope", Motion::Bounce},
                                           {"planet", Motion::Float},
                                           {"orrery", Motion::Swing},
                                           {"sun", Motion::Pulse, standardWildNote},
                                           {"comet", Motion::Shake, standardScatterNote}});
    // Built after the symbols, because the notes take the theme as it stands.
    theme.rulePages = {standardNotes(theme)};
    theme.confetti = "star";
    addSlotClips(library, theme);
    addBandSounds(library, theme.config, nightBells);
}

}  // namespace sarvento
