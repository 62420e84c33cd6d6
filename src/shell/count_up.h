#pragma once

#include <string>

#include "runtime/types.h"
#include "terminal/money.h"

namespace sarvento {

class GameClient;

struct CountUp {
    /// Names both the timer and the blocking flag.
    std::string key;
    Credits amount = 0;
    /// Called on every tick that still finds something to count, with what has been counted before it.
    std::function<void(Credits collected)> show;
    Callback onEnd;
};

/// Counts an amount over on screen, quickly at first and credit by credit at the end, to the ticking of the take
/// sounds. It books nothing. Meanwhile input is blocked and the host's `showCredits` slot does nothing: `onEnd` puts
/// the page's own back.
void startCountUp(GameClient& holder, CountUp countUp);

}  // namespace sarvento
