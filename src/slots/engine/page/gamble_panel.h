#pragma once

#include "slots/engine/page/slot_part.h"

namespace sarvento {

/// The red-or-black panel over the reels.
class GamblePanel : public SlotPart {
public:
    static constexpr Input red = Input::Lines1;
    static constexpr Input black = Input::Lines9;

    explicit GamblePanel(const SlotPart& part) : SlotPart(part), layer_(page.clip("gamble_layer_mc")) {}

    void open(Callback whenInPlace);
    /// A face-down card waits for the pick.
    void offerStep();
    void showStep(CardColour guess, Card card);
    void close();

private:
    Clip& gambleMc() const { return layer_.clipAt(0); }
    void showStake();
    void markGuess(std::optional<CardColour> guess);

    Clip& layer_;
};

}  // namespace sarvento
