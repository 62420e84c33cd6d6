// gallery DIR [CHAPTER]: plays the real game on the virtual clock, and writes a picture of every screen and a WAV file
// of every sound. A chapter is "lobby", "screens", "sounds", "cards", "gamble" or a game's name, such as "korvane".

#include <iostream>

#include "app/client_preloader.h"
#include "gallery/album.h"
#include "gallery/bonus_chapters.h"
#include "lobby/game_selector_mc.h"
#include "play/slot_tour.h"
#include "runtime/display/stage.h"
#include "slots/games/game_rounds.h"

namespace sarvento {
namespace {

// The tour deals wins and free games, which the payout budget has to cover.
constexpr const char* ampleFunds = "250000#9000000";

void addLobby(Album& album) {
    {
        // Photographed before the clock has moved, while the lobby is still without the server
        // time. The five seconds that follow let it arrive.
        VirtualGame game;
        album.addPicture("lobby", "connecting");
        game.wait(5s);
        album.addPicture("lobby", "page1");
        game.tap(game.page().clip("button_right_mc"));
        album.addPicture("lobby", "page2");
        game.host.showNotificationResult(1000);
        album.addPicture("lobby", "message");
    }
    // One game for each status, since the stored string is read when the host is built.
    for (const std::string status : {"1", "2", "3"}) {
        VirtualGame game({.terminalData = "123456#20000#0,0,0,1#" + status + "#1800000000"});
        game.wait(1500ms);
        album.addPicture("lobby", "vip" + status);
    }
}

void addScreens(Album& album) {
    for (const auto& [name, size] : {std::pair{"4x3", Size{1024, 768}}, std::pair{"21x9", Size{1680, 720}}}) {
        VirtualGame game({.screen = size});
        album.addPicture("screens", std::string(name) + "_lobby");
        game.open(GameId::Korvane);
        album.addPicture("screens", std::string(name) + "_game");
        // Takes the place of the game's host on the stage. From here on the game serves just for
        // its clock, and its page must not be used.
        Stage::current().show(std::make_unique<ClientPreloader>(size.width, size.height));
        game.wait(1s);
        album.addPicture("screens", std::string(name) + "_preloader");
    }
    VirtualGame game({.terminalData = "9876543210980#20000#0,0,0,1#3#1800000000"});
    game.wait(1s);
    album.addPicture("screens", "rich_lobby");
    game.open(GameId::Korvane);
    game.press(Input::MaxBet);
    album.addPicture("screens", "rich_game");
    game.press(Input::Info);
    // The press merely starts the change of page, so the picture has to wait for the status.
    game.waitFor(GameStatus::InfoPage);
    album.addPicture("screens", "rich_pays");
}

void addSlotGames(Album& album) {
    for (const GameId gameId : GameSelectorMc::gamesRating) {
        // Built even for a chapter that is then skipped, because the title comes from a round and
        // a round needs a terminal.
        VirtualGame game({.terminalData = ampleFunds});
        // The round is a temporary that ends with this statement, so the title is copied. With its
        // first letter made small, Korvane becomes the chapter korvane.
        std::string chapter = makeRound(gameId, game.terminal())->config().title;
        chapter.front() = static_cast<char>(std::tolower(chapter.front()));
        if (!album.wants(chapter)) continue;
        tourSlotGame(game, gameId, [&](const std::string& name) { album.addPicture(chapter, name); });
    }
}

// With no chapter given, the wanted prefix is empty and every name begins with it, so everything
// is written. A prefix can also pick several chapters: "s" takes both "screens" and "sounds", and
// any game whose name starts with that letter.
void fill(Album& album) {
    if (album.wants("lobby")) addLobby(album);
    if (album.wants("screens")) addScreens(album);
    if (album.wants("cards")) addCardsBonus(album);
    if (album.wants("gamble")) addGambleBonus(album);
    addSlotGames(album);
    if (!album.wants("sounds")) return;
    for (const auto& [name, sound] : movieLibrary().sounds()) album.addSound(sound);
}

}  // namespace
}  // namespace sarvento

// The function's try block also covers the album and all the games, so any standard exception ends
// as one line on the error stream and exit code 1. The count is tested before argv[1] is read. A
// leading dash is refused, so that "--help" shows the usage and does not become a folder.
int main(int argc, char** argv) try {
    if (argc < 2 || argc > 3 || argv[1][0] == '-') throw std::invalid_argument("usage: gallery DIR [CHAPTER]");
    sarvento::Album album(argv[1], argc == 3 ? argv[2] : "");
    sarvento::fill(album);
} catch (const std::exception& error) {
    std::cerr << "gallery: " << error.what() << '\n';
    return 1;
}
