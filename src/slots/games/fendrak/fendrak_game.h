#pragma once

#include "slots/engine/page/slot_game.h"

namespace sarvento {

class FendrakGame final : public SlotGame {
public:
    FendrakGame(GameClient& holder, std::unique_ptr<SlotRound> round);
};

/// Its clips and sounds.
void addFendrakAssets(Library& library);

}  // namespace sarvento
