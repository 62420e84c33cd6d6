/*
 * Gives each slot game a fixed number and lists the games in order. The numbers have gaps, so they
 * cannot index the list, and a new game needs an entry in both.
 */
#pragma once

#include <array>

namespace sarvento {

enum class GameId {
    None = 0,
    Pelloria = 31,
    Virelda = 32,
    Korvane = 33,
    Tazmund = 34,
    Ustrel = 35,
    Lunerra = 38,
    Zulbar = 40,
    Grondel = 42,
    Fendrak = 48,
    Essamine = 50,
    Calvex = 66,
};

/// In ascending order.
constexpr std::array<GameId, 11> allGames{GameId::Pelloria, GameId::Virelda,  GameId::Korvane, GameId::Tazmund,
                                          GameId::Ustrel,   GameId::Lunerra,  GameId::Zulbar,  GameId::Grondel,
                                          GameId::Fendrak,  GameId::Essamine, GameId::Calvex};

}  // namespace sarvento
