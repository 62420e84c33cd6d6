#pragma once

#include "slots/engine/page/slot_game.h"

namespace sarvento {

class KorvaneGame final : public SlotGame {
public:
    using SlotGame::SlotGame;
};

/// Its clips and sounds.
void addKorvaneAssets(Library& library);

}  // namespace sarvento
