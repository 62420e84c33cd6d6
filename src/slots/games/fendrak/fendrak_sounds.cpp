/*
 * Composes the sounds of the game from notes and adds them to the library under the names by which
 * the page plays them. Most of the bonus sounds take their length from the same timings that drive
 * the clips and timeouts, so a change there stretches or shortens them too. One band supplies the
 * voices and chords for the general sounds, the fanfare and parts of the bonus scores, which keeps
 * them in one key.
 */
#include "slots/games/fendrak/fendrak_sounds.h"

#include "movie/motion.h"
#include "slots/engine/cabinet/game_sounds.h"
#include "slots/games/fendrak/book_timings.h"

namespace sarvento {
namespace {

// A reed over a music box, in G minor.
constexpr Band band{
    .lead = Voice::Reed,
    .harmony = Voice::MusicBox,
    .beat = 0.22,
    .melody =
        "D5 G5 A5 Bb5 | A5:2 F#5 D5 | Eb5 G5 C6 Eb5 | D5:3 - | "
        "G5 Bb5 G5 Eb5 | C5 Eb5 G5:2 | C#5 E5 G5 A5 | F#5:2 D5:2 | "
        "D5 G5 A5 Bb5 | A5:2 C6 A5 | Bb5 G5 Eb5 G5 | F5:3 D5 | Eb5 G5 C6:2 | Bb5 G5 D5:2 | C5 D5 F#5 A5 | G5:3 -",
    .chords =
        "G3+Bb3+D4:4 D4+F#4+A4:4 C4+Eb4+G4:4 G3+Bb3+D4:4 Eb4+G4+Bb4:4 C4+Eb4+G4:4 A3+C#4+E4:4 D4+F#4+A4:4 "
        "G3+Bb3+D4:4 D4+F#4+A4:4 Eb4+G4+Bb4:4 Bb3+D4+F4:4 C4+Eb4+G4:4 G3+Bb3+D4:4 D4+F#4+A4:4 G3+Bb3+D4:4",
    .drums = "t.h.thh."};

constexpr Seconds timeOfStep(int step) {
    return secondsOf(frameLength * step);
}

void addBubble(Score& score, Seconds start, Pitch pitch, double gain) {
    score.add({Voice::Flute, start, 0.07, pitch, gain, 10});
}

/// One bar of the brewing. As `heat` goes from 0 to 1 it grows louder and its notes come faster.
void addBrewingBar(Score& score, const Step& chord, Seconds bar, double heat) {
    const Seconds start = chord.start * bar;
    const double gain = 0.4 + 0.6 * heat;
    // The cast drops the fraction, so the count grows by two at a time: 4 notes at a heat of 0, 6
    // at 0.25, 8 at 0.5 and 12 at 1.
    const int notes = 4 + 2 * static_cast<int>(4 * heat);
    for (const Pitch pitch : chord.pitches) score.add({Voice::Strings, start, bar, pitch, 0.4 * gain});
    score.add({band.bass, start, bar * 0.9, chord.pitches.front() - 12, 0.6 * gain});
    score.add({band.lead, start, bar * 0.9, chord.pitches.back() + 12, 0.6 * gain});
    for (int i = 0; i < notes; ++i) {
        const Seconds time = start + bar * i / notes;
        // The chord's own notes an octave up, begun again from the lowest when there are more
        // notes than the chord has.
        score.add({band.harmony, time, bar / notes, chord.pitches[i % chord.pitches.size()] + 12, 0.5 * gain});
        if (i % 2 == 1) addBubble(score, time, 62 + 20 * jitter(i, static_cast<int>(chord.start)), 0.25 * gain);
    }
    // Over the nine bars of brewing the heat rises by an eighth, so the stroke changes for the
    // last three, from 0.75 on.
    score.drums(start, bar / notes, std::string(notes, heat < 0.7 ? 'h' : 's'), 0.4 * gain);
    score.drums(start, bar / 2, "tt", gain);
}

/// While the potion rises: chords that climb through the octave, and stop on the brink of home.
Score brewing() {
    Score score(bookAnimationTimeout);
    const std::vector<Step> chords =
        readPhrase("G3+Bb3+D4 A3+C4+Eb4 Bb3+D4+F4 B3+D4+G4 C4+Eb4+G4 C#4+E4+A4 D4+G4+Bb4 Eb4+G4+C5 D4+F#4+A4+D5");
    const auto bars = static_cast<double>(chords.size());
    // The chords share the whole time equally: nine of them in 10.5 seconds take about 1.17
    // seconds each.
    const Seconds bar = score.seconds() / bars;
    // Divided by one less than the number of bars, so that the last bar reaches a heat of exactly
    // 1.
    for (const Step& chord : chords) addBrewingBar(score, chord, bar, chord.start / (bars - 1));
    score.add({Voice::Bell, 0, bar, pitchOf("G4"), 0.7});
    score.add({Voice::Whoosh, score.seconds() - 1.5 * bar, 1.4 * bar, 60, 0.6, 30});
    return score;
}

/// A thud, a creaking hinge, and a rustle and a harp note for each leaf.
Score bookOpening() {
    // As long as the opening scene, with 400 ms more for the notes to die away.
    Score score(frameLength * bookOpenedFrame + 400ms);
    score.drums(0, timeOfStep(bookLandsStep), "ck");
    score.add({Voice::Reed, timeOfStep(bookLandsStep + 2), 0.35, 43, 0.4, 7});
    for (const Pitch pitch : band.homeChord()) score.add({Voice::Strings, 0, score.seconds() * 0.8, pitch, 0.35});
    for (int leaf = 0; leaf < turningLeaves; ++leaf) {
        // Each rustle comes two steps after its leaf starts, at steps 17, 21 and so on to 37, and
        // a semitone above the one before.
        score.add({Voice::Whoosh, timeOfStep(leafStartStep(leaf) + 2), 0.14, 84.0 + leaf, 0.5, 9});
    }
    // The four steps between notes are the distance between leaves in leafStartStep; the two must
    // change together.
    score.arpeggio(Voice::Pluck, timeOfStep(leafStartStep(0)), timeOfStep(4), band.homeChord(), 9, 0.6);
    return score;
}

/// One note for each symbol that passes.
Score symbolsCycling() {
    constexpr Seconds beat = secondsOf(cyclingSymbolLength);
    // Eight beats, which each part below fills exactly, so the loop closes without a gap. There
    // are nine symbols, so the tune shifts against them from round to round.
    Score score(cyclingSymbolLength * 8);
    score.play(band.harmony, 0, beat, "D5 G5 Bb5 D6 Eb6 C6 A5 F#5");
    score.play(Voice::Pluck, 0, beat, "G3:2 D4:2 C4:2 D4:2", 0.6);
    score.drums(0, beat, "hhhhhhhh", 0.5);
    return score;
}

// Lasts as long as one cell's turn, since turnCell plays it again for each cell.
Score cellTurning() {
    Score score(transformSlotTimeout);
    score.drums(0, 0, "t", 0.7);
    addBubble(score, 0, pitchOf("G4"), 0.8);
    score.play(Voice::Bell, 0.05, 0.05, "G5 D6 G6", 0.6);
    return score;
}

Score linePaying() {
    Score score(transformedLineTimeout);
    score.play(Voice::Bell, 0, 0.06, "B5+D6 D6+G6");
    score.play(Voice::Pluck, 0, 0.06, "G4", 0.6);
    return score;
}

}  // namespace

// The names must match those the page plays. The fanfare fills the wait between the announcement
// and the prompt.
void addFendrakSounds(Library& library, const SlotConfig& config) {
    addSound(library, "FWBonusInit", SoundRole::Jingle, brewing());
    addSound(library, "FWBonusBookOpen", SoundRole::Jingle, bookOpening());
    addSound(library, "FWBonusSymbolChange", SoundRole::Loop, symbolsCycling());
    addSound(library, config.bonusStartSound, SoundRole::Jingle, band.fanfare(waitBonusTimeout));
    addSound(library, "FWBonusTransformSlot", SoundRole::Effect, cellTurning());
    addSound(library, "FWBonusLineWin", SoundRole::Effect, linePaying());
    addBandSounds(library, config, band);
}

}  // namespace sarvento
