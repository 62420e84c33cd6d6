// A post office in the clouds.

#include "movie/motion.h"
#include "slots/engine/cabinet/banner.h"
#include "slots/engine/cabinet/rule_notes.h"
#include "slots/games/essamine/angel.h"
#include "slots/games/essamine/delivery_clip.h"
#include "slots/games/essamine/essamine_game.h"
#include "slots/games/essamine/essamine_rules.h"
#include "slots/games/essamine/essamine_sounds.h"

namespace sarvento {
namespace {

// The heading is not given here, so it keeps the default of Palette.
constexpr Palette airMail{.panel = {rgb(0x245ac0), rgb(0x122a70)},
                          .trim = {white, rgb(0x9cc4f4)},
                          .well = rgb(0x0a1a4a),
                          .wellBorder = rgb(0x7cb4f4),
                          .caption = rgb(0xbfe0ff)};

constexpr Paint redInk{rgb(0xf0384c), rgb(0xa80c28)};

// The cheer stays fixed for the whole loop: 0 shows him carrying the heart, 1 waving and winking
// without it.
void addHoveringAngel(Clip& frame, double cheer) {
    // That is 48 frames. The wings, limbs and drift move in periods of 8, 16, 24 and 48 frames,
    // which all divide it, so the loop closes without a jump. Another length should be a multiple
    // of 16.
    constexpr int hoverFrames = 6 * wingBeat;
    Clip& hover = addLoop(frame, hoverFrames, bannerArea.centre() + Point{-24, 18});
    hover.scaleX = hover.scaleY = 0.8;
    const Angel angel(hover);
    // Setting this once is enough, because fly changes only the heart's zoom and not whether it
    // shows.
    angel.clip().clip("heart_mc").visible = cheer == 0;
    hover.animate([angel, cheer](int step) {
        // The drift up and down runs twice as fast as the one from side to side. It moves the
        // whole clip, whose own pose fly leaves alone, so the two do not disturb each other.
        angel.clip().pose.offset = {6 * swing(step, hoverFrames), 3 * swing(step, hoverFrames / 2.0)};
        angel.fly(step, cheer);
    });
}

/// A heading, and below it the field `name` on an air-mail label.
void addTidings(Clip& frame, const SlotTheme& theme, const std::string& heading, const std::string& name) {
    // Measured from the top of the banner to the middle of the label; the field is set 4 higher.
    constexpr double labelY = 195;
    addBannerLine(frame, {}, 24, headingStyle(theme.font, 30, white), heading);
    frame.addPicture(theme.picture("label"), Rect::around({bannerArea.centre().x, bannerArea.y + labelY}, 430, 68));
    addBannerLine(frame, name, labelY - 4, {.font = theme.font, .size = 43, .fill = redInk, .spacing = 1.5});
}

void addAward(Clip& frame, const SlotTheme& theme) {
    addBannerStage(frame, theme);
    addBannerDancers(frame, theme, theme.config.bonusSlotIndex);
    addHoveringAngel(frame, 0);
    // EssamineScreens::showAward looks the field up by this name, so the two must change together.
    addTidings(frame, theme, "Special delivery!", "message_txt");
}

void addEnd(Clip& frame, const SlotTheme& theme) {
    addBannerStage(frame, theme);
    // The wild dances here, where the award has the scatter that won the games.
    addBannerDancers(frame, theme, theme.config.wildSlotIndex);
    addHoveringAngel(frame, 1);
    addTidings(frame, theme, "All delivered! Credits won:", "win_txt");
}

// The numbers are written out in the text, so they must be kept in step with freeGames in
// essamineConfig. The courier's limits likewise describe what genHearts does.
std::vector<RuleNote> featureNotes() {
    return {
        {"horn", "FREE GAMES", "Three post horns anywhere on the reels win 8 free games, four win 15 and five win 20."},
        {"stamp", "POSTAGE PAID", "Free games cost nothing. They are played with the lines and the bet that won them."},
        {"angel", "THE COURIER",
         "When the reels of a free game stop, the angel may bring hearts: at most one to each reel, and never onto a "
         "wild or a scatter."},
        {"heart", "WILD HEARTS",
         "A heart that he delivers is a wild on every line through its place. It stays for that one game."},
        {"horn", "MORE FREE GAMES", "Three, four or five post horns in a free game add 8, 15 or 20 more."},
        {"common/coins", "THE WHOLE WIN",
         "Wins in free games pay as the pay table shows. They add up, to take or gamble when the last game is over."}};
}

// The note on a single heart holds because the wild's row in the pay table gives 2 for a count of
// one.
std::vector<RuleNote> basicNotes(const SlotTheme& theme) {
    return {linesNote(theme),
            wildNote(theme),
            {"parcel", "A SINGLE HEART", "Even one heart pays, when it lies on the leftmost reel of a played line."},
            scatterNote(theme),
            gambleNote(),
            autoPlayNote()};
}

}  // namespace

void addEssamineAssets(Library& library) {
    SlotTheme theme{.id = GameId::Essamine,
                    .config = essamineRules().config(),
                    .folder = "essamine",
                    .palette = airMail,
                    .font = Font::Script};
    // The position in this list is the symbol's number in the rules, so the order is fixed: the
    // heart is tenth because the wild is 9, and the horn follows as scatter 10. There are eleven
    // entries, as many as the pay table has rows.
    theme.symbols = {{"ten", Motion::Float},
                     {"jack", Motion::Float},
                     {"queen", Motion::Float},
                     {"king", Motion::Float},
                     {"ace", Motion::Float},
                     {"stamp", Motion::Bounce},
                     {"quill", Motion::Shake},
                     {"letter", Motion::Flip},
                     {"balloon", Motion::Float},
                     {"heart", Motion::Pulse, "Stands in for all but the scatter. Pays even alone."},
                     {"horn", Motion::Swing, "Pays anywhere. Three or more win free games."}};
    // The basic notes are made from the theme as it stands at this point, so whatever they read
    // from it has to be set above.
    theme.rulePages = {featureNotes(), basicNotes(theme)};
    theme.confetti = "confetti";
    theme.winPlate = Paint{rgb(0x24349c), rgb(0x0a1450)};
    theme.awardBanner = addAward;
    theme.endBanner = addEnd;
    // This puts bonus_animation_mc on the page, where HeartsThenWins finds it by name to play the
    // flights.
    theme.decorateFront = [](Clip& page, const SlotTheme& /*theme*/) { addDeliveries(page); };
    // The theme has to be complete before it is handed over here.
    addSlotClips(library, theme);
    // The win tunes are composed to the lengths that essamineConfig gives for their names.
    addEssamineSounds(library, theme.config);
}

}  // namespace sarvento
