/*
 * Renders a score into samples by adding up sines and filtered noise. `addSound` stores the score
 * in a closure, and `synthesise` does the work when that is called. Each note goes through
 * `renderNote`, where the partials and the noise follow the same course of pitch from `cyclesOf`,
 * and `mixIn` lays it into the mix. Echoes, the closing fade and the final level come after that,
 * in this order. Loops differ in that whatever runs past the end wraps round to the start.
 */
#include "movie/music/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "runtime/seeded_random.h"

namespace sarvento {
namespace {

/// A sine at `ratio` times the note's frequency, which dies away by the factor e in 1 / `decay` seconds.
struct Partial {
    double ratio;
    double level;
    double decay = 0;
};

// The recipe for a voice. The default `noise` has level 0, so `addNoise` stops before its first
// sample.
struct Timbre {
    std::vector<Partial> partials;
    Seconds attack = 0.002;
    /// How long it sounds after the note's end; with `rings`, after its start.
    Seconds release = 0.08;
    bool rings = false;
    double vibrato = 0;  // Semitones.
    double bend = 0;     // Semitones off pitch at the very start.
    /// Noise in a band around its own multiple of the frequency.
    Partial noise{1, 0};
};

// The rows must stand in the order of `Voice`, whose value is the index. A new voice needs a row
// in the same place and a larger array.
const Timbre& timbreOf(Voice voice) {
    // clang-format off
    static const std::array<Timbre, 16> timbres{{
        /* Bell */     {{{1, 1, 3.2}, {2, 0.45, 4.5}, {3.01, 0.22, 7}, {4.2, 0.18, 11}, {5.43, 0.09, 16}}, 0.002, 1.5, true},
        /* MusicBox */ {{{1, 1, 5}, {2, 0.15, 9}, {6.27, 0.2, 30}}, 0.001, 1, true},
        /* Marimba */  {{{1, 1.2, 9}, {3.93, 0.4, 32}, {9.2, 0.12, 80}}, 0.002, 0.55, true},
        /* Pluck */    {{{1, 0.9, 5}, {2, 0.55, 8}, {3, 0.36, 12}, {4, 0.2, 17}, {5, 0.13, 24}, {7, 0.06, 36}}, 0.002, 0.9, true},
        /* Anvil */    {{{1, 0.7, 7}, {2.32, 0.6, 9}, {3.87, 0.45, 13}, {5.61, 0.3, 20}}, 0.001, 0.7, true, 0, 0, {4, 0.8, 90}},
        /* Brass */    {{{1, 0.5, 0.4}, {2, 0.42, 0.7}, {3, 0.32, 1}, {4, 0.22, 1.5}, {5, 0.14, 2.2}, {6, 0.09, 3}, {7, 0.05, 4}}, 0.03, 0.1, false, 0.06, -0.7},
        /* Flute */    {{{1, 0.9, 0.3}, {2, 0.2, 0.6}, {3, 0.07, 1}}, 0.04, 0.1, false, 0.13, -0.3, {2, 0.12, 5}},
        /* Reed */     {{{1, 0.5}, {1.005, 0.25}, {2, 0.2}, {3, 0.3}, {3.012, 0.12}, {4, 0.08}, {5, 0.12}}, 0.025, 0.06},
        /* Strings */  {{{0.998, 0.35}, {1.003, 0.35}, {2.004, 0.25}, {2.995, 0.15}, {4.006, 0.08}}, 0.12, 0.3, false, 0.07},
        /* Chip */     {{{1, 0.7, 2}, {3, 0.23, 2}, {5, 0.14, 2.5}, {7, 0.1, 3}, {9, 0.07, 4}}, 0.003, 0.03},
        /* Bass */     {{{1, 1, 2.2}, {2, 0.5, 4}, {3, 0.22, 7}, {4, 0.1, 11}}, 0.006, 0.06},
        /* Drum */     {{{1, 1.5, 14}, {1.6, 0.35, 26}}, 0.001, 0.35, true, 0, 14, {14, 0.35, 120}},
        /* Snare */    {{{1, 0.5, 32}}, 0.001, 0.22, true, 0, 5, {16, 1.1, 24}},
        /* Tick */     {{{1, 0.35, 160}}, 0.0005, 0.06, true, 0, 0, {1.5, 1.1, 110}},
        /* Cymbal */   {{{0.57, 0.03, 5}, {0.83, 0.03, 6}}, 0.003, 1.3, true, 0, 0, {1, 0.7, 3.6}},
        /* Whoosh */   {{}, 0.06, 0.1, false, 0, 0, {1, 1.6}},
    }};
    // clang-format on
    return timbres.at(static_cast<std::size_t>(voice));
}

// A partial that starts above this is left out whole. At pitch 108, about 4186 Hz, the third
// multiple is still heard and the fourth is not.
constexpr double highestFrequency = 15'000;
// A thousandth of full level. Partials and noise stop being computed once they fall to it.
constexpr double inaudible = 1e-3;

std::size_t samplesIn(Seconds time) {
    return static_cast<std::size_t>(std::lround(time * sampleRate));
}

float sine(double cycles) {
    constexpr std::size_t size = 8192;
    static const auto table = [] {
        std::array<float, size> values{};
        for (std::size_t i = 0; i < size; ++i) {
            values[i] = static_cast<float>(std::sin(2 * std::numbers::pi * static_cast<double>(i) / size));
        }
        return values;
    }();
    // Only the fraction of a cycle counts: 1.25 cycles gives entry 10240 % 8192 = 2048, a quarter
    // of the way round, where the sine is 1.
    return table[static_cast<std::int64_t>(cycles * size) % size];
}

/// For each sample of a note, how many cycles its fundamental has gone through.
std::vector<double> cyclesOf(const Note& note, const Timbre& timbre, std::size_t count) {
    // The pitch is worked out only once in this many samples, which spares most of the costly
    // exponentials.
    constexpr std::size_t samplesPerRetune = 32;
    // One more than the samples, since `addNoise` takes the difference between each entry and the
    // next.
    std::vector<double> cycles(count + 1);
    double step = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % samplesPerRetune == 0) {
            const Seconds time = static_cast<double>(i) / sampleRate;
            // The glide is complete at the end of the note and stays there during the release. The
            // bend dies away fast: the 14 semitones of the drum are down to about 1.5 after 0.05
            // s.
            const Pitch pitch = note.pitch + note.glide * std::min(time / note.length, 1.0) +
                                timbre.bend * std::exp(-45 * time) + timbre.vibrato * sine(5.4 * time);
            step = 440 * std::exp2((pitch - 69) / 12) / sampleRate;
        }
        // Adding up steps keeps the wave continuous when the pitch changes. Time multiplied by the
        // new frequency would make it jump, which is heard as a click.
        cycles[i + 1] = cycles[i] + step;
    }
    return cycles;
}

