#pragma once

#include "movie/music/synthesiser.h"

namespace sarvento {

/// A game's own voices and tune, from which its pieces are arranged to any length.
struct Band {
    Voice lead = Voice::Bell;
    Voice harmony = Voice::Pluck;
    Voice bass = Voice::Bass;
    Seconds beat = 0.2;
    /// Two phrases of the same number of beats. The first chord is the home chord, root first, around middle C.
    std::string_view melody;
    std::string_view chords;
    /// Repeated under the tune; see `Score::drums`.
    std::string_view drums;

    /// Once through the tune, for a loop.
    Score groove() const;
    /// A run up, the tune for as long as there is time, and a grand last chord.
    Score fanfare(Millis length) const;
    /// The end of the tune without drums, coming home.
    Score farewell(Millis length) const;
    /// For the `count`th scatter: longer and higher with each.
    Score landing(int count) const;
    /// A roll that climbs, while a reel keeps the player waiting.
    Score suspense(Millis length) const;

    /// Adds the tune to a score from `start` to `end`, beginning `skip` beats into it and repeating as needed.
    void perform(Score& score, Seconds start, Seconds end, double skip = 0) const;
    void lastChord(Score& score, Seconds start) const;
    std::vector<Pitch> homeChord(int octavesUp = 0) const;
    double beats() const;
};

}  // namespace sarvento
