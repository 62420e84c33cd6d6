#pragma once

#include "slots/engine/cabinet/slot_theme.h"

namespace sarvento {

/// The steps of a cover's opening run from 0, still shut, to this one, where nothing of it may be left. It comes before
/// the page takes the cover away.
constexpr int coverOpenStep = 12;

/// A game's cover. Its folder also holds the pictures "cover", which is opaque and shows it shut, and "lamp".
struct CoverArt {
    /// Within the cell, in the order in which the light runs.
    std::vector<Point> lamps;
    /// Fills the clip that takes the place of the shut picture, and gives what moves its parts.
    std::function<Animator(Clip&)> buildOpening;
};

void addCoverClip(Library& library, const SlotTheme& theme, CoverArt art);

/// The standard notes, with one on how a free game is uncovered. `uncovering` is a sentence about the covers.
std::vector<RuleNote> maskedRevealNotes(const SlotTheme& theme, const std::string& uncovering);

}  // namespace sarvento
