#pragma once

#include "slots/engine/rules/slot_round.h"

namespace sarvento {

/// Scatters count only in a row from the left. In free games a beetle on the middle reel doubles the whole total.
const SlotRules& grondelRules();

struct GrondelProperties : SlotProperties {
    explicit GrondelProperties(Callback saveHandler) : SlotProperties(grondelRules(), std::move(saveHandler)) {}
};

class GrondelRound : public SlotRound {
public:
    static constexpr Symbol beetleSlotIndex = 10;
    static constexpr int beetleReel = 2;

    using SlotRound::SlotRound;

    /// A beetle adds a last entry: what it added to the total, which on a paid spin is nothing.
    std::vector<WinAction> winActions() const override;

protected:
    Credits totalWithScreen() const override;
};

}  // namespace sarvento
