#pragma once

#include "slots/engine/page/slot_game.h"

namespace sarvento {

class LunerraGame final : public SlotGame {
public:
    LunerraGame(GameClient& holder, std::unique_ptr<SlotRound> round);
};

/// Its clips and sounds.
void addLunerraAssets(Library& library);

}  // namespace sarvento
