#pragma once

#include "slots/engine/rules/slot_round.h"

namespace sarvento {

/// A wild that pays even alone; 8, 15 or 20 free games, in which hearts turn cells wild.
const SlotRules& essamineRules();

/// For each reel, the row of its heart.
using Hearts = std::array<int, reelCount>;
constexpr int noHeart = -1;
constexpr Hearts noHearts{noHeart, noHeart, noHeart, noHeart, noHeart};

/// Some reels get a heart, on a cell that holds neither the wild nor the scatter.
Hearts genHearts(const Screen& screen, RandomSource source = RandomSource::Direct);

struct EssamineProperties : SlotProperties {
    explicit EssamineProperties(Callback saveHandler) : SlotProperties(essamineRules(), std::move(saveHandler)) {}

    Hearts hearts = noHearts;
};

class EssamineRound : public SlotRound {
public:
    EssamineRound(EssamineProperties& record, Terminal& terminal)
        : SlotRound(record, terminal), hearts_(record.hearts) {}

protected:
    void drawCandidate() override;
    void drawLosingScreen() override;
    Screen playedScreen() const override;

private:
    Hearts& hearts_;
};

}  // namespace sarvento
