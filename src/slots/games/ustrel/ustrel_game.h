#pragma once

#include "slots/engine/page/slot_game.h"

namespace sarvento {

class UstrelGame final : public SlotGame {
public:
    using SlotGame::SlotGame;
};

/// Its clips and sounds.
void addUstrelAssets(Library& library);

}  // namespace sarvento
