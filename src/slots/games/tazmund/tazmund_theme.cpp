// A forge under a volcano.

#include "slots/engine/cabinet/game_sounds.h"
#include "slots/engine/cabinet/rule_notes.h"
#include "slots/games/tazmund/tazmund_game.h"
#include "slots/games/tazmund/tazmund_rules.h"

namespace sarvento {
namespace {

constexpr Palette basalt{.panel = {rgb(0x3a3034), rgb(0x140d0f)},
                         .trim = {rgb(0xffb460), rgb(0xa8300a)},
                         .well = rgb(0x090506),
                         .wellBorder = rgb(0x96502c),
                         .caption = rgb(0xf0b890),
                         .heading = {rgb(0xfff2a0), rgb(0xff7414)}};

/// A smiths' work song in G minor: horns over ringing anvils.
constexpr Band smiths{
    .lead = Voice::Brass,
    .harmony = Voice::Anvil,
    .beat = 0.17,
    .melody = "G4:2 G4 Bb4 D5:3 C5 | Bb4:2 G4 Bb4 Eb5:4 | F5:2 Eb5 D5 C5:2 A4 C5 | D5:2 A4 F#4 A4:2 D5:2",
    .chords = "G3+Bb3+D4:8 Eb3+G3+Bb3:8 F3+A3+C4:8 D3+F#3+A3:8",
    .drums = "k.t.kkt."};

}  // namespace

// Fills in the theme step by step, then hands it over for the clips and the sounds. A field set
// after those calls would come too late for them.
void addTazmundAssets(Library& library) {
    SlotTheme theme{.id = GameId::Tazmund, .config = tazmundRules().config(), .folder = "tazmund", .palette = basalt};
    // Six ranks come first, so the tongs are symbol 6, the sword 11 and the volcano 12. Moving an
    // entry gives its picture to another symbol of the rules.
    theme.symbols = ranksThen(Rank::Nine, {{"tongs", Motion::Float},
                                           {"hammer", Motion::Swing},
                                           {"anvil", Motion::Bounce},
                                           {"helmet", Motion::Swing},
                                           {"shield", Motion::Flip},
                                           {"sword", Motion::Pulse, standardWildNote},
                                           {"volcano", Motion::Shake, standardScatterNote}});
    theme.rulePages = {standardNotes(theme)};
    theme.confetti = "ember";
    addSlotClips(library, theme);
    // Melody and chords both fill 32 beats, 32 x 0.17 = 5.44 s, and the drum pattern fills one bar
    // of 8. A change to one part must keep these lengths in step.
    addBandSounds(library, theme.config, smiths);
}

}  // namespace sarvento
