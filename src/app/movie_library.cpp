#include "app/movie_library.h"

#include "bonus/bonus_clips.h"
#include "lobby/lobby_clips.h"
#include "movie/music/shared_sounds.h"
#include "runtime/display/clip.h"
#include "shell/host_clips.h"
#include "slots/engine/cabinet/line_clips.h"
#include "slots/games/game_pages.h"

namespace sarvento {

const Library& movieLibrary() {
    static const Library movie = [] {
        Library library;
        library.addClip("ClientPreloader", [](Clip& clip) { clip.addPictureAt("preloader/picture"); });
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
