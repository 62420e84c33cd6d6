/*
 * Plays the two bonus pages on virtual games and files pictures of their stages in an album. Each
 * scene builds its own VirtualGame from a stored terminal string, because the constructor puts
 * that game's host on the shared stage from which the album draws. Taps and guesses come from the
 * bonus hands, and the camera moves the virtual clock on before it shoots. The delays in a scene
 * therefore add up, and changing one shifts every later picture up to the next wait for a status.
 */
#include "gallery/bonus_chapters.h"

#include "play/bonus_play.h"

namespace sarvento {
namespace {

using CardsStatus = CardsBonus::Status;

constexpr const char* everyTicket = "123456#9000000#2,2,2,1";
// The two ends of the range that guess takes. It turns them into draws of 0.005 and 0.995.
constexpr int winningRoll = 0;
constexpr int losingRoll = 99;

/// Lets time pass, and then takes a picture.
auto cameraFor(Album& album, VirtualGame& game, const char* chapter) {
    // Holds the album and the game by reference, so the camera must not outlive either.
    return [&album, &game, chapter](Millis delay, const std::string& name) {
        game.wait(delay);
        album.addPicture(chapter, name);
    };
}

void addTicketLabels(Album& album) {
    for (const auto& [name, stored] : {std::pair{"tickets_all", everyTicket},
                                       {"tickets_countdown", "9876543210987#0#0,0,0,1800229000"},
                                       {"tickets_vip_countdown", "10000#0#1,0,0,1800229000#2#1800000000"}}) {
        VirtualGame game({.terminalData = stored});
        openCardsBonus(game);
        cameraFor(album, game, "cards")(3s, name);
    }
    // No time passes between the start and the tap, unlike in openCardsBonus, so the page opens
    // before the server time is there.
    VirtualGame game;
    tapChild(game, "button_bonus_mc");
    album.addPicture("cards", "tickets_connecting");
}

void addRound(Album& album, const std::string& ticket, int card) {
    VirtualGame game({.terminalData = everyTicket});
    const auto shoot = cameraFor(album, game, "cards");
    openCardsBonus(game);
    tapChild(game, ticket + "_btn_mc");
    // Counted from the tap on the ticket, this is 1.2 s and the next picture 2.7 s. The card is
    // then tapped at that fixed time, without a wait for PickCard.
    shoot(1200ms, ticket + "_1_deal");
    shoot(1500ms, ticket + "_2_pick");
    game.tap(dealtCard(game, card));
    shoot(800ms, ticket + "_3_picked");
    shoot(340ms, ticket + "_4_turning");
    // From here the pictures count from the win message and not from the tap on the card.
    waitFor(game, CardsStatus::WinMessage);
    shoot(800ms, ticket + "_5_win");
    game.tap(game.page().clip("message_mc").clip("close_mc"));
    shoot(400ms, ticket + "_6_take");
}

void addLapsedTicket(Album& album) {
    // Written as a moment less vipTime, so that the stored time plus vipTime stays at 1800230403
    // even if vipTime changes.
    VirtualGame game({.terminalData = "10000#0#0,0,0,1#3#" + std::to_string(1'800'230'403 - Common::vipTime)});
    openCardsBonus(game);
    tapChild(game, "gold_btn_mc");
    cameraFor(album, game, "cards")(5s, "lapsed");
}

void addDouble(Album& album) {
    VirtualGame game({.terminalData = everyTicket});
    const auto shoot = cameraFor(album, game, "gamble");
    openCardsBonus(game);
    pickCard(game, "free", 0);
    waitFor(game, CardsStatus::WinMessage);
    game.tap(game.page().clip("message_mc").clip("double_mc"));
    shoot(0ms, "double_1_choose");
    // The roll is scripted before the key is tapped, so each guess has its outcome fixed in
    // advance.
    guess(game, "red", winningRoll);
    shoot(500ms, "double_2_colour_won");
    shoot(500ms, "double_3_again");
    guess(game, "clubs", losingRoll);
    shoot(500ms, "double_4_suit_lost");
}

void addAllIn(Album& album) {
    VirtualGame game({.terminalData = "1234567890120#900000000000000#0,0,0,1#3#1800000000"});
    const auto shoot = cameraFor(album, game, "gamble");
    openAllIn(game);
    shoot(300ms, "all_in_1_count");
    // The first picture falls within the count. Waiting for the status, and not for a fixed time,
    // keeps the next one right if the count gets longer or shorter.
    waitFor(game, GambleBonus::Status::Choose);
    shoot(0ms, "all_in_2_choose");
    guess(game, "hearts", winningRoll);
    shoot(500ms, "all_in_3_suit_won");
    waitFor(game, GambleBonus::Status::Choose);
    tapChild(game, "collect_btn");
    shoot(300ms, "all_in_4_collect");
}

}  // namespace

void addCardsBonus(Album& album) {
    addTicketLabels(album);
    for (const auto& [ticket, card] : {std::pair{"free", 5}, {"bronze", 0}, {"silver", 10}, {"gold", 15}}) {
        addRound(album, ticket, card);
    }
    addLapsedTicket(album);
}

void addGambleBonus(Album& album) {
    addDouble(album);
    addAllIn(album);
}

}  // namespace sarvento
