#pragma once

#include "gallery/album.h"

namespace sarvento {

/// The chapter "cards": every look of the tickets, and a round with each of them.
void addCardsBonus(Album& album);
/// The chapter "gamble": a doubled card win, and an all-in of twelve digits.
void addGambleBonus(Album& album);

}  // namespace sarvento
