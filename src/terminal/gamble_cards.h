#pragma once

#include <algorithm>
#include <array>

#include "movie/card.h"
#include "terminal/common.h"

namespace sarvento {

/// The card that shows how a guess of a colour went: one of that colour when it won, else one of the other.
inline Card drawCardFor(CardColour guess, bool won) {
    const bool red = (guess == CardColour::Red) == won;
    return static_cast<Card>((red ? 0 : 2) + Common::randRange(0, 1));
}

/// The last cards of a gamble, newest first. A fresh history holds random ones.
template <std::size_t length>
struct CardHistory : std::array<Card, length> {
    CardHistory() : std::array<Card, length>{} {
        for (Card& card : *this) card = static_cast<Card>(Common::randRange(0, 3));
    }

    void push(Card newest) {
        std::shift_right(this->begin(), this->end(), 1);
        this->front() = newest;
    }
};

struct GambleBonusProperties {
    CardHistory<4> gambleIcons;
};

}  // namespace sarvento