void addPartial(Samples& sound, const std::vector<double>& cycles, const Partial& partial) {
    if (cycles[1] * partial.ratio * sampleRate > highestFrequency) return;
    // The factor for one sample. Multiplied up over a second, it comes to e to the power of
    // -`decay`.
    const double fall = std::exp(-partial.decay / sampleRate);
    double level = partial.level;
    for (std::size_t i = 0; i < sound.size() && level > inaudible; ++i, level *= fall) {
        sound[i] += static_cast<float>(level) * sine(cycles[i] * partial.ratio);
    }
}

void addNoise(Samples& sound, const std::vector<double>& cycles, const Partial& noise, std::uint64_t seed) {
    SeededRandom random(seed);
    const double fall = std::exp(-noise.decay / sampleRate);
    double level = noise.level;
    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < sound.size() && level > inaudible; ++i, level *= fall) {
        // A two-pole band-pass filter; its tuning is capped where it would ring out of control.
        const double tuning = std::min(2 * std::numbers::pi * (cycles[i + 1] - cycles[i]) * noise.ratio, 1.0);
        // The order matters: `low` takes in the old `band`, and `band` then uses the new `low`.
        // The 0.8 is the damping; less of it would make the noise narrower and more like a tone.
        low += tuning * band;
        band += tuning * (2 * random.uniform() - 1 - low - 0.8 * band);
        sound[i] += static_cast<float>(level * band);
    }
}

