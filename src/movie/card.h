#pragma once

namespace sarvento {

/// The four cards of a gamble, in the order of their frames.
enum class Card { Diamonds, Hearts, Clubs, Spades };
enum class CardColour { Red, Black };

}  // namespace sarvento
