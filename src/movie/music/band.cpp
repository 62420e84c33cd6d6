/*
 * Arranges one short tune into pieces of different lengths. `groove` sets down a single pass from
 * time 0, and `perform` copies its notes, shifted and clipped, into a window of another score.
 * `fanfare` and `farewell` close that window at `lastChordTime` and put `lastChord` there, while
 * `landing` and `suspense` build on the home chord alone.
 */
#include "movie/music/band.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sarvento {
namespace {

double beatsIn(std::string_view phrase) {
    // The phrase needs at least one step, or `back` has nothing to give. "C5:1.5 C5:0.5 E5" ends
    // at 2 + 1 = 3.
    const Step last = readPhrase(phrase).back();
    return last.start + last.beats;
}

/// A bass on every other beat, root and fifth in turn, under the chord broken up beat by beat.
void accompany(Score& score, const Band& band, const Step& chord) {
    for (std::size_t i = 0; static_cast<double>(i) < chord.beats && !chord.pitches.empty(); ++i) {
        const Seconds time = (chord.start + static_cast<double>(i)) * band.beat;
        score.add({band.harmony, time, band.beat, chord.pitches[i % chord.pitches.size()], 0.36});
        // 17 below the root is the fifth above it taken down two octaves (7 - 24): a root of 60
        // gives 48 and 43 in turn.
        if (i % 2 == 0) score.add({band.bass, time, band.beat * 1.5, chord.pitches[0] - (i % 4 == 0 ? 12 : 17), 0.55});
    }
}

/// When the last chord comes: on a beat, and with time to ring.
Seconds lastChordTime(const Score& score, Seconds start, Seconds beat) {
    const Seconds ring = std::min(1.3, score.seconds() * 0.4);
    // Rounds down to an even number of beats after `start`, so the ring is never cut. With 4.33 s,
    // a start of 0.42 and a beat of 0.16, 2.61 / 0.32 gives 8 pairs, and the chord comes at 2.98.
    return start + std::floor((score.seconds() - ring - start) / (2 * beat)) * 2 * beat;
}

}  // namespace

double Band::beats() const {
    // The comparison is exact, which suits lengths such as 0.5 that add up without rounding.
    if (beatsIn(melody) != beatsIn(chords)) throw std::logic_error("melody and chords differ in length");
    return beatsIn(melody);
}

std::vector<Pitch> Band::homeChord(int octavesUp) const {
    std::vector<Pitch> chord = readPhrase(chords).front().pitches;
    for (Pitch& pitch : chord) pitch += 12 * octavesUp;
    return chord;
}

Score Band::groove() const {
    const double count = beats();
    Score score(millisOf(count * beat));
    score.play(lead, 0, beat, melody);
    for (const Step& chord : readPhrase(chords)) accompany(score, *this, chord);
    std::string pattern;
    for (std::size_t i = 0; static_cast<double>(i) < count && !drums.empty(); ++i) pattern += drums[i % drums.size()];
    score.drums(0, beat, pattern, 0.55);
    return score;
}

void Band::perform(Score& score, Seconds start, Seconds end, double skip) const {
    // Start times are sums of products and may fall a hair early. Within this tolerance a note due
    // at `start` is kept, and one due at `end` is left to the last chord.
    constexpr Seconds rounding = 0.005;
    const Score tune = groove();
    for (int pass = 0; start + pass * tune.seconds() - skip * beat < end; ++pass) {
        for (Note note : tune.notes) {
            note.start += start + pass * tune.seconds() - skip * beat;
            if (note.start < start - rounding || note.start > end - rounding) continue;
            note.start = std::max(note.start, start);
            note.length = std::min(note.length, end - note.start);
            score.add(note);
        }
    }
}

void Band::lastChord(Score& score, Seconds start) const {
    const Seconds length = (score.seconds() - start) * 0.8;
    for (const Pitch pitch : homeChord()) score.add({Voice::Strings, start, length, pitch, 0.45});
    for (const Pitch pitch : homeChord(1)) score.add({lead, start, length, pitch, 0.45});
    score.add({bass, start, length, homeChord(-1).front(), 0.7});
    score.arpeggio(Voice::MusicBox, start + 0.1, 0.06, homeChord(1), 7, 0.3);
}

Score Band::fanfare(Millis length) const {
    constexpr Seconds runUp = 0.42;
    Score score(length);
    const Seconds end = lastChordTime(score, runUp, beat);
    score.arpeggio(lead, 0, runUp / 6, homeChord(), 6, 0.7);
    perform(score, runUp, end);
    // The beat here is the whole stretch of the tune, so one cymbal opens it and the other falls
    // on the last chord.
    score.drums(runUp, end - runUp, "cc", 0.7);
    score.drums(end, beat, "k");
    lastChord(score, end);
    return score;
}

Score Band::farewell(Millis length) const {
    Score score(length);
    const Seconds end = lastChordTime(score, 0, beat);
    Band quiet = *this;
    quiet.drums = {};
    // Skips just enough for a pass to finish at `end`: with 16 beats to the tune and 20 to fill,
    // the remainder is 4 and the skip 12. If nothing remains, the skip is a full pass, all of
    // which `perform` drops.
    quiet.perform(score, 0, end, beats() - std::fmod(std::round(end / beat), beats()));
    lastChord(score, end);
    return score;
}

Score Band::landing(int count) const {
    Score score(450ms + 130ms * count);
    std::vector<Pitch> chord = homeChord(1);
    for (int i = 1; i < count; ++i) {
        // Each turn lifts the lowest note an octave: 72 76 79 becomes 76 79 84.
        chord.push_back(chord.front() + 12);
        chord.erase(chord.begin());
    }
    score.drums(0, beat, "t", 0.8);
    for (Pitch& pitch : chord) pitch -= 12;
    score.arpeggio(lead, 0, 0.055, chord, count + 2);
    // Strikes together with the last of the `count` + 2 notes of the arpeggio.
    score.add({Voice::Bell, 0.055 * (count + 1), 0.3, chord.front() + 24, 0.4});
    if (count >= 3) score.drums(0, beat, "c", 0.6);
    return score;
}

Score Band::suspense(Millis length) const {
    constexpr int strokes = 14;
    Score score(length);
    // The last tenth of the piece is left free for the tail.
    const Seconds stroke = score.seconds() * 0.9 / strokes;
    const Pitch root = homeChord().front();
    for (int i = 0; i < strokes; ++i) {
        const double swell = 0.4 + 0.6 * i / strokes;
        score.add({lead, i * stroke, stroke, root + 7 + i, swell});
        score.drums(i * stroke, stroke, "s", swell * 0.5);
    }
    score.add({Voice::Whoosh, 0, score.seconds() * 0.85, root + 12, 0.5, 24});
    return score;
}

}  // namespace sarvento
