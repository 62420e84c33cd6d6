/*
 * Turns phrases written as text into steps, and steps, chords and drum patterns into notes. `play`
 * goes through `readPhrase`, which has `pitchOf` work out each name, and all three writers append
 * through `add`. None of them compares a note with the length of the score.
 */
#include "movie/music/score.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace sarvento {

Pitch pitchOf(std::string_view name) {
    // The place of a letter in this string is its semitone above C, with the gaps standing for the
    // black keys: F is at 5.
    const std::size_t semitone = name.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(name[0]);
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (semitone == std::string_view::npos || name.size() != (altered ? 3 : 2) || std::isdigit(name.back()) == 0) {
        throw std::logic_error("no note is called " + std::string(name));
    }
    const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
    // "C4" gives 12 * 5 = 60, and "F#4" gives 60 + 5 + 1 = 66.
    return 12 * (name.back() - '0' + 1) + static_cast<int>(semitone) + accidental;
}

std::vector<Step> readPhrase(std::string_view phrase) {
    std::vector<Step> steps;
    std::istringstream words{std::string(phrase)};
    for (std::string word; words >> word;) {
        if (word == "|") continue;
        // Each step starts where the one before it ends, so "C5 Eb5:2 -" has starts of 0, 1 and 3.
        Step step{.start = steps.empty() ? 0 : steps.back().start + steps.back().beats};
        const std::size_t colon = word.find(':');
        if (colon != std::string::npos) std::istringstream(word.substr(colon + 1)) >> step.beats;
        std::istringstream names(word.substr(0, colon));
        // A "-" stops the loop before it adds a pitch, which leaves a step that only takes up
        // time.
        for (std::string name; std::getline(names, name, '+') && name != "-";) step.pitches.push_back(pitchOf(name));
        steps.push_back(std::move(step));
    }
    return steps;
}

Seconds Score::play(Voice voice, Seconds start, Seconds beat, std::string_view phrase, double gain) {
    Seconds end = start;
    for (const Step& step : readPhrase(phrase)) {
        // Stopping 8% early keeps repeated notes apart in the voices that hold.
        for (const Pitch pitch : step.pitches) add({voice, end, step.beats * beat * 0.92, pitch, gain});
        end += step.beats * beat;
    }
    return end;
}

void Score::arpeggio(Voice voice, Seconds start, Seconds beat, const std::vector<Pitch>& chord, int count,
                     double gain) {
    for (int i = 0; i < count; ++i) {
        // `chord` must not be empty, as its size is the divisor. With three pitches, note 4 is the
        // second pitch an octave up.
        const auto [octave, place] = std::div(i, static_cast<int>(chord.size()));
        add({voice, start + i * beat, beat, chord[place] + 12 * octave, gain});
    }
}

void Score::drums(Seconds start, Seconds beat, std::string_view pattern, double gain) {
    static const std::map<char, Note> kit{{'k', {.voice = Voice::Drum, .pitch = 36}},
                                          {'t', {.voice = Voice::Drum, .pitch = 48, .gain = 0.8}},
                                          {'s', {.voice = Voice::Snare, .pitch = 55, .gain = 0.7}},
                                          {'h', {.voice = Voice::Tick, .pitch = 108, .gain = 0.3}},
                                          {'c', {.voice = Voice::Cymbal, .pitch = 114, .gain = 0.6}}};
    for (const char letter : pattern) {
        if (kit.contains(letter)) {
            Note hit = kit.at(letter);
            hit.start = start;
            hit.gain *= gain;
            add(hit);
        }
        // Time moves on for unknown letters too, which is what makes them rests.
        start += beat;
    }
}

}  // namespace sarvento
