/*
 * Gathers what the modules add into one library, built at the first call and shared by later ones.
 */
#include "app/movie_library.h"

#include "app/client_preloader.h"
#include "bonus/bonus_clips.h"
#include "lobby/lobby_clips.h"
#include "movie/music/shared_sounds.h"
#include "shell/host_clips.h"
#include "slots/engine/cabinet/line_clips.h"
#include "slots/games/game_pages.h"

namespace sarvento {

const Library& movieLibrary() {
    // The language runs this initializer once, even when threads race, and const bars later
    // additions.
    static const Library movie = [] {
        Library library;
        addPreloaderClip(library);
        addHostClips(library);
        addLobbyClips(library);
        addBonusClips(library);
        addSharedSounds(library);
        addLineClips(library);
        addGameAssets(library);
        return library;
    }();
    return movie;
}

}  // namespace sarvento
