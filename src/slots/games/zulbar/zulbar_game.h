#pragma once

#include "slots/engine/page/slot_game.h"

namespace sarvento {

/// A gem's animation for a run of five.
constexpr const char* grandWinLabel = "f2";

class ZulbarGame final : public SlotGame {
public:
    ZulbarGame(GameClient& holder, std::unique_ptr<SlotRound> round);
};

/// Its clips and sounds.
void addZulbarAssets(Library& library);

}  // namespace sarvento
