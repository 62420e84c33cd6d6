/*
 * Builds the hidden banner whose message clip holds three frames: the award, the end and the
 * retrigger of free games. The default frames are stacked alike: a stage that dims the reels, a
 * dancer on either side, and lines of text that pop up from the top down. A theme can replace the
 * award and the end with builders of its own, while the retrigger always uses the default.
 */
#include "slots/engine/cabinet/banner.h"

#include "movie/motion.h"
#include "slots/engine/cabinet/scenery.h"
#include "slots/engine/cabinet/symbol_clip.h"

namespace sarvento {
namespace {

constexpr int stageFrames = 2 * motionPeriod;
constexpr double dancerSize = 100;
constexpr double dancerLift = 16;

/// A script is hard to read in capitals.
bool isScript(const SlotTheme& theme) {
    return theme.font == Font::Script;
}

void addGamesWon(Clip& frame, const SlotTheme& theme, const std::string& cheer, const std::string& number) {
    const int multiplier = theme.config.bonusMulti;
    addBannerStage(frame, theme);
    addBannerDancers(frame, theme, theme.config.bonusSlotIndex);
    addBannerLine(frame, {}, 30, headingStyle(theme.font, 26, white), cheer);
    addBannerLine(frame, {}, 94, headingStyle(theme.font, 96, theme.palette.heading), number);
    addBannerLine(frame, {}, 166, headingStyle(theme.font, 40, theme.palette.heading),
                  isScript(theme) ? "Free Games" : "FREE GAMES");
    if (multiplier == 1) return;
    addBannerLine(frame, {}, 206, headingStyle(Font::Display, 26, white), "ALL WINS x " + std::to_string(multiplier));
}

void addAward(Clip& frame, const SlotTheme& theme) {
    // The number is fixed as the frame is built, from the first entry of freeGames, which must
    // therefore not be empty.
    addGamesWon(frame, theme, "Congratulations!", std::to_string(theme.config.freeGames.front()));
}

void addRetrigger(Clip& frame, const SlotTheme& theme) {
    addGamesWon(frame, theme, "And again!", "+" + std::to_string(theme.config.freeGames.front()));
}

void addEnd(Clip& frame, const SlotTheme& theme) {
    addBannerStage(frame, theme);
    addBannerDancers(frame, theme, theme.config.wildSlotIndex);
    addBannerLine(frame, {}, 30, headingStyle(theme.font, 26, white), "In all, you have won");
    addBannerLine(frame, "win_txt", 106, headingStyle(theme.font, 78, theme.palette.heading));
    addBannerLine(frame, {}, 186, headingStyle(theme.font, 38, theme.palette.heading),
                  isScript(theme) ? "Credits" : "CREDITS");
}

}  // namespace

void addBannerStage(Clip& frame, const SlotTheme& theme, Rect area) {
    frame.addBox(reelWindow, {.fill = theme.palette.well.withAlpha(0.78)});
    Clip& stage = addLoop(frame, stageFrames);
    stage.mask = area.inset(3);
    addScenery(stage, theme, 0.64);
    addRays(stage, area.centre(), 150, stageFrames);
    addShower(stage, area, theme.picture(theme.confetti), 14, stageFrames);
    // Both borders go on the frame, as the stage's mask would cut them off.
    frame.addBox(area.inset(-2), {.radius = 12, .border = ink, .borderWidth = 9});
    frame.addBox(area.inset(-0.5), {.radius = 11, .border = theme.palette.trim, .borderWidth = 6});
}

void addBannerDancers(Clip& frame, const SlotTheme& theme, Symbol symbol) {
    Clip& dance = addLoop(frame, stageFrames);
    for (const int side : {-1, 1}) {
        // The banner's centre is (320, 215), so the dancers stand at x 148 and 492, y 199, and
        // leave 198 to 442 free between them.
        const Point centre = bannerArea.centre() + Point{side * 172.0, -dancerLift};
        Graphic& dancer = dance.addPicture(theme.pictureOf(symbol), Rect::around(centre, dancerSize, dancerSize));
        dance.animate([&dancer, side](int step) {
            dancer.pose = poseOf(Motion::Bounce, step);
            // Set after poseOf(), whose result replaces the whole pose; `side` makes the two lean
            // in opposite directions.
            dancer.pose.rotation = side * 9 * swing(step, stageFrames);
        });
    }
    addSparkles(dance, bannerArea.inset(20), 8, motionPeriod);
}

TextField& addBannerLine(Clip& frame, const std::string& name, double y, const TextStyle& style,
                         const std::string& text) {
    constexpr int popFrames = 22;
    // True for y between 51 and 151. The number at 94 then gets a width of 236, which fits the 244
    // between the dancers, while the lines at 30 and 166 get 410.
    const bool betweenDancers = std::abs(y - (bannerArea.height / 2 - dancerLift)) < dancerSize / 2;
    const Rect area =
        Rect::around({bannerArea.centre().x, bannerArea.y + y}, betweenDancers ? 236 : 410, style.size * 1.2);
    TextField& line = frame.addField(name, area, style);
    line.setText(text);

    Clip& pop = addOneShot(frame, popFrames);
    // Lower lines start later: at y 94 the delay is about 4, so the pop runs from step 2 to 13.
    // Even y 234 ends at 19, inside popFrames.
    const double delay = 10 * y / bannerArea.height;
    pop.animate([&line, delay](int step) { line.pose.zoom = overshoot(progress(step, delay - 2, delay + 9)); });
    return line;
}

void addBanner(Clip& page, const SlotTheme& theme) {
    Clip& banner = page.addClip("main_bonus_message_mc");
    Clip& message = banner.addClip("message_mc");
    for (const ThemedBuilder& build : {theme.awardBanner ? theme.awardBanner : addAward,
                                       theme.endBanner ? theme.endBanner : addEnd, ThemedBuilder(addRetrigger)}) {
        // `build` is copied because the list it comes from ends with the loop; the theme is only
        // referred to and must outlive the builder.
        message.addFrame([&theme, build](Clip& frame) { build(frame, theme); });
    }
    banner.visible = false;
}

}  // namespace sarvento
