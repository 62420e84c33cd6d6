#include "slots/games/lunerra/lighthouse_clip.h"

#include "movie/motion.h"
#include "slots/engine/cabinet/symbol_clip.h"

namespace sarvento {
namespace {

// In the units of the whole tower.
constexpr Rect towerArea{0, 0, slotWidth, (rowCount * slotHeight)};
constexpr Point lamp{50, 40};
/// The door, the two windows and the lamp: the keeper's way up.
constexpr std::array<Point, 4> lights{{{50, 236}, {50, 166}, {50, 122}, lamp}};
/// The end pieces carry the ribbons, because only they can show alone.
constexpr std::array<Point, 2> ribbons{{{50, 85}, {50, 282}}};

constexpr int sweepPeriod = 2 * motionPeriod;

using Lighting = void (*)(Clip& scene, Clip& tower);

/// Every piece is a window on the same picture, so the pieces join at any scale.
Clip& addTower(Clip& scene, WildPiece piece) {
    const double above = slotHeight * (static_cast<int>(WildPiece::Top) - static_cast<int>(piece));
    Clip& tower = scene.addClip({}, {0, -above});
    tower.mask = Rect{0, above, slotWidth, slotHeight};
    tower.addPicture("lunerra/tower", towerArea);
    return tower;
}

Graphic& addRibbon(Clip& tower, Point centre) {
    return tower.addPicture("lunerra/ribbon", Rect::around(centre, slotWidth, 34));
}

/// `shine` gives the light's strength at each step, from 0 to 1.
void addLight(Clip& scene, Clip& tower, Point centre, const std::function<double(int)>& shine) {
    const double size = centre == lamp ? 84 : 36;
    Graphic& glow = addGlow(tower, Rect::around(centre, size, size));
    scene.animate([&glow, shine](int step) {
        glow.pose = {.zoom = 0.6 + 0.4 * shine(step), .alpha = 0.7 * shine(step) * winStrength(step)};
    });
}

void addGlitter(Clip& scene, Clip& tower, Rect area, int count) {
    Clip& glitter = addFollower(tower, scene, winFrames);
    addSparkles(glitter, area, count, motionPeriod);
    scene.animate([&glitter](int step) { glitter.pose.alpha = winStrength(step); });
}

/// Two opposite beams that turn about the lamp, seen from the side. They reach out over the neighbouring reels.
void addBeams(Clip& scene) {
    for (const int side : {-1, 1}) {
        Graphic& beam = scene.addPicture("lunerra/beam", {lamp.x, lamp.y - 40, 320, 80});
        beam.blend = Blend::Add;
        beam.pivot = {0, 40};
        scene.animate([&beam, side](int step) {
            const double across = side * swing(step, sweepPeriod);
            const double towards = side * (1 - 2 * wave(step, sweepPeriod));
            beam.pose = {
                .stretchX = across, .stretchY = 1 + 0.45 * towards, .alpha = (0.7 + 0.3 * towards) * winStrength(step)};
        });
    }
}

void lightPiece(Clip& scene, Clip& tower) {
    for (const Point light : lights) addLight(scene, tower, light, [](int step) { return wave(step, motionPeriod); });
    for (int row = 0; row < rowCount; ++row) {
        addGlitter(scene, tower, Rect{0, row * slotHeight, slotWidth, slotHeight}.inset(14), 3);
    }
}

/// A light climbs the stairs, and reaches the lamp just as a beam points at the player.
void lightWholeReel(Clip& scene, Clip& tower) {
    int lead = 0;
    for (auto light = lights.rbegin(); light != lights.rend(); ++light, lead += 5) {
        addLight(scene, tower, *light, [lead](int step) { return std::pow(1 - wave(step + lead, motionPeriod), 2); });
    }
    addGlitter(scene, tower, towerArea.inset(12), 14);
}

void addWinningTower(Clip& scene, WildPiece piece, Lighting light) {
    Clip& tower = addTower(scene, piece);
    DisplayObject& picture = *tower.children().front();
    scene.animate(
        [&picture](int step) { picture.pose.brightness = 1 + 0.08 * wave(step, motionPeriod) * winStrength(step); });
    light(scene, tower);
    for (const Point centre : ribbons) {
        Graphic& ribbon = addRibbon(tower, centre);
        scene.animate([&ribbon](int step) { ribbon.pose = poseOf(Motion::Pulse, step, winStrength(step)); });
    }
}

void addPieceScenes(Clip& clip, WildPiece piece) {
    const PieceLabels& labels = labelsOf(piece);
    clip.addScene({labels.still}, [piece](Clip& scene) {
        Clip& tower = addTower(scene, piece);
        for (const Point centre : ribbons) addRibbon(tower, centre);
    });
    clip.addScene({labels.winning, winFrames, Ending::Stop},
                  [piece](Clip& scene) { addWinningTower(scene, piece, lightPiece); });
    clip.addScene({labels.wholeReel, winFrames, Ending::Stop}, [piece](Clip& scene) {
        addWinningTower(scene, piece, lightWholeReel);
        if (piece == WildPiece::Top) addBeams(scene);
    });
}

}  // namespace

const PieceLabels& labelsOf(WildPiece piece) {
    static constexpr std::array<PieceLabels, rowCount> labels{
        {{"f1", "f2", "f7"}, {"f3", "f4", "f8"}, {"f5", "f6", "f9"}}};
    return labels.at(static_cast<int>(piece));
}

void addLighthouseScenes(Clip& clip) {
    for (const WildPiece piece : {WildPiece::Bottom, WildPiece::Middle, WildPiece::Top}) addPieceScenes(clip, piece);
}

}  // namespace sarvento
