// A jeweller's window.

#include "movie/motion.h"
#include "slots/engine/cabinet/rule_notes.h"
#include "slots/engine/cabinet/symbol_clip.h"
#include "slots/games/zulbar/zulbar_game.h"
#include "slots/games/zulbar/zulbar_rules.h"

namespace sarvento {
namespace {

// Gives the game its look: colours, symbols, rule pages and the scene for its grand win.
// addZulbarAssets fills a theme and hands it on with buildGem, which adds the common scenes to a
// clip and then the grand win. That scene layers sunbursts, the gem and flares, and each layer
// works out its pose afresh from the step number, so no animation state is carried between steps.
// The strength of the win scales all three layers.
constexpr Palette velvet{.panel = {rgb(0x4c0c28), rgb(0x12040c)},
                         .trim = {rgb(0xffffff), rgb(0x8a869e)},
                         .well = rgb(0x070308),
                         .wellBorder = rgb(0x8c7490),
                         .caption = rgb(0xe4c4d4),
                         .heading = {rgb(0xffffff), rgb(0xc4bcd8)}};

/// Two fans of light that open, and turn against each other.
void addSunbursts(Clip& scene, const SlotTheme& theme) {
    for (const double degreesPerStep : {-1.2, 1.8}) {
        Graphic& fan = scene.addPicture(theme.picture("sunburst"), symbolArea);
        // The step function holds a reference to the picture, so the picture must keep its address
        // while the scene adds more. At step 50 the fans stand at -60 and 90 degrees.
        scene.animate([&fan, degreesPerStep](int step) {
            fan.pose = {
                .zoom = easeOut(progress(step, 0, 10)), .rotation = degreesPerStep * step, .alpha = winStrength(step)};
        });
    }
}

/// Flashes that circle the gem.
void addFlares(Clip& scene, const SlotTheme& theme) {
    constexpr int count = 3;
    constexpr double orbit = 34;
    constexpr double period = 3 * motionPeriod;
    for (int i = 0; i < count; ++i) {
        Graphic& flare = scene.addPicture(theme.picture("flare"), Rect::around(symbolArea.centre(), 44, 44));
        scene.animate([&flare, i](int step) {
            // Spaces the flares evenly along the orbit: for i of 0, 1 and 2 the lead is 0, 1 and 2
            // times motionPeriod.
            const double phase = step + period * i / count;
            // The second coordinate runs a quarter of a period behind the first; without that lag
            // the flare would move along a straight diagonal.
            flare.pose = {.offset = Point{swing(phase, period), swing(phase - period / 4, period)} * orbit,
                          .zoom = (0.4 + 0.6 * wave(step + 8 * i, motionPeriod)) * winStrength(step),
                          .rotation = 3.0 * step};
        });
    }
}

/// The gem turns on its stand, flashing, before a sunburst.
void addGrandWin(Clip& scene, const SlotTheme& theme, Symbol symbol) {
    addSunbursts(scene, theme);
    Graphic& gem = scene.addPicture(theme.pictureOf(symbol), symbolArea);
    addFlares(scene, theme);
    scene.animate([&gem](int step) {
        const double strength = winStrength(step);
        const double beat = wave(step, motionPeriod);
        gem.pose = poseOf(Motion::Flip, step, strength);
        // Replaces the zoom that poseOf has just set, so it must come after it. At full strength
        // and progress 1, a beat of 0 gives 0.78 and a beat of 1 gives 0.92.
        gem.pose.zoom = 1 - (0.22 - 0.14 * beat) * strength * progress(step, 0, 5);
        gem.pose.brightness = 1 + 0.18 * beat * strength;
    });
}

void buildGem(Clip& clip, const SlotTheme& theme, Symbol symbol) {
    addSymbolScenes(clip, theme, symbol);
    // The scene builder holds the theme by reference, so the theme must still exist when it runs;
    // the symbol is copied.
    clip.addScene({grandWinLabel, winFrames, Ending::Stop},
                  [&theme, symbol](Clip& scene) { addGrandWin(scene, theme, symbol); });
}

std::vector<RuleNote> zulbarNotes(const SlotTheme& theme) {
    return {linesNote(theme),
            {"stack", "STACKED GEMS",
             "A reel often stops on two or three of one gem, so several lines can win at once. It never shows two "
             "diamonds or two rings."},
            {"citrine", "RUNS",
             "Two citrines are enough to win; every other gem needs three. There is no wild in this game."},
            scatterNote(theme),
            gambleNote(),
            autoPlayNote()};
}

}  // namespace

void addZulbarAssets(Library& library) {
    SlotTheme theme{.id = GameId::Zulbar,
                    .config = zulbarRules().config(),
                    .folder = "zulbar",
                    .palette = velvet,
                    .font = Font::Body};
    theme.symbols = {{"citrine"},
                     {"amethyst"},
                     {"aquamarine", Motion::Swing},
                     {"garnet", Motion::Swing},
                     {"emerald", Motion::Float},
                     {"sapphire", Motion::Float},
                     {"diamond", Motion::Pulse, "The finest gem: one to a reel at most."},
                     {"ring", Motion::Bounce, "Three or more pay anywhere."}};
    theme.rulePages = {zulbarNotes(theme)};
    theme.buildSymbol = buildGem;
    addSlotClips(library, theme);
}

}  // namespace sarvento
