#pragma once

#include "slots/engine/page/slot_game.h"

namespace sarvento {

class GrondelGame final : public SlotGame {
public:
    GrondelGame(GameClient& holder, std::unique_ptr<SlotRound> round);
};

/// Its clips and sounds.
void addGrondelAssets(Library& library);

}  // namespace sarvento
