#pragma once

#include "slots/engine/page/slot_game.h"

namespace sarvento {

class TazmundGame final : public SlotGame {
public:
    using SlotGame::SlotGame;
};

/// Its clips and sounds.
void addTazmundAssets(Library& library);

}  // namespace sarvento
