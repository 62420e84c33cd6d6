/*
 * Pairs each game id with a round class and with that game's own record in the terminal. Most
 * games share the plain SlotRound and differ just in the record; Grondel, Fendrak and Essamine
 * have classes of their own. The template parameter wraps whichever class is chosen, so one switch
 * serves both ordinary play and tools.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "slots/games/calvex/calvex_rules.h"
#include "slots/games/essamine/essamine_rules.h"
#include "slots/games/fendrak/fendrak_rules.h"
#include "slots/games/grondel/grondel_rules.h"
#include "slots/games/korvane/korvane_rules.h"
#include "slots/games/lunerra/lunerra_rules.h"
#include "slots/games/pelloria/pelloria_rules.h"
#include "slots/games/tazmund/tazmund_rules.h"
#include "slots/games/ustrel/ustrel_rules.h"
#include "slots/games/virelda/virelda_rules.h"
#include "slots/games/zulbar/zulbar_rules.h"
#include "terminal/game_id.h"

namespace sarvento {

/// The round of a game, on its record in the terminal; Korvane's for an unknown id. A tool that wants to deal the
/// results itself names a template that derives from the round, and passes that one's further arguments.
template <template <typename> typename Derived = std::type_identity_t, typename... Arguments>
std::unique_ptr<SlotRound> makeRound(GameId gameId, Terminal& terminal, Arguments&... arguments) {
    // By default Derived<SlotRound> is SlotRound itself, since std::type_identity_t hands back its
    // argument. The compiler builds each case whatever the id, so a tool's template must accept
    // all four round classes, and its constructor the record, the terminal and the further
    // arguments. These are taken as lvalue references, so a temporary cannot be passed.
    switch (gameId) {
        case GameId::Pelloria:
            return std::make_unique<Derived<SlotRound>>(*terminal.pelloriaProperties, terminal, arguments...);
        case GameId::Virelda:
            return std::make_unique<Derived<SlotRound>>(*terminal.vireldaProperties, terminal, arguments...);
        case GameId::Tazmund:
            return std::make_unique<Derived<SlotRound>>(*terminal.tazmundProperties, terminal, arguments...);
        case GameId::Ustrel:
            return std::make_unique<Derived<SlotRound>>(*terminal.ustrelProperties, terminal, arguments...);
        case GameId::Lunerra:
            return std::make_unique<Derived<SlotRound>>(*terminal.lunerraProperties, terminal, arguments...);
        case GameId::Zulbar:
            return std::make_unique<Derived<SlotRound>>(*terminal.zulbarProperties, terminal, arguments...);
        case GameId::Grondel:
            return std::make_unique<Derived<GrondelRound>>(*terminal.grondelProperties, terminal, arguments...);
        case GameId::Fendrak:
            return std::make_unique<Derived<FendrakRound>>(*terminal.fendrakProperties, terminal, arguments...);
        case GameId::Essamine:
            return std::make_unique<Derived<EssamineRound>>(*terminal.essamineProperties, terminal, arguments...);
        case GameId::Calvex:
            return std::make_unique<Derived<SlotRound>>(*terminal.calvexProperties, terminal, arguments...);
        // The record must be set here too, as it is dereferenced at once.
        default:
            return std::make_unique<Derived<SlotRound>>(*terminal.korvaneProperties, terminal, arguments...);
    }
}

}  // namespace sarvento