void fadeEnds(Samples& sound, Seconds in, Seconds out) {
    const auto ramp = [&sound](auto sample, Seconds time) {
        const std::size_t count = std::min(samplesIn(time), sound.size());
        // Starts from the outermost sample with a factor of 0, so a sound begins and ends without
        // a click. The reverse iterator lets the same ramp fade the end, and a time of 0 leaves
        // the sound as it is.
        for (std::size_t i = 0; i < count; ++i) *sample++ *= static_cast<float>(i) / static_cast<float>(count);
    };
    ramp(sound.begin(), in);
    ramp(sound.rbegin(), out);
}

Samples renderNote(const Note& note) {
    const Timbre& timbre = timbreOf(note.voice);
    // A bell lasts 1.5 s whatever the note's length, while a brass note of 0.25 s lasts 0.35 s.
    Samples sound(samplesIn(timbre.release + (timbre.rings ? 0 : note.length)));
    const std::vector<double> cycles = cyclesOf(note, timbre, sound.size());
    for (const Partial& partial : timbre.partials) addPartial(sound, cycles, partial);
    // Seeding by the start gives hits at different times different noise, without any state shared
    // between notes.
    addNoise(sound, cycles, timbre.noise, samplesIn(note.start));
    fadeEnds(sound, timbre.attack, timbre.rings ? timbre.release / 3 : timbre.release);
    return sound;
}

void mixIn(Samples& mix, const Samples& sound, Seconds start, double gain, bool wraps) {
    std::size_t at = samplesIn(start);
    for (const float sample : sound) {
        if (at >= mix.size() && !wraps) return;
        // In a mix of 1000 samples, a sound of 300 that starts at 900 puts its last 200 at the
        // beginning. The remainder also copes with a start several lengths past the end. The mix
        // must not be empty here.
        if (at >= mix.size()) at %= mix.size();
        mix[at++] += sample * static_cast<float>(gain);
    }
}

void normalise(Samples& mix, SoundRole role) {
    const float level = role == SoundRole::Jingle ? 0.6F : role == SoundRole::Effect ? 0.42F : 0.24F;
    // Starting above zero keeps a silent mix from being divided by 0.
    float peak = inaudible;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    // Brings the peak to the level of the role, so the gains in a score only balance its notes
    // against each other.
    for (float& sample : mix) sample *= level / peak;
}

Samples synthesise(const Score& score, SoundRole role) {
    const bool wraps = role == SoundRole::Loop;
    Samples dry(samplesIn(score.seconds()));
    for (const Note& note : score.notes) mixIn(dry, renderNote(note), note.start, note.gain, wraps);

    // The echoes are taken from `dry`, so they do not echo one another. With an `echo` of 0.22
    // their gains are 0.22, 0.132 and about 0.079.
    Samples mix = dry;
    double gain = score.echo;
    for (const Seconds delay : {0.083, 0.191, 0.313}) {
        mixIn(mix, dry, delay, gain, wraps);
        gain *= 0.6;
    }
    // Comes before `normalise`, so that the peak is measured on what will be heard. A loop is not
    // faded, as that would leave a gap at each repeat.
    if (!wraps) fadeEnds(mix, 0, std::min(score.seconds() / 4, 0.3));
    normalise(mix, role);
    return mix;
}

}  // namespace

void addSound(Library& library, const std::string& name, SoundRole role, Score score) {
    // Read first, because the closure below moves the score away.
    const Millis length = score.length;
    library.addSound({.name = soundAssetName(name),
                      .length = length,
                      .isLoop = role == SoundRole::Loop,
                      .render = [score = std::move(score), role] { return synthesise(score, role); }});
}

}  // namespace sarvento
