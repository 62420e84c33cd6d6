// A patisserie.

#include "slots/engine/cabinet/game_sounds.h"
#include "slots/engine/cabinet/rule_notes.h"
#include "slots/games/pelloria/pelloria_game.h"
#include "slots/games/pelloria/pelloria_rules.h"

namespace sarvento {
namespace {

constexpr Palette raspberryAndMint{.panel = {rgb(0x9c2058), rgb(0x4a0c2c)},
                                   .trim = {rgb(0xfff0f6), rgb(0xff86b2)},
                                   .well = rgb(0x2a0818),
                                   .wellBorder = rgb(0xe070a0),
                                   .caption = rgb(0xa4f0d6),
                                   .heading = {rgb(0xfffbe8), rgb(0xffc860)}};

/// A music box in F, skipping over a marimba.
constexpr Band shopBand{.lead = Voice::MusicBox,
                        .harmony = Voice::Marimba,
                        .beat = 0.16,
                        .melody =
                            "C6 A5 C6 F6 E6 F6 A6:2 | G6 F6 D6 Bb5 D6:2 F6:2 | "
                            "D6 Bb5 D6 G6 F#6 G6 Bb6:2 | A6 G6 E6 C6 D6 E6 G6:2",
                        .chords = "F4+A4+C5:8 Bb3+D4+F4:8 G3+Bb3+D4:8 C4+E4+G4+Bb4:8",
                        .drums = "k.h.k.hh"};

/// For the cake slice: four bars of a café waltz.
Score sliceWaltz(Millis length) {
    // Three beats to a bar. The last note starts at beat 9 and lasts 4, so the tune ends at 13 x
    // 0.17 = 2.21 s, within the 2478 ms set beside PXSlot10 in the rules.
    constexpr Seconds beat = 0.17;
    Score score(length);
    score.play(Voice::Reed, 0, beat, "A5 C6 F6 | E6:1.5 D6:0.5 Bb5 | G5 C6 E6 | F6:4");
    // The marimba rests on the first beat of the first three bars, where the bass plays, and the
    // two together make the waltz step.
    score.play(Voice::Marimba, 0, beat, "- A4+C5 A4+C5 | - Bb4+D5 Bb4+D5 | - Bb4+E5 Bb4+E5 | A4+C5+F5", 0.45);
    score.play(Voice::Bass, 0, beat, "F3 -:2 | G3 -:2 | C3 -:2 | F3:3", 0.6);
    // Starts at 9 x 0.17 = 1.53 s, just as the melody reaches its long closing F6.
    score.arpeggio(Voice::MusicBox, 9 * beat, beat / 3, shopBand.homeChord(1), 7, 0.5);
    return score;
}

/// For the tiered cake: a flourish that climbs tier by tier.
Score cakeFlourish(Millis length) {
    // The melody takes three bars of 4 beats, so the closing chord falls at 12 x 0.11 = 1.32 s.
    // The brass holds its own last chord from there for 6 beats, to 1.98 s, within the 2242 ms set
    // beside PXSlot11.
    constexpr Seconds beat = 0.11;
    Score score(length);
    const Seconds top = score.play(Voice::Bell, 0, beat, "F5 A5 C6:2 | Bb5 D6 F6:2 | C6 E6 G6:2");
    score.play(Voice::Brass, 0, beat, "F4+A4+C5:3 - | F4+Bb4+D5:3 - | G4+C5+E5:3 - | A4+C5+F5:6", 0.45);
    // Twelve signs come before the final c, so it falls on beat 12 with the closing chord.
    score.drums(0, beat, "k.h.k.h.k.ssc", 0.6);
    shopBand.lastChord(score, top);
    return score;
}

// Each length is looked up by the sound's name, so the names here must be the ones that
// pelloriaConfig inserts.
void addSounds(Library& library, const SlotConfig& config) {
    addSound(library, "PXSlot10", SoundRole::Jingle, sliceWaltz(winSoundLength(config, "PXSlot10")));
    addSound(library, "PXSlot11", SoundRole::Jingle, cakeFlourish(winSoundLength(config, "PXSlot11")));
    addBandSounds(library, config, shopBand);
}

}  // namespace

void addPelloriaAssets(Library& library) {
    SlotTheme theme{.id = GameId::Pelloria,
                    .config = pelloriaRules().config(),
                    .folder = "pelloria",
                    .palette = raspberryAndMint,
                    .font = Font::Script};
    // The order gives each symbol its index. Six ranks, nine to ace, take 0 to 5, so the slice is
    // 10 and the cake 11, which are the numbers in their sounds' names.
    theme.symbols = ranksThen(Rank::Nine, {{"macaron", Motion::Bounce},
                                           {"doughnut", Motion::Flip},
                                           {"cupcake", Motion::Bounce},
                                           {"teapot", Motion::Swing},
                                           {"slice", Motion::Float},
                                           {"cake", Motion::Pulse, standardWildNote},
                                           {"gift", Motion::Shake, standardScatterNote}});
    // The notes are made from the theme as it stands here, so the symbols must be set first.
    theme.rulePages = {standardNotes(theme)};
    theme.confetti = "sweet";
    // A dark mint, which stands out from the raspberry panel.
    theme.winPlate = Paint{rgb(0x0e8c78), rgb(0x064a48)};
    // Clips are built from the theme, so its fields are filled in before this call.
    addSlotClips(library, theme);
    addSounds(library, theme.config);
}

}  // namespace sarvento
