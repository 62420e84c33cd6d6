#pragma once

#include "shell/game_client.h"

namespace sarvento {

/// One tile of the lobby. A tap opens its game at once, past the mask and the blocking flags.
class GameSelectorBtn final : public Clip {
public:
    GameSelectorBtn(GameId gameId, GameClient& holder, bool comingSoon) : Clip("GameSelectorBtn") {
        clip("coming_soon_mc").visible = comingSoon;
        clip("game_image_mc").gotoAndStop(static_cast<int>(gameId));
        if (!comingSoon) onTap = [&holder, gameId] { holder.initGame(gameId); };
    }

    void highlight() { gotoAndStop(2); }
};

}  // namespace sarvento
