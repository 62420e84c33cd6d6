/*
 * Builds the cover clip and the rule notes that masked-reveal games share. A cover holds a shut
 * picture, an opening clip filled by the game's own art, and a looping row of lamps; one animator
 * switches between them by step. The reels find the lamps by name and start the opening by its
 * label, so both must match what the reels use.
 */
#include "slots/games/masked_reveal/masked_reveal_theme.h"

#include "movie/motion.h"
#include "slots/engine/cabinet/rule_notes.h"
#include "slots/games/masked_reveal/cover_timeline.h"

namespace sarvento {
namespace {

constexpr double lampSize = 18;
constexpr int lightsPeriod = lightGroups * framesPerLight;

// Each lamp runs two frames behind the one before it. With a period of 6 frames, lamp 3 lags by a
// whole period and shines together with lamp 0.
Clip& addLights(Clip& cover, const std::string& picture, const std::vector<Point>& lamps) {
    Clip& lights = addLoop(cover, lightsPeriod);
    lights.name = "lights_mc";
    for (int i = 0; i < std::ssize(lamps); ++i) {
        Graphic& lamp = lights.addPicture(picture, Rect::around(lamps[i], lampSize, lampSize));
        lights.animate([i, &lamp](int step) { lamp.pose.alpha = 1 - wave(step - i * framesPerLight, lightsPeriod); });
    }
    return lights;
}

}  // namespace

void addCoverClip(Library& library, const SlotTheme& theme, CoverArt art) {
    library.addClip(theme.config.title + "SlotMask", [art = std::move(art), shutPicture = theme.picture("cover"),
                                                      lampPicture = theme.picture("lamp")](Clip& cover) {
        // Parts that slide out of the cell are cut off here, so they do not show over the
        // neighbours.
        cover.mask = symbolArea;
        // A shut cover is one picture: that is cheap to draw, and has no seam to peep through.
        Graphic& shut = cover.addPicture(shutPicture, symbolArea);
        Clip& opening = cover.addClip();
        Clip& lights = addLights(cover, lampPicture, art.lamps);
        cover.addFrame();
        cover.addScene({openingLabel, coverOpenStep, Ending::Stop});
        // buildOpening runs once, while the clip is being built; the animator it returns then
        // moves the parts at each step.
        cover.animate([&shut, &opening, &lights, moveParts = art.buildOpening(opening)](int step) {
            shut.visible = step == 0;
            opening.visible = step > 0;
            // The lamps do not move with the art, so they fade out between steps 1 and 5.
            lights.pose.alpha = 1 - progress(step, 1, 5);
            moveParts(step);
        });
    });
}

std::vector<RuleNote> maskedRevealNotes(const SlotTheme& theme, const std::string& uncovering) {
    RuleNote scatter = scatterNote(theme);
    scatter.text = "Two or more pay anywhere, times the total bet. Three or more win " +
                   std::to_string(theme.config.freeGames.front()) + " free games, even in free games.";
    // `uncovering` lands between two sentences, so it needs its own full stop. The numbers come
    // from the config and follow the rules when those change.
    const RuleNote freeGames{theme.picture("cover"), "FREE GAMES",
                             "The reels stand still. " + uncovering + " Every win counts " +
                                 std::to_string(theme.config.bonusMulti) + " times."};
    return {linesNote(theme), wildNote(theme), scatter, freeGames, gambleNote(), autoPlayNote()};
}

}  // namespace sarvento
