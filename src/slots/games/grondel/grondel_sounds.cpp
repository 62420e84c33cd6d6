// A music box and a ticking clock, in F.

#include "slots/games/grondel/grondel_sounds.h"

#include "slots/engine/cabinet/game_sounds.h"
#include "slots/games/grondel/beetle_dances.h"

namespace sarvento {
namespace {

// Melody and chords each add up to 32 beats, four bars of eight, so a change to one needs the same
// change in the other. The reeling tune takes the first 8 beats and the end of free games starts
// from beat 16, so both cuts fall on a bar line.
constexpr Band gardenBand{
    .lead = Voice::MusicBox,
    .harmony = Voice::Marimba,
    .beat = gardenBeat,
    .melody = "C6 A5 C6 F6 E6 F6 A6:2 | G6 F6 D6 Bb5 D6:2 C6:2 | A5 C6 F6 A6 G6 F6 D6:2 | E6 G6 C6 D6 E6:2 G6:2",
    .chords = "F4+A4+C5:8 Bb3+D4+F4:6 C4+E4+G4:2 F4+A4+C5:4 D4+F4+A4:4 C4+E4+G4:8",
    .drums = "khhh"};

/// The clicks of a key being wound.
void addRatchet(Score& score, Seconds start, Seconds end) {
    constexpr int clicks = 10;
    for (int i = 0; i < clicks; ++i) {
        // Dividing by `clicks` and not by `clicks - 1` leaves `end` itself silent. From beat 9 to
        // beat 11 the clicks come 0.2 beats apart, the last at beat 10.8. The 1.0 keeps the
        // division out of whole numbers, and the pitch climbs from 86 to 95.
        score.add({Voice::Tick, std::lerp(start, end, 1.0 * i / clicks), 0.03, 86.0 + i, 0.5});
    }
}

/// A score as long as a dance, with the flourish of its climax.
struct DanceScore : Score {
    // The beat is the score's length divided by the dance's beats, so the tune stretches with the
    // configured sound. The base `Score` is built before `beat`, which is why `seconds()` can be
    // used here.
    DanceScore(const SlotConfig& config, const Dance& dance)
        : Score(winSoundLength(config, dance.sound)), beat(seconds() / dance.beats) {
        // The climax is counted in beats of the dance, so crash and bells move with it if the
        // length changes.
        drums(dance.climax * beat, beat, "c", 0.7);
        arpeggio(Voice::Bell, dance.climax * beat, 0.05, gardenBand.homeChord(1), 6, 0.45);
    }

