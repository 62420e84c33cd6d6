/*
 * Builds the clip of a reel symbol, one frame for each, holding the symbol at rest and its winning
 * scene. During a win each step computes a strength, and `poseOf` turns step and strength into the
 * picture's pose. As the strength falls to 0 at the end, the scene stops on the picture at rest.
 */
#include "slots/engine/cabinet/symbol_clip.h"

#include "movie/motion.h"

namespace sarvento {
namespace {

/// The symbol moves before a glow, among sparkles.
void addWin(Clip& scene, const SlotTheme& theme, Symbol symbol) {
    if (theme.winPlate) scene.addBox(symbolArea.inset(2), {.fill = *theme.winPlate, .radius = 8});
    Graphic& glow = addGlow(scene, symbolArea);
    Graphic& picture = scene.addPicture(theme.pictureOf(symbol), symbolArea);
    addSparkles(scene, symbolArea.inset(14), 3, motionPeriod);
    scene.animate([&scene, &glow, &picture, motion = theme.symbols[symbol].motion](int step) {
        const double strength = winStrength(step);
        // The order matters here. The loop sets each alpha afresh, so the glow's factor does not
        // pile up from step to step, and the picture then gets a whole new pose, so it does not
        // fade with the rest.
        for (const auto& child : scene.children()) child->pose.alpha = strength;
        glow.pose.alpha *= 0.45 + 0.55 * wave(step, motionPeriod);
        picture.pose = poseOf(motion, step, strength);
    });
}

}  // namespace

Pose poseOf(Motion motion, int step, double strength) {
    const double beat = wave(step, motionPeriod) * strength;
    const double sway = swing(step, motionPeriod) * strength;
    Pose pose{.zoom = 1 + 0.04 * beat, .brightness = 1 + 0.14 * beat};
    switch (motion) {
        case Motion::Pulse:
            pose.zoom = 1 + 0.12 * beat;
            break;
        case Motion::Swing:
            pose.rotation = 11 * sway;
            break;
        case Motion::Bounce:
            pose.offset.y = -7 * std::abs(sway);
            // At full strength the symbol is squashed to 0.93 of its height where the sway is 0,
            // and stretched to 1.05 at the top. The width makes up the sum of 2, so 0.93 goes with
            // 1.07.
            pose.stretchY = 1 + 0.12 * std::abs(sway) - 0.07 * strength;
            pose.stretchX = 2 - pose.stretchY;
            break;
        case Motion::Flip:
            // The turn is timed over the first 20 steps of every 50. A negative stretch shows the
            // picture mirrored, as its back.
            pose.stretchX = 1 - 2 * strength * wave(easeInOut(progress(step % (2 * motionPeriod), 0, 20)), 1);
            break;
        case Motion::Float:
            pose.offset = {3 * sway, -5 * beat};
            pose.rotation = 4 * sway;
            break;
        case Motion::Shake:
            // Five quick swings fit into one period of 25, and the beat makes them swell and die
            // down.
            pose.rotation = 7 * beat * swing(step, 5);
            break;
    }
    return pose;
}

double winStrength(int step) {
    // Falls from 1 at step 275 to 0 at step 299, the last of the scene.
    return 1 - progress(step, winFrames - motionPeriod, winFrames - 1);
}

void addSymbolScenes(Clip& clip, const SlotTheme& theme, Symbol symbol) {
    const std::string picture = theme.pictureOf(symbol);
    clip.addFrame([picture](Clip& frame) { frame.addPicture(picture, symbolArea); });
    clip.addScene({winLabel, winFrames, Ending::Stop}, [&theme, symbol](Clip& scene) { addWin(scene, theme, symbol); });
}

void buildSymbolClip(Clip& slot, const SlotTheme& theme) {
    // The theme needs a picture for each symbol the config counts, as `pictureOf` does not check
    // its index.
    for (Symbol symbol = 0; symbol < theme.config.symbolCount(); ++symbol) {
        slot.addFrame([&theme, symbol](Clip& frame) {
            Clip& scenes = frame.addClip();
            theme.buildSymbol ? theme.buildSymbol(scenes, theme, symbol) : addSymbolScenes(scenes, theme, symbol);
        });
    }
}

}  // namespace sarvento
