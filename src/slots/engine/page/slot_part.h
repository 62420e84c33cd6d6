#pragma once

#include "shell/game_client.h"
#include "slots/engine/page/dashboard.h"

namespace sarvento {

/// What every part of a slot page works with. The keys of its timers and blocking flags are the game's title followed
/// by an action.
class SlotPart {
public:
    SlotPart(GameClient& holder, Clip& page, SlotRound& round);
    SlotPart(const SlotPart&) = default;
    SlotPart& operator=(const SlotPart&) = delete;
    virtual ~SlotPart() = default;

protected:
    std::string titled(std::string_view action) const { return std::string(config.title).append(action); }
    void addTimeout(std::string_view action, Millis delay, Callback callback) const;
    void addInterval(std::string_view action, Millis delay, Callback callback) const;
    void removeInterval(std::string_view action) const;
    void block(std::string_view action) const;
    void unblock(std::string_view action) const;

    /// Slides a panel in over `ticks` steps: `place` is given how far it still has to go, from `distance` down to 0.
    void slide(std::string_view action, int ticks, double distance, std::function<void(double)> place,
               Callback onEnd) const;

    GameClient& holder;
    Clip& page;
    SlotRound& round;
    SlotProperties& game;
    const SlotConfig& config;
    Dashboard dashboard;
};

}  // namespace sarvento
