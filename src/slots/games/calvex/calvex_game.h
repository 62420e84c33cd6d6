#pragma once

#include "slots/games/masked_reveal/masked_reveal_game.h"

namespace sarvento {

class CalvexGame final : public MaskedRevealGame {
public:
    using MaskedRevealGame::MaskedRevealGame;
};

/// Its clips and sounds.
void addCalvexAssets(Library& library);

}  // namespace sarvento
