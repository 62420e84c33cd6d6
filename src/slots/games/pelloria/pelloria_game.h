#pragma once

#include "slots/engine/page/slot_game.h"

namespace sarvento {

class PelloriaGame final : public SlotGame {
public:
    using SlotGame::SlotGame;
};

/// Its clips and sounds.
void addPelloriaAssets(Library& library);

}  // namespace sarvento
