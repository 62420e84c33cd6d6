/*
 * Writes the scores of the common sounds and registers each under its name. Small helpers build a
 * score and hand it back by value, so that one can wrap another, and two bands supply the waiting
 * loop and the greatest win. `addSharedSounds` runs three groups, which differ in the role they
 * pass to `addSound`. The lengths of the loops are matched to their patterns, so a change to a
 * beat or a phrase there calls for a new length as well.
 */
#include "movie/music/shared_sounds.h"

#include <cmath>

#include "movie/music/band.h"

namespace sarvento {
namespace {

// C5, E5 and G5. `gambleWin` shifts a copy of it.
const std::vector<Pitch> homeChord{72, 76, 79};

Score phrase(Millis length, Voice voice, Seconds beat, std::string_view notes) {
    Score score(length);
    // The phrase is not fitted to the length. Two notes of 0.05 s in a score of 220 ms leave 0.12
    // s to ring.
    score.play(voice, 0, beat, notes);
    return score;
}

// The drums start at 0 with a beat of their own, which need not be that of the tune.
Score withDrums(Score score, Seconds beat, std::string_view pattern, double gain = 0.6) {
    score.drums(0, beat, pattern, gain);
    return score;
}

/// A ratchet over the hum of a motor, with a skipping little figure on top.
Score reeling() {
    // The three layers all fill the loop exactly: 12 ticks and 12 marimba notes of 0.08 s, and 6
    // bass notes of 0.16 s. Otherwise the rhythm would stumble at the seam.
    Score score(960ms);
    for (int i = 0; i < 12; ++i) score.add({Voice::Tick, i * 0.08, 0.05, i % 2 == 0 ? 86.0 : 81.0, 0.8});
    score.play(Voice::Marimba, 0, 0.08, "C5 G5 E5 G5 D5 A5 F5 A5 D5 G5 B4 G5", 0.36);
    score.play(Voice::Bass, 0, 0.16, "C3 G2 D3 A2 G2 B2", 0.3);
    score.echo = 0.1;
    return score;
}

Score stopSpin() {
    Score score(170ms);
    score.add({.voice = Voice::Drum, .pitch = 45});
    score.add({.voice = Voice::Tick, .pitch = 84});
    score.add({.voice = Voice::Marimba, .start = 0.02, .pitch = 55, .gain = 0.4});
    // The first echo would come after 0.083 s, about half way through the sound, and blur the
    // knock.
    score.echo = 0;
    return score;
}

/// The swish and snap of one card.
Score changeCard() {
    // This is registered as a loop, so the snare, which rings for 0.22 s, carries on under the
    // start of the next card.
    Score score(125ms);
    score.add({Voice::Whoosh, 0, 0.012, 96, 1.6, 10});
    score.add({.voice = Voice::Tick, .start = 0.03, .pitch = 93});
    score.add({.voice = Voice::Snare, .start = 0.032, .pitch = 60, .gain = 0.05});
    score.echo = 0;
    return score;
}

Score drumroll() {
    constexpr int strokes = 32;
    Score score(1600ms);
    for (int i = 0; i < strokes; ++i) {
        // One full wave over the roll: 0.75 at first, 1 at stroke 8, 0.5 at stroke 24 and back
        // towards 0.75, so that the loudness does not jump when the loop repeats.
        const double swell = 0.75 + 0.25 * std::sin(6.283 * i / strokes);
        score.add({Voice::Snare, i * score.seconds() / strokes, 0.05, 54.0 + i % 2, swell * (i % 2 == 0 ? 1 : 0.8)});
    }
    // Eight beats of 0.2 s make up the 1600 ms.
    score.play(Voice::Drum, 0, 0.2, "C2 C2:3 G2 G2:3", 0.6);
    return score;
}

/// Coins dropping into the tray, one for each note.
Score coins(Millis length, Seconds beat, std::string_view notes) {
    Score score(length);
    score.play(Voice::MusicBox, 0, beat, notes);
    // Doubles the tune with ticks, which give each note its clink. Both callers pass eight notes
    // that fill the loop, such as 8 * 0.08 s in 640 ms.
    score.play(Voice::Tick, 0, beat, notes, 0.7);
    score.echo = 0.1;
    return score;
}

Score swoosh(Millis length, double glide, std::string_view chime) {
    Score score(length);
    // Centres the slide on pitch 84: a glide of -14 goes from 91 down to 77, and one of 18 from 75
    // up to 93.
    score.add({Voice::Whoosh, 0, 0.14, 84 - glide / 2, 1.2, glide});
    score.play(Voice::Pluck, 0.04, 0.05, chime, 0.6);
    return score;
}

/// A clapper trembling between two bells, which climb a step at a time.
Score ring(Millis length, std::string_view pairs) {
    constexpr Seconds stroke = 0.055;
    Score score(length);
    const std::vector<Step> steps = readPhrase(pairs);
    // Keeps 0.35 s free for the last bells to ring out. For 1136 ms that is 0.786 / 0.055, rounded
    // down to 14 strokes.
    const auto strokes = static_cast<std::size_t>((score.seconds() - 0.35) / stroke);
    for (std::size_t i = 0; i < strokes; ++i) {
        // Shares the strokes out evenly: with three pairs and 40 strokes, the second pair begins
        // at stroke 14 and the third at 27. Each step must hold two pitches, since the strokes
        // alternate between them.
        const Step& bells = steps[i * steps.size() / strokes];
        score.add({Voice::Bell, static_cast<double>(i) * stroke, stroke, bells.pitches[i % 2], i % 4 == 0 ? 1 : 0.7});
    }
    // Two drum beats for each pair, the first of them a kick: one pair gives "kt".
    return withDrums(score, 0.44, std::string("k") + std::string(2 * steps.size() - 1, 't'));
}

Score gambleWin(int step) {
    Score score(520ms + 16ms * step);
    std::vector<Pitch> chord = homeChord;
    // Step 1 starts an octave below `homeChord`, at 60, and each further step is a whole tone
    // higher.
    for (Pitch& pitch : chord) pitch += 2 * step - 14;
    score.arpeggio(Voice::Brass, 0, 0.06, chord, 3, 0.7);
    score.arpeggio(Voice::Bell, 0, 0.045, chord, 4 + step / 2, 0.6);
    // The full chord comes in at 0.18 s, just as the three brass notes of 0.06 s are over. The
    // cymbal of "tc" falls on the same moment.
    for (const Pitch pitch : chord) score.add({Voice::Brass, 0.18, 0.25, pitch + 12, 0.4});
    return withDrums(score, 0.18, step > 2 ? "tc" : "t");
}

Score winOfFour() {
    // The tune, the brass, the bass and the cymbal all reach the closing chord on beat 8, after
    // 0.88 s.
    Score score = phrase(1718ms, Voice::Bell, 0.11, "G5 C6 E6 G6:2 E6 F6 D6 C6+E6+G6:6");
    score.play(Voice::Brass, 0, 0.11, "C4+E4+G4:3 C4+E4+G4:3 B3+F4+G4:2 C4+G4+C5:5", 0.4);
    score.play(Voice::Bass, 0, 0.11, "C3:3 E3:3 G2:2 C3:5", 0.6);
    return withDrums(score, 0.11, "k..k..ssc");
}

// The 16 beats last 2.56 s. In the 4330 ms of "Win3" that is exactly one pass between the run-up
// of 0.42 s and the last chord at 2.98 s.
constexpr Band winOfFive{.lead = Voice::Brass,
                         .harmony = Voice::Bell,
                         .beat = 0.16,
                         .melody = "C5:1.5 C5:0.5 E5 G5 | A5:1.5 F5:0.5 A5 C6 | G5:1.5 E5:0.5 G5 C6 | B5 G5 A5 B5",
                         .chords = "C4+E4+G4:4 F4+A4+C5:4 C4+E4+G4:4 G3+B3+D4:4",
                         .drums = "khsh"};

// The "." is a rest, so a tick falls on every second beat.
constexpr Band waiting{.lead = Voice::Marimba,
                       .beat = 0.2,
                       .melody = "E5 - G5 E5 | A5:2 E5 C5 | F5 - A5 F5 | G5 F5 D5 B4",
                       .chords = "C4+E4+G4:4 A3+C4+E4:4 D4+F4+A4:4 G3+B3+D4:4",
                       .drums = ".h"};

void addEffects(Library& library) {
    const auto add = [&](const char* name, Score score) {
        addSound(library, name, SoundRole::Effect, std::move(score));
    };
    add("StopSpin", stopSpin());
    // With a single hit, the beat given for the drums has no effect.
    add("Bet", withDrums(phrase(220ms, Voice::Marimba, 0.05, "G5 C6"), 0.05, "h", 1.5));
    add("Info", swoosh(380ms, -14, "G5 E5 C5"));
    add("ShowGamble", swoosh(300ms, 18, "G4 B4 D5 F5"));
    add("AutoStart", phrase(800ms, Voice::Pluck, 0.075, "C4 G4 C5 E5 G5 C6+E6:3"));
    add("AutoStop", phrase(650ms, Voice::Pluck, 0.085, "G5 E5 C5 G4 C4+C5:3"));
}

void addLoops(Library& library) {
    const auto add = [&](const char* name, Score score) { addSound(library, name, SoundRole::Loop, std::move(score)); };
    add("Reeling", reeling());
    add("Wait", waiting.groove());
    add("ChangeCard", changeCard());
    add("Drumroll", drumroll());
    add("TakeSlow", coins(640ms, 0.08, "C6 G6 E6 G6 D6 G6 E6 A6"));
    add("TakeFast", coins(320ms, 0.04, "C6 E6 G6 C7 E6 G6 C7 E7"));
}

void addWins(Library& library) {
    // Takes a string, as the names of the gamble wins are put together in the loop below.
    const auto add = [&](const std::string& name, Score score) {
        addSound(library, name, SoundRole::Jingle, std::move(score));
    };
    add("Win0", phrase(579ms, Voice::MusicBox, 0.08, "E5 G5 C6+E5:3"));
    add("Win1", withDrums(phrase(743ms, Voice::Bell, 0.075, "C5 E5 G5 C6 E6+G5+C5:4"), 0.3, "t", 0.4));
    add("Win2", winOfFour());
    add("Win3", winOfFive.fanfare(4330ms));
    add("Ring0", ring(1136ms, "C6+E6"));
    add("Ring1", ring(2591ms, "C6+E6 D6+F6 E6+G6"));
    add("Ring2", ring(3569ms, "C6+E6 E6+G6 F6+A6 G6+C7"));
    for (int step = 1; step <= 5; ++step) add("GambleWin" + std::to_string(step), gambleWin(step));
}

}  // namespace

void addSharedSounds(Library& library) {
    addEffects(library);
    addLoops(library);
    addWins(library);
}

}  // namespace sarvento
