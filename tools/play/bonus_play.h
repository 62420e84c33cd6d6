#pragma once

// Hands for the two bonus pages.

#include "bonus/cards_bonus.h"
#include "bonus/gamble_bonus.h"
#include "play/virtual_game.h"

namespace sarvento {

/// Each waits a second for the server time, and then taps the lobby's key.
void openCardsBonus(VirtualGame& game);
void openAllIn(VirtualGame& game);

/// Taps the page's child of that name.
void tapChild(VirtualGame& game, std::string_view name);
Clip& dealtCard(const VirtualGame& game, int index);

Millis waitFor(VirtualGame& game, CardsBonus::Status status);
Millis waitFor(VirtualGame& game, GambleBonus::Status status);

/// Taps a ticket, such as "gold", waits for the deal and picks a card.
void pickCard(VirtualGame& game, const std::string& ticket, int index);
/// Taps a key of the gamble bonus, such as "red". The step draws `roll`, from 0 to 99, against its chance.
void guess(VirtualGame& game, const std::string& key, int roll);

}  // namespace sarvento
