#pragma once

#include <cmath>
#include <string_view>
#include <vector>

#include "runtime/library.h"

namespace sarvento {

using Seconds = double;

constexpr Seconds secondsOf(Millis time) {
    return std::chrono::duration<Seconds>(time).count();
}

inline Millis millisOf(Seconds time) {
    return Millis(std::lround(time * 1000));
}

/// In semitones; 60 is middle C.
using Pitch = double;

enum class Voice {
    // These ring out by themselves, whatever the note's length.
    Bell,
    MusicBox,
    Marimba,
    Pluck,
    Anvil,
    // These hold for the note's length.
    Brass,
    Flute,
    Reed,
    Strings,
    Chip,
    Bass,
    // Percussion and noise, tuned by the pitch.
    Drum,
    Snare,
    Tick,
    Cymbal,
    Whoosh,
};

struct Note {
    Voice voice = Voice::Bell;
    Seconds start = 0;
    Seconds length = 0.1;
    Pitch pitch = 72;
    double gain = 1;
    /// Semitones by which it slides over its length.
    double glide = 0;
};

/// A note, a chord or a rest of a phrase.
struct Step {
    std::vector<Pitch> pitches;
    double start = 0;  // In beats.
    double beats = 1;
};

/// Reads a phrase such as "C5 Eb5:2 - F#4+A4+C5:0.5": notes by name, "+" for a chord, "-" for a rest, and after ":" a
/// length in beats other than 1. A "|" only helps the eye. A mistake in it throws.
std::vector<Step> readPhrase(std::string_view phrase);
Pitch pitchOf(std::string_view name);

/// A piece of an exact length. A loop's tails wrap round to its start; any other piece fades at its end.
struct Score {
    explicit Score(Millis length) : length(length) {}

    Seconds seconds() const { return secondsOf(length); }

    void add(const Note& note) { notes.push_back(note); }
    /// Gives the time at which the phrase ends.
    Seconds play(Voice voice, Seconds start, Seconds beat, std::string_view phrase, double gain = 1);
    /// Climbs `count` notes through a chord and its higher octaves.
    void arpeggio(Voice voice, Seconds start, Seconds beat, const std::vector<Pitch>& chord, int count,
                  double gain = 1);
    /// One letter a beat: "k" kick, "t" tom, "s" snare, "h" tick, "c" cymbal, anything else a rest.
    void drums(Seconds start, Seconds beat, std::string_view pattern, double gain = 1);

    Millis length;
    std::vector<Note> notes;
    double echo = 0.22;
};

}  // namespace sarvento
