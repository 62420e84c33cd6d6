/*
 * Builds the look of the lobby page and of a single game tile, and registers both builders in the
 * library under the names that `GameSelectorMc` and `GameSelectorBtn` pass to `Clip`. The builders
 * only lay out pictures, fields and frames; the lobby's classes then find the parts by name,
 * choose the frames and set the texts. Clip names and the order of frames are therefore a contract
 * between the two sides, and must change together.
 */
#include "lobby/lobby_clips.h"

#include "movie/motion.h"
#include "movie/widgets.h"
#include "terminal/game_id.h"

namespace sarvento {
namespace {

// In the tile's own coordinates, unlike the areas below, which are the page's. At 210 wide, tiles
// placed 213 apart leave a gap of 3.
constexpr Rect tileArea{0, 0, 210, 100};
constexpr Rect bonusArea{6, 122, 206, 98};
constexpr Rect allInArea{219, 122, 202, 98};
constexpr Rect vipArea{428, 122, 206, 98};
constexpr Rect balanceArea{190, 438, 260, 39};

void buildTile(Clip& tile) {
    tile.extent = tileArea;
    addPressedLook(tile);
    addShadow(tile, tileArea.inset(3), 8);
    // Each game brings its own picture, the clip "GameTile" followed by its id, for the frame of that number.
    Clip& image = tile.addClip("game_image_mc");
    // Makes the frame number equal to the game's id, as the tile goes straight to the frame of
    // that number. Gaps between ids are filled with empty frames: from id 2 to id 5 a scene of 5 -
    // 2 - 1 = 2 frames comes first. This needs `allGames` in ascending order of id.
    for (int lastFrame = 0; const GameId gameId : allGames) {
        const int frame = static_cast<int>(gameId);
        if (frame > lastFrame + 1) image.addScene({.frames = frame - lastFrame - 1});
        image.addFrame([frame](Clip& picture) { picture.addInstance("GameTile" + std::to_string(frame)); });
        lastFrame = frame;
    }
    // Covers the game's picture. The tile's constructor hides it for games that can be played.
    tile.addClip("coming_soon_mc").addPicture("lobby/coming_soon", tileArea.inset(5));
    // Frame 1 is the plain border and frame 2 the lit one that `highlight` selects. The pictures
    // above belong to neither frame, so they stay through the change.
    tile.addFrame([](Clip& frame) { frame.addPicture("lobby/tile_frame", tileArea); });
    tile.addFrame([](Clip& frame) { frame.addPicture("lobby/tile_frame_lit", tileArea); });
}

/// A plate's picture on the left, and on the right its title over a line of small print.
void addPlateFace(Clip& clip, Rect area, const char* picture, const char* title, const char* smallPrint) {
    // The texts start 88 units in, clear of the 84-wide picture, and the 96 taken off their width
    // leaves a margin of 8 on the right.
    clip.addPicture(picture, {area.x + 4, area.y + 7, 84, 84});
    clip.addText(title, {area.x + 88, area.y + 9, area.width - 96, 26}, headingStyle(Font::Display, 26));
    clip.addText(smallPrint, {area.x + 88, area.y + 36, area.width - 96, 18},
                 captionStyle(housePalette.caption, Align::Centre, 12));
}

// The well at the lower right of a plate, under the small print. For `bonusArea` it is {96, 179,
// 106, 31}.
constexpr Rect plateDisplay(Rect area) {
    return {area.x + 90, area.y + 57, area.width - 100, 31};
}

/// A frame of a plate whose display reads `status`, or holds the countdown `time_txt` when that is empty.
ClipBuilder plateFrame(Rect area, const char* picture, const char* title, const char* smallPrint,
                       const char* status = "") {
    // Captures by copy, because the builder is used after this call has returned. The texts are
    // copied as bare pointers, so they must be literals or live as long.
    return [=](Clip& frame) {
        addPlateFace(frame, area, picture, title, smallPrint);
        addWell(frame, plateDisplay(area), housePalette);
        const Rect text = plateDisplay(area).inset(5, 2);
        // The field and the text share one place, so at most one of them may have content: a frame
        // with a status must not have its `time_txt` set.
        frame.addField("time_txt", text, amountStyle(25, iceBlue, Align::Centre));
        frame.addText(status, text, promptStyle(20, housePalette.caption));
    };
}

// The frames are added in the order of `BonusFrame`: ticket ready, no clock, countdown.
void addBonusPlate(Clip& lobby) {
    addPanel(lobby, bonusArea, housePalette);
    Clip& display = lobby.addClip("bonus_btn_mc");
    display.addFrame([](Clip& frame) {
        addPlateFace(frame, bonusArea, "lobby/cards", "CARD BONUS", "FREE PICK READY");
        addButton(frame, {}, plateDisplay(bonusArea).inset(-1), greenPaint, "PLAY NOW");
        // The sparkles need a timeline of their own, as the plate itself stands still on a frame.
        // The loop is as long as their period, 40 steps, so it repeats without a jump.
        addSparkles(addLoop(frame, 40), {bonusArea.x + 12, bonusArea.y + 14, 68, 64}, 4, 40);
    });
    display.addFrame(plateFrame(bonusArea, "lobby/cards", "CARD BONUS", "NEXT FREE PICK", "CONNECTING"));
    display.addFrame(plateFrame(bonusArea, "lobby/cards", "CARD BONUS", "FREE PICK IN"));

    // A clip without a picture that takes the taps for the whole plate, whichever frame is shown.
    // Having nothing of its own to darken, it dims the display below it when pressed.
    Clip& button = lobby.addClip("button_bonus_mc");
    button.extent = bonusArea;
    button.showPressed = [&display](bool pressed) { display.pose.brightness = pressed ? 0.75 : 1; };
}

void addVipPlate(Clip& lobby) {
    addPanel(lobby, vipArea, housePalette);
    Clip& display = lobby.addClip("vip_btn");
    display.addFrame(plateFrame(vipArea, "lobby/crown_none", "VIP CLUB", "YOUR STATUS", "CONNECTING"));
    display.addFrame(plateFrame(vipArea, "lobby/crown_none", "VIP CLUB", "YOUR STATUS", "GUEST"));
    // The blank frame 3, `BeforeBronze`. Without it each status would show the plate of the next
    // higher one.
    display.addFrame();
    display.addFrame(plateFrame(vipArea, "lobby/crown_bronze", "BRONZE VIP", "TIME LEFT"));
    display.addFrame(plateFrame(vipArea, "lobby/crown_silver", "SILVER VIP", "TIME LEFT"));
    display.addFrame(plateFrame(vipArea, "lobby/crown_gold", "GOLD VIP", "TIME LEFT"));
}

void addAllInKey(Clip& lobby) {
    Clip& key = addKey(lobby, "allin_mc", allInArea, redPaint);
    key.addPicture("common/coins", {8, 10, 78, 78});
    key.addText("ALL IN", {86, 12, 106, 44}, headingStyle(Font::Display, 46));
    key.addText("GAMBLE YOUR\nWHOLE BALANCE", {86, 56, 106, 32}, captionStyle(white, Align::Centre, 12));
}

// The last step widens the area that takes taps beyond the visible key, by 5 at the sides and 3
// above and below: 80 by 44 for a key of 70 by 38.
void addArrow(Clip& lobby, const char* name, Point centre, const char* picture) {
    Clip& key = addKey(lobby, name, Rect::around(centre, 70, 38), amberPaint);
    key.addPicture(picture, Rect::around(key.bounds().centre(), 30, 30));
    key.extent = key.bounds().inset(-5, -3);
}

void addBalance(Clip& lobby) {
    addPanel(lobby, balanceArea, housePalette);
    addWell(lobby, balanceArea.inset(4), housePalette);
    // The row runs from x 202 to 438: the label ends at 258, the amount takes 262 to 406, and the
    // currency 410 to 438.
    const Rect text = balanceArea.inset(12, 5);
    lobby.addText("BALANCE", {text.x, text.y, 56, text.height}, captionStyle(housePalette.caption));
    lobby.addField("balance_txt", {text.x + 60, text.y, 144, text.height}, amountStyle(29));
    lobby.addField("currency_txt", {text.right() - 28, text.y, 28, text.height}, amountStyle(20, housePalette.caption));
}

void buildLobby(Clip& lobby) {
    lobby.addPicture("lobby/backdrop", pageArea);
    addBonusPlate(lobby);
    addAllInKey(lobby);
    addVipPlate(lobby);
    // Left empty here. `showPage` fills it with tiles and clears it again at each change of page.
    lobby.addClip("buttons_frame_mc");
    addArrow(lobby, "button_left_mc", {40, 458}, "lobby/arrow_left");
    addArrow(lobby, "button_right_mc", {600, 458}, "lobby/arrow_right");
    addBalance(lobby);
}

}  // namespace

void addLobbyClips(Library& library) {
    library.addClip("GameSelectorMc", buildLobby);
    library.addClip("GameSelectorBtn", buildTile);
}

}  // namespace sarvento
