#pragma once

#include "slots/engine/page/slot_game.h"

namespace sarvento {

class EssamineGame final : public SlotGame {
public:
    EssamineGame(GameClient& holder, std::unique_ptr<SlotRound> round);
};

/// Its clips and sounds.
void addEssamineAssets(Library& library);

}  // namespace sarvento
