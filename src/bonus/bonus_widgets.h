#pragma once

// What the clips of both bonus pages are made of.

#include "movie/widgets.h"

namespace sarvento {

constexpr Palette housePalette;

/// Adds `balance_txt` and `currency_txt`.
void addBalanceReadout(Clip& page, Rect area);
/// Adds `prompt_txt`, in which the page says what to press.
void addPromptLine(Clip& page, Rect area);
/// A clip for effects, which plays once, fades and stands still: a page that waits draws nothing.
Clip& addFlourish(Clip& parent, int frames);

}  // namespace sarvento
