#pragma once

// Input through the stage, as a finger would give it.

#include "shell/game_client.h"

namespace sarvento {

void touch(Point onStage, Millis heldFor = 0ms);
void tapClip(const Clip& clip, Millis heldFor = 0ms);

Clip& buttonFor(const GameClient& host, Input input);
/// For a long input, holds the button.
void pressButton(const GameClient& host, Input input);

}  // namespace sarvento
