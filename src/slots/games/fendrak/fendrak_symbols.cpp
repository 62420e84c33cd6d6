/*
 * Builds the clip of a symbol, with a labelled scene for each state in which the page can show it.
 * After the scenes common to the slots, each symbol gets a dimmed one. The book then gets its
 * awakening, and the others a marked scene, with a flash for cells that turn, and an expanded one
 * for paying reels. The lengths come from the timings of the page, so that the pictures keep step
 * with its timeouts.
 */
#include "movie/motion.h"
#include "slots/engine/cabinet/symbol_clip.h"
#include "slots/games/fendrak/book_timings.h"
#include "slots/games/fendrak/fendrak_clips.h"

namespace sarvento {
namespace {

// A share of the width, left free on each side: an area 116 wide keeps about 10.4.
constexpr double markMargin = 0.09;
constexpr int awardFrames = framesIn(bookAnimationTimeout);

void addDimmed(Clip& scene, const std::string& picture) {
    scene.addPicture(picture, symbolArea);
    scene.addBox(symbolArea, {.fill = rgb(0x140a04, 0.72)});
}

/// Played from its start, it flares and fades: for a cell that turns into the special symbol.
void addFlash(Clip& scene) {
    constexpr int frames = framesIn(transformSlotTimeout);
    Clip& flash = scene.addClip("flash_mc");
    flash.addScene({.frames = frames, .ending = Ending::Stop});
    Graphic& light = flash.addBox(symbolArea, {.fill = rgb(0xf4ffd0), .radius = 6});
    Graphic& ring = flash.addPicture("fendrak/circle", symbolArea);
    flash.animate([&light, &ring](int step) {
        const double t = progress(step, 0, frames - 1);
        light.pose.alpha = 1 - easeOut(t);
        ring.pose = {.zoom = 0.4 + easeOut(t), .rotation = 60 * t, .alpha = 1 - t * t};
    });
    // Parked on its last frame, where light and ring have both faded to nothing. It stays unseen
    // until the page plays it from frame 1.
    flash.gotoAndStop(frames);
}

/// The symbol throbs once for each line that pays.
void addExpanded(Clip& scene, const std::string& picture) {
    // Frames for each line, kept as a fraction: rounded, the throbs would drift away from the
    // lines that payLine shows.
    constexpr double beat = 1.0 * transformedLineTimeout.count() / frameLength.count();
    Graphic& mark = scene.addPicture("fendrak/mark", symbolArea);
    Graphic& symbol = scene.addPicture(picture, symbolArea.inset(slotWidth * markMargin));
    scene.animate([&mark, &symbol](int step) {
        const double throb = wave(step, beat) * winStrength(step);
        mark.pose.brightness = 1 + 0.2 * throb;
        symbol.pose.zoom = 1 + 0.12 * throb;
    });
}

/// The book wakes: it beats ever faster in ever more light, until the great book opens.
void addAwakening(Clip& scene, const std::string& picture) {
    Graphic& glow = addGlow(scene, symbolArea.inset(-22));
    Graphic& circle = scene.addPicture("fendrak/circle", symbolArea.inset(-16));
    Graphic& book = scene.addPicture(picture, symbolArea);
    scene.animate([&glow, &circle, &book](int step) {
        const double t = progress(step, 0, awardFrames);
        // Rises from 0 to 1 over the first ten steps and is back at 0 on the last, so the circle
        // grows out of nothing and shrinks away again.
        const double awake = progress(step, 0, 10) - progress(step, awardFrames - 5, awardFrames - 1);
        // The phase runs from 0 to 21, for about 21 beats. Its rate, 7 + 28t, is five times as
        // high at the end as at the start.
        const double beat = wave(7 * t + 14 * t * t, 1) * awake;
        glow.pose.alpha = (0.3 + 0.7 * t) * (awake + beat) / 2;
        circle.pose = {.zoom = awake, .rotation = 180 * t + 540 * t * t};
        book.pose = {.zoom = 1 + (0.07 + 0.11 * t) * beat,
                     .rotation = 6 * t * t * awake * swing(step, 5),
                     .brightness = 1 + 0.3 * t * beat};
    });
}

}  // namespace

void addMarkedSymbol(Clip& clip, const SlotTheme& theme, Symbol symbol, Rect area) {
    clip.addPicture("fendrak/mark", area);
    clip.addPicture(theme.pictureOf(symbol), area.inset(area.width * markMargin));
}

void buildFendrakSymbol(Clip& clip, const SlotTheme& theme, Symbol symbol) {
    const std::string picture = theme.pictureOf(symbol);
    addSymbolScenes(clip, theme, symbol);
    clip.addScene({dimmedLabel}, [picture](Clip& scene) { addDimmed(scene, picture); });
    if (symbol == theme.config.bonusSlotIndex) {
        clip.addScene({awardLabel, awardFrames, Ending::Stop},
                      [picture](Clip& scene) { addAwakening(scene, picture); });
        // The book's award scene already bears the label of the marked scene, so the scenes below
        // must not be added to it.
        return;
    }
    clip.addScene({markedLabel}, [&theme, symbol](Clip& scene) {
        addMarkedSymbol(scene, theme, symbol, symbolArea);
        // Added after the symbol, so that the flash lies over it.
        addFlash(scene);
    });
    clip.addScene({expandedLabel, winFrames, Ending::Stop}, [picture](Clip& scene) { addExpanded(scene, picture); });
}

}  // namespace sarvento
