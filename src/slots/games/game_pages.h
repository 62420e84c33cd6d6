#pragma once

#include "slots/engine/page/slot_game.h"

namespace sarvento {

/// The page of a game, playing on `round`; Korvane's for an unknown id.
std::unique_ptr<SlotGame> makeGamePage(GameId gameId, GameClient& holder, std::unique_ptr<SlotRound> round);

/// The clips and sounds of all the games.
void addGameAssets(Library& library);

}  // namespace sarvento
