#pragma once

#include <utility>

#include "runtime/types.h"
#include "terminal/money.h"

namespace sarvento {

/// What the terminal knows of a slot game's record: the round's win, and whether it is in the balance yet.
class GameRecord {
public:
    explicit GameRecord(Callback saveHandler) : saveHandler_(std::move(saveHandler)) {}

    bool isTaken = true;

    Credits paid() const { return paid_; }
    /// Saves when the value changes.
    void setPaid(Credits paid) {
        if (std::exchange(paid_, paid) != paid) saveHandler_();
    }

    Credits pendingWin() const { return isTaken ? 0 : paid_; }

private:
    Credits paid_ = 0;
    Callback saveHandler_;
};

}  // namespace sarvento
