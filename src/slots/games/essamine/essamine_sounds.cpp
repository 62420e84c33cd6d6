#include "slots/games/essamine/essamine_sounds.h"

#include "slots/engine/cabinet/game_sounds.h"

namespace sarvento {
namespace {

/// The courier's round: a flute whistling over a music box, in F.
constexpr Band courierBand{
    .lead = Voice::Flute,
    .harmony = Voice::MusicBox,
    .beat = 0.18,
    .melody =
        "C5:1.5 F5:0.5 A5 C6 - A5 C6:2 | D6:1.5 C6:0.5 Bb5 D6 C6:2 A5:2 | Bb5:1.5 A5:0.5 G5 Bb5 A5 F5 D5 F5 | "
        "G5:1.5 A5:0.5 Bb5 G5 C6 Bb5 A5 G5",
    .chords = "F4+A4+C5:8 Bb3+D4+F4:4 F4+A4+C5:4 G4+Bb4+D5:4 D4+F4+A4:4 C4+E4+G4+Bb4:8",
    .drums = "k.h.s.h."};

/// Wing beats under a run up the harp.
Score takeOff() {
    Score score(900ms);
    for (int beat = 0; beat < 3; ++beat) score.add({Voice::Whoosh, 0.26 * beat, 0.2, 66.0 + 3 * beat, 0.5, 9});
    score.play(Voice::Pluck, 0, 0.045, "F4 G4 A4 C5 D5 F5 G5 A5 C6 D6", 0.6);
    return score;
}

/// A soft thud and a doorbell.
Score heartLands() {
    Score score(800ms);
    score.drums(0, 0.13, "kt", 0.7);
    score.play(Voice::Bell, 0, 0.13, "C6 F6+A5");
    score.arpeggio(Voice::MusicBox, 0.18, 0.04, courierBand.homeChord(1), 6, 0.35);
    return score;
}

/// A busy clerk: a marimba that hurries between the thumps of his rubber stamp.
Score stampTune(Millis length) {
    constexpr Seconds beat = 0.115;
    Score score(length);
    score.play(Voice::Marimba, 0, beat, "F5 A5 C6 A5 - - G5 Bb5 D6 E6 - - F6+A5+C6");
    score.play(Voice::Bass, 0, beat, "F2:2 -:2 C3 C3 G2:2 -:2 C3 C3 F2:4", 0.7);
    score.drums(0, beat, "h.h.tkh.h.tkk");
    score.add({Voice::Bell, 13 * beat, 0.4, pitchOf("F6"), 0.5});
    return score;
}

/// A signature: three scratches, a flourish and the dot on the i.
Score quillTune(Millis length) {
    Score score(length);
    for (int stroke = 0; stroke < 3; ++stroke) score.add({Voice::Whoosh, 0.09 * stroke, 0.07, 100, 0.4, 7});
    const Seconds dot = score.play(Voice::Pluck, 0.05, 0.052, "A5 Bb5 A5 Bb5 A5 G5 F5 A5 C6 E6:3");
    score.play(Voice::MusicBox, dot, 0.3, "F6+A5");
    score.play(Voice::Pluck, dot, 0.3, "F3+C4", 0.6);
    return score;
}

/// A love letter: a waltz on the music box.
Score letterTune(Millis length) {
    constexpr Seconds beat = 0.26;
    Score score(length);
    const Seconds end = score.play(Voice::MusicBox, 0, beat,
                                   "A5:2 C6 | F6:1.5 E6:0.5 D6 | D6:2 Bb5 | C6:2 A5 | Bb5 D6 G6 | F6:1.5 C6:0.5 A5 | "
                                   "G5 Bb5 D6 | C6 Bb5 G5");
    score.play(Voice::Bass, 0, beat, "F2 -:2 D3 -:2 Bb2 -:2 F2 -:2 G2 -:2 C3 -:2 G2 -:2 C3", 0.45);
    Seconds bar = 0;
    for (const char* chord : {"A4+C5", "F4+A4", "F4+Bb4", "F4+A4", "G4+Bb4", "F4+A4", "G4+Bb4", "E4+Bb4"}) {
        for (const int offBeat : {1, 2}) score.play(Voice::Pluck, bar + offBeat * beat, beat, chord, 0.3);
        bar += 3 * beat;
    }
    courierBand.lastChord(score, end);
    return score;
}

/// A balloon goes up at the fair: the burner roars, and a barrel organ climbs with every bar.
Score balloonTune(Millis length) {
    constexpr Band organ{
        .lead = Voice::Reed,
        .harmony = Voice::Marimba,
        .beat = 0.165,
        .melody = "Bb4 D5 F5:2 | C5 Eb5 G5:2 | D5 F5 A5:2 | Eb5 G5 Bb5:2 | F5 Bb5 D6 Bb5 | C6 A5 F5 A5",
        .chords = "Bb3+D4+F4:4 C4+Eb4+G4:4 D4+F4+A4:4 Eb4+G4+Bb4:4 Bb3+D4+F4:4 F4+A4+C5:4",
        .drums = "kskh"};
    Score score = organ.fanfare(length);
    for (const Seconds burn : {0.0, 1.7, 3.7}) score.add({Voice::Whoosh, burn, 0.7, 58, 0.45, 20});
    return score;
}

/// A slow song for strings and bells, over a heartbeat.
Score heartTune(Millis length) {
    constexpr Seconds beat = 0.38;
    constexpr std::string_view song = "C5 A5:2 G5:0.5 F5:0.5 | E5 C6:2 A5 | Bb5 D6:1.5 C6:0.5 Bb5 | A5 C6 G5 E6";
    Score score(length);
    const Seconds end = score.play(Voice::Strings, 0, beat, song);
    score.play(Voice::Bell, 0, beat, song, 0.5);
    score.play(Voice::Strings, 0, beat, "F3+A3+C4:4 A3+C4+E4:4 Bb3+D4+F4:4 C4+F4+A4:2 C4+E4+G4:2", 0.35);
    score.play(Voice::Bass, 0, beat, "F2:4 A2:4 Bb2:4 C3:4", 0.4);
    for (int pulse = 0; pulse < 8; ++pulse) score.drums(2 * beat * pulse, 0.17, "kk", 0.6);
    score.drums(end, beat, "c", 0.7);
    courierBand.lastChord(score, end);
    return score;
}

}  // namespace

void addEssamineSounds(Library& library, const SlotConfig& config) {
    addSound(library, "EJBonusAngel", SoundRole::Effect, takeOff());
    addSound(library, "EJBonusHeart", SoundRole::Jingle, heartLands());
    for (const auto& [name, compose] :
         {std::pair{"EJSlot5", &stampTune}, std::pair{"EJSlot6", &quillTune}, std::pair{"EJSlot7", &letterTune},
          std::pair{"EJSlot8", &balloonTune}, std::pair{"EJSlot9", &heartTune}}) {
        addSound(library, name, SoundRole::Jingle, compose(winSoundLength(config, name)));
    }
    Band postHorn = courierBand;
    postHorn.lead = Voice::Brass;
    for (int count = 1; count <= reelCount; ++count) {
        addSound(library, config.landingSounds[count - 1], SoundRole::Jingle, postHorn.landing(count));
    }
    addBandSounds(library, config, courierBand);
}

}  // namespace sarvento
