#pragma once

#include "slots/engine/page/slot_game.h"

namespace sarvento {

class ZulbarGame final : public SlotGame {
public:
    ZulbarGame(GameClient& holder, std::unique_ptr<SlotRound> round);
};

/// Its clips and sounds.
void addZulbarAssets(Library& library);

}  // namespace sarvento
