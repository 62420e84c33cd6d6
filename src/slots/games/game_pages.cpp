/*
 * Turns a game id into the page object that plays the game, and separately loads the assets of the
 * games into one library, whichever game is chosen.
 */
#include "slots/games/game_pages.h"

#include "slots/games/calvex/calvex_game.h"
#include "slots/games/essamine/essamine_game.h"
#include "slots/games/fendrak/fendrak_game.h"
#include "slots/games/grondel/grondel_game.h"
#include "slots/games/korvane/korvane_game.h"
#include "slots/games/lunerra/lunerra_game.h"
#include "slots/games/pelloria/pelloria_game.h"
#include "slots/games/tazmund/tazmund_game.h"
#include "slots/games/ustrel/ustrel_game.h"
#include "slots/games/virelda/virelda_game.h"
#include "slots/games/zulbar/zulbar_game.h"

namespace sarvento {

// Ownership of the round passes through to the page, while `holder` is passed by reference. The
// cases match those of makeRound(): a game added to one switch but not the other would get a page
// and a round that do not belong together.
std::unique_ptr<SlotGame> makeGamePage(GameId gameId, GameClient& holder, std::unique_ptr<SlotRound> round) {
    switch (gameId) {
        case GameId::Pelloria:
            return std::make_unique<PelloriaGame>(holder, std::move(round));
        case GameId::Virelda:
            return std::make_unique<VireldaGame>(holder, std::move(round));
        case GameId::Tazmund:
            return std::make_unique<TazmundGame>(holder, std::move(round));
        case GameId::Ustrel:
            return std::make_unique<UstrelGame>(holder, std::move(round));
        case GameId::Lunerra:
            return std::make_unique<LunerraGame>(holder, std::move(round));
        case GameId::Zulbar:
            return std::make_unique<ZulbarGame>(holder, std::move(round));
        case GameId::Grondel:
            return std::make_unique<GrondelGame>(holder, std::move(round));
        case GameId::Fendrak:
            return std::make_unique<FendrakGame>(holder, std::move(round));
        case GameId::Essamine:
            return std::make_unique<EssamineGame>(holder, std::move(round));
        case GameId::Calvex:
            return std::make_unique<CalvexGame>(holder, std::move(round));
        // No case names Korvane, so its page is reached only here. An id without a case therefore
        // also compiles and opens Korvane's page.
        default:
            return std::make_unique<KorvaneGame>(holder, std::move(round));
    }
}

// A new game needs its line here as well as its case above.
void addGameAssets(Library& library) {
    addCalvexAssets(library);
    addEssamineAssets(library);
    addFendrakAssets(library);
    addGrondelAssets(library);
    addKorvaneAssets(library);
    addLunerraAssets(library);
    addPelloriaAssets(library);
    addTazmundAssets(library);
    addUstrelAssets(library);
    addVireldaAssets(library);
    addZulbarAssets(library);
}

}  // namespace sarvento
