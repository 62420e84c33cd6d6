#pragma once

#include "runtime/library.h"

namespace sarvento {

void addBonusClips(Library& library);

// The builders of the library's three clips.
void buildCardsBonus(Clip& page);
void buildCardsBonusCard(Clip& card);
void buildGambleBonus(Clip& page);

}  // namespace sarvento
