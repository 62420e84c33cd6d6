#pragma once

#include <set>

#include "runtime/virtual/virtual_device.h"
#include "slots/engine/page/slot_game.h"

namespace sarvento {

/// Checks the books after every event of one run of the app, and throws at the first that does not add up.
class Auditor {
public:
    /// Every feature that the run reaches is added to `sights`.
    Auditor(VirtualDevice& device, GameClient& host, std::set<std::string>& sights);

    /// The next event is a notification with this bonus.
    void expectBonus(Credits chips) { bonusDue_ = chips; }
    /// What a restart must find.
    Tenths wealth() const { return books_.credits + books_.pending; }

private:
    struct Books {
        Tenths credits = 0;
        Tenths pending = 0;
        double budget = 0;
        std::string tickets;
    };

    Books readBooks() const;
    void audit();
    void auditBalance(const Books& now);
    void auditPendingWin(const Books& now) const;
    void auditStoredString() const;
    void noteFreeGames();

    VirtualDevice& device_;
    GameClient& host_;
    std::set<std::string>& sights_;
    Books books_;
    std::string firstStoredString_;
    Books firstBooks_;
    Credits bonusDue_ = 0;
};

}  // namespace sarvento
