/*
 * Registers the bonus clips' builders under the names by which instances are made.
 */
#include "bonus/bonus_clips.h"

namespace sarvento {

void addBonusClips(Library& library) {
    library.addClip("CardsBonus", buildCardsBonus);
    library.addClip("CardsBonusCard", buildCardsBonusCard);
    library.addClip("GambleBonus", buildGambleBonus);
}

}  // namespace sarvento