    Seconds beat;
};

Score waltzTune(const SlotConfig& config) {
    DanceScore score(config, flyingWaltz());
    const Seconds beat = score.beat;
    score.play(Voice::MusicBox, 0, beat, "C6 A5 F5 | A5:2 C6 | Bb5:2 G5 | C6:0.5 D6:0.5 E6:0.5 F6:0.5 G6:0.5 A6:0.5");
    // The flute enters at beat 12, where the music box has finished its four bars of three.
    score.play(Voice::Flute, 12 * beat, beat,
               "A5:2 F5 | D6:2 Bb5 | C6 A5 F5 | G5 Bb5 E6 | F6:1.5 C6:0.5 D6:0.5 E6:0.5 | G6:2 E6 | F6:2", 0.7);
    // The unit here is a whole bar, so each plain note lasts three beats. The eleventh falls on
    // beat 30, together with the flute's last note and the closing chord.
    score.play(Voice::Bass, 0, 3 * beat, "F2 F2 C3 C2 F2 Bb2 F2 C3 F2 C3 F2:0.7", 0.45);
    Seconds bar = 0;
    for (const Step& chord : readPhrase("A3+C4+F4 A3+C4+F4 Bb3+C4+E4 Bb3+C4+E4 A3+C4+F4 Bb3+D4+F4 A3+C4+F4 Bb3+C4+E4 "
                                        "A3+C4+F4 Bb3+C4+E4")) {
        for (const Pitch pitch : chord.pitches) {
            // The bass has the first beat of the bar, and the chord answers on the second and
            // third.
            for (const int pah : {1, 2}) score.add({Voice::Pluck, bar + pah * beat, beat, pitch, 0.2});
        }
        bar += 3 * beat;
    }
    addRatchet(score, 9 * beat, 11 * beat);
    // Ten chords have moved `bar` on to beat 30.
    gardenBand.lastChord(score, bar);
    return score;
}

Score jigTune(const SlotConfig& config) {
    DanceScore score(config, toadstoolJig());
    const Seconds beat = score.beat;
    // Counted in thirds of a beat: six groups of six make 36 thirds, or 12 beats, which is where
    // the last chord falls.
    score.play(
        Voice::Marimba, 0, beat / 3,
        "C5:2 D5 E5:2 G5 | F5:2 A5 C6:2 A5 | G5:2 Bb5 D6 C6 Bb5 | A5:2 C6 F6 E6 D6 | C6 D6 E6 F6:3 | G6:2 E6 C6 D6 E6");
    score.play(Voice::Bass, 0, beat, "C3 - F2 C3 G2 D3 A2 F3 C3 F3 C3 C2", 0.5);
    // The spring of each toadstool.
    for (int landing = 1; landing <= 5; ++landing) {
        // Landings come on beats 2, 4, 6, 8 and 10, and the pitch rises by two each time, from 57
        // to 65.
        score.add({Voice::Flute, 2 * landing * beat, 0.8 * beat, 55.0 + 2 * landing, 0.5, 14});
        score.drums(2 * landing * beat, beat, "th", 0.6);
    }
    gardenBand.lastChord(score, 12 * beat);
    return score;
}

Score polkaTune(const SlotConfig& config) {
    DanceScore score(config, twinPolka());
    const Seconds beat = score.beat;
    // One voice for one beetle, and thirds from the moment that there are two.
    score.play(Voice::Reed, 0, beat / 2, "F5 - C5 - F5 G5 A5 - | G5 Ab5 G5 Ab5", 0.7);
    // The reed's 12 half beats end at beat 6. The brass then plays 44 half beats, up to the last
    // chord at beat 28.
    score.play(Voice::Brass, 6 * beat, beat / 2,
               "E5+G5 - G5+C6:2 | F5+A5 - A5+C6:2 F5+A5 G5+Bb5 A5+C6:2 | G5+Bb5 - Bb5+D6:2 G5+Bb5 F5+A5 E5+G5:2 | "
               "C5+E5 D5+F5 E5+G5 F5+A5 G5+Bb5 F5+A5 G5+Bb5 G#5+B5 | A5+C6 - A5+F6:2 A5+C6 - Bb5+D6:2 | "
               "A5+C6 F5+A5 C5+F5:2 E5+G5 G5+Bb5 G5+E6:2",
               0.45);
    score.play(Voice::Bass, 0, beat,
               "F2 C3 F2 C3 -:2 C3 C2 F2 C3 F2 C3 G2 D3 C3 G2 C2 E2 G2 C3 F2 C3 F2 Bb2 F2 A2 C3 C2", 0.6);
    score.drums(0, beat / 2, "k.s.k.s.....k.k.khshkhshkhshkhshsssssssskhshkhshkhshksss", 0.45);
    // Bass and drums both rest from beat 4 to beat 6, which leaves room for the winding.
    addRatchet(score, 4 * beat, 6 * beat);
    gardenBand.lastChord(score, 28 * beat);
    return score;
}

Score winkTune(const SlotConfig& config) {
    // The name must match the one that `addGrondelSounds` registers, since the length is looked up
    // by it.
    Score score(winSoundLength(config, "GKWink"));
    score.play(Voice::MusicBox, 0, 0.028, "C7 F7");
    score.drums(0, 0.028, "h", 0.4);
    return score;
}

/// The tune's first line while the reels turn. After it only the clock goes on, so that the dances have no rival.
Score reelingTune() {
    constexpr int tuneBeats = 8;
    constexpr int beats = 64;
    // 64 beats of 0.215 s make a loop of 13.76 s, of which the tune fills the first 1.72 s.
    Score score(millisOf(beats * gardenBeat));
    gardenBand.perform(score, 0, tuneBeats * gardenBeat);
    for (int beat = tuneBeats; beat < beats; beat += 2) {
        score.play(Voice::Marimba, beat * gardenBeat, gardenBeat, "F4 C4", 0.55);
        score.drums(beat * gardenBeat, gardenBeat, "hh", 0.4);
    }
    return score;
}

/// The second half of the tune, and then the music box runs down.
Score runningDown(Millis length) {
    constexpr int briskBeats = 16;
    Score score(length);
    Seconds time = briskBeats * gardenBeat;
    gardenBand.perform(score, 0, time, briskBeats);
    score.drums(0, gardenBeat, "c", 0.6);
    Seconds beat = gardenBeat;
    for (const char* notes : {"A6+F4", "F6", "D6+Bb3", "Bb5", "G5+C4", "E5"}) {
        score.drums(time, beat, "h", 0.4);
        time = score.play(Voice::MusicBox, time, beat, notes, 0.8);
        // Each note lasts 1.17 times as long as the one before, so the sixth takes about 0.47 s
        // against 0.215 s for the first. `time` follows along, and the last chord starts about 5.4
        // s in.
        beat *= 1.17;
    }
    gardenBand.lastChord(score, time);
    return score;
}

}  // namespace

// The dances are registered under the names that their scores used to find their length, so sound
// and length stay in step.
void addGrondelSounds(Library& library, const SlotConfig& config) {
    addSound(library, "GKWink", SoundRole::Effect, winkTune(config));
    addSound(library, flyingWaltz().sound, SoundRole::Jingle, waltzTune(config));
    addSound(library, toadstoolJig().sound, SoundRole::Jingle, jigTune(config));
    addSound(library, twinPolka().sound, SoundRole::Jingle, polkaTune(config));
    addSound(library, config.freeSpinSounds.loop, SoundRole::Loop, reelingTune());
    addSound(library, config.bonusEndSound, SoundRole::Jingle, runningDown(config.waitHideBonusTimeout));
    addBandSounds(library, config, gardenBand);
}

}  // namespace sarvento
