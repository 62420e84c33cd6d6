#pragma once

#include "slots/games/masked_reveal/masked_reveal_game.h"

namespace sarvento {

class VireldaGame final : public MaskedRevealGame {
public:
    using MaskedRevealGame::MaskedRevealGame;
};

/// Its clips and sounds.
void addVireldaAssets(Library& library);

}  // namespace sarvento
