#pragma once

// The cards of both gambles: their clips, and what the frames of those mean.

#include <span>

#include "movie/card.h"
#include "runtime/display/clip.h"

namespace sarvento {

constexpr int cardBackFrame = 1;

constexpr int cardFaceFrame(Card card) {
    return static_cast<int>(card) + 2;
}

/// The picture of a card's suit, such as "cards/hearts".
std::string suitPicture(Card card);

/// Adds `card_mc`. The first child of its back is an animation, which waits to be played; a face turns up by itself.
void addGambleCard(Clip& parent, Rect area);

/// Adds "card_icon_0" and so on, from the left.
void addCardHistory(Clip& parent, Point topLeft, int count);
void showCardHistory(const Clip& parent, std::span<const Card> cards);

/// Adds a key that tells its colour by word and by suits as well.
void addColourKey(Clip& parent, const std::string& name, Rect area, CardColour colour);
/// Adds the bright ring that marks the key at `area` as the chosen one.
void addChoiceMarker(Clip& parent, const std::string& name, Rect area);

}  // namespace sarvento
