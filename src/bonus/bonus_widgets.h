#pragma once

// What both bonus pages are made of.

#include "movie/widgets.h"

namespace sarvento {

/// Adds `balance_txt` and `currency_txt`.
void addBalanceReadout(Clip& page, Rect area);
/// Adds `prompt_txt`, in which the page says what to press.
void addPromptLine(Clip& page, Rect area);
/// Fades a key for as long as it does nothing.
void showUsable(Clip& key, bool usable);
/// A clip for effects, which plays once, fades and stands still: a page that waits draws nothing.
Clip& addFlourish(Clip& parent, int frames);

}  // namespace sarvento
