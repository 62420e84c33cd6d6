// A mountain railway.

#include "slots/engine/cabinet/game_sounds.h"
#include "slots/engine/cabinet/rule_notes.h"
#include "slots/games/ustrel/ustrel_game.h"
#include "slots/games/ustrel/ustrel_rules.h"

namespace sarvento {
namespace {

constexpr Palette greenAndWood{.panel = {rgb(0x12603a), rgb(0x052616)},
                               .trim = {rgb(0xf0c070), rgb(0x8a4a1e)},
                               .well = rgb(0x02140b),
                               .wellBorder = rgb(0x4c9468),
                               .caption = rgb(0xe8dcb0)};

/// A village polka in B flat: a yodelling reed over brass, to the chuff of the engine.
constexpr Band polkaBand{.lead = Voice::Reed,
                         .harmony = Voice::Brass,
                         .beat = 0.16,
                         .melody =
                             "F4 Bb4 D5 F5 D5 Bb5 F5:2 | G5 Eb5 Bb4 G5 F5:2 Eb5:2 | "
                             "C5 A5 F5 A5 C5 Eb5 A5:2 | Bb5 F5 D5 F5 Bb4:3 - | "
                             "D5 G5 Bb5:2 A5 G5 D5:2 | Eb5 G5 C6:2 Bb5 G5 Eb5:2 | "
                             "D5 F5 Bb5 F5 G5 F5 D5:2 | C5 F5 A5 F5 Eb5 D5 C5:2",
                         .chords =
                             "Bb3+D4+F4:8 Eb4+G4+Bb4+G4:8 F3+A3+C4+Eb4:8 Bb3+D4+F4+D4:8 "
                             "G3+Bb3+D4+Bb3:8 C4+Eb4+G4+Eb4:8 Bb3+D4+F4+D4:8 F3+A3+C4+Eb4:8",
                         .drums = "khsh"};

/// Two strokes of the station bell.
Score stationBell() {
    // The strokes last 1 and 4 beats, 5 x 0.15 = 0.75 s in all, which leaves 0.15 s of the score
    // for the bell to die away.
    Score score(900ms);
    score.play(Voice::Bell, 0, 0.15, "F5+F6 Bb5+Bb6:4");
    // The anvil strikes with each stroke of the bell, much more softly, to give it a hard edge.
    score.play(Voice::Anvil, 0, 0.15, "F6 Bb6", 0.25);
    score.drums(0, 0.15, "t", 0.7);
    return score;
}

/// The engine gathers speed and whistles, in the time from one slow reel's landing to the next.
Score gatheringSteam(Millis length) {
    // The chuffs together last 9 x 0.115 - 0.008 x 36 = 0.747 s. These times are fixed and do not
    // stretch with `length`, so a shorter score would not hold them all.
    constexpr int chuffs = 9;
    Score score(length);
    Seconds time = 0;
    for (int i = 0; i < chuffs; ++i) {
        // The gap shrinks from 0.115 s to 0.051 s at the ninth chuff. It would turn negative at i
        // = 15, so more chuffs need a smaller step.
        const Seconds gap = 0.115 - 0.008 * i;
        // Every second chuff is weaker, which gives the beat of an engine, and the pitch climbs as
        // the speed does.
        score.add({Voice::Snare, time, gap, 55.0 + 2 * i, i % 2 == 0 ? 0.8 : 0.45});
        // The bass sounds for 0.7 of the gap, so the chuffs stay apart even when they come fast.
        score.add({Voice::Bass, time, gap * 0.7, pitchOf("F2") + i, 0.5});
        time += gap;
    }
    // The three pipes sound as one chord from 0.25 s to 0.73 s, and so stop just before the last
    // chuff ends.
    for (const char* pipe : {"C5", "Eb5", "A5"}) score.add({Voice::Flute, 0.25, 0.48, pitchOf(pipe), 0.4, 1.5});
    return score;
}

}  // namespace

void addUstrelAssets(Library& library) {
    SlotTheme theme{
        .id = GameId::Ustrel, .config = ustrelRules().config(), .folder = "ustrel", .palette = greenAndWood};
    // The order sets the symbol indexes: after six ranks the ticket is 6, the locomotive 11 and
    // the bell 12.
    theme.symbols = ranksThen(Rank::Nine, {{"ticket", Motion::Flip},
                                           {"whistle", Motion::Shake},
                                           {"lamp", Motion::Swing},
                                           {"watch", Motion::Swing},
                                           {"carriage", Motion::Bounce},
                                           {"locomotive", Motion::Pulse, standardWildNote},
                                           {"bell", Motion::Swing, standardScatterNote}});
    theme.rulePages = {standardNotes(theme)};
    theme.confetti = "flower";
    theme.winPlate = Paint{rgb(0x1c64c0), rgb(0x0c2c68)};
    addSlotClips(library, theme);

    // ustrelConfig fills the landing sounds with one name, so adding the first serves each scatter
    // that lands.
    addSound(library, theme.config.landingSounds.front(), SoundRole::Jingle, stationBell());
    addSound(library, theme.config.addScrollSound, SoundRole::Effect, gatheringSteam(anticipationLength(theme.config)));
    // The polka's melody and chords both run for 8 bars of 8 beats, 64 x 0.16 = 10.24 s.
    addBandSounds(library, theme.config, polkaBand);
}

}  // namespace sarvento
