#pragma once

#include "soak/auditor.h"

namespace sarvento {

/// Plays one run of the app at random, with just enough sense to get everywhere.
class Monkey {
public:
    Monkey(VirtualDevice& device, GameClient& host, Auditor& auditor, const std::set<std::string>& sights,
           Random& random)
        : device_(device), host_(host), auditor_(auditor), sights_(sights), random_(random) {}

    /// One input of any kind, and a pause.
    void act();
    /// Plays sensibly back to the lobby, and throws when there is no way.
    void walkHome();

private:
    bool chance(double share) { return random_.uniform() < share; }
    int below(int count) { return static_cast<int>(random_.uniform() * count); }
    Clip& page() const { return *host_.pageLoader().currentPage(); }

    void disturb();
    void playSlotGame(const SlotGame& game);
    void tapAnywhereIn(const Clip& clip);
    void stepTowardsLobby();

    VirtualDevice& device_;
    GameClient& host_;
    Auditor& auditor_;
    const std::set<std::string>& sights_;
    Random& random_;
};

}  // namespace sarvento
