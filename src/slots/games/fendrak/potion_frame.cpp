// Glass tubes run through the frame around the reels. While the player waits for the book, potion fills them and floods
// the reels; the tubes then glow for the whole series.

#include "movie/motion.h"
#include "slots/games/fendrak/book_timings.h"
#include "slots/games/fendrak/fendrak_clips.h"

namespace sarvento {
namespace {

// Must stay above 54 frames: the climb starts at 20 and ends 34 before the last, so a shorter wait
// would leave it no length.
constexpr int fillFrames = framesIn(bookAnimationTimeout);
/// The flood fades away under the banner.
constexpr int fadeFrames = 12;
// The potion runs along the bottom, climbs, and closes over the top.
constexpr int climbStart = 20;
constexpr int climbEnd = fillFrames - 34;

constexpr double bore = 4.5;
constexpr Rect circuit = reelWindow.inset(-4);
// Longer than the circuit is wide by one bore, so that it reaches the outer edges of the side
// tubes and closes the corners.
constexpr Rect topTube = Rect::around({circuit.centre().x, circuit.y}, circuit.width + bore, bore);
constexpr Rect bottomTube = Rect::around({circuit.centre().x, circuit.bottom()}, circuit.width + bore, bore);
constexpr Rect titleGlow{130, -14, 380, 88};

constexpr Rect uprightTube(double x, double height) {
    return Rect::around({x, circuit.centre().y}, bore, height);
}

double levelAt(int step) {
    // The level starts at the circuit's bottom edge and ends 6 above its top edge, which clears
    // the halo of 4 around a tube.
    return circuit.bottom() - (circuit.height + 6) * progress(step, climbStart, climbEnd);
}

/// A full tube. A mask on it shows less.
Clip& addPotion(Clip& piece, Rect tube) {
    Clip& potion = piece.addClip();
    // The wide halo goes first and the narrow one over it, so the glow thickens towards the tube.
    for (const double halo : {4.0, 2.0}) {
        potion.addBox(tube.inset(-halo), {.fill = rgb(0x5ee83c, 0.22), .radius = bore / 2 + halo});
    }
    potion.addBox(tube, {.fill = rgb(0xdcff9c), .radius = bore / 2, .border = rgb(0x5ee83c), .borderWidth = 1.3});
    return potion;
}

void addClimbingPotion(Clip& scene, Rect tube) {
    Clip& potion = addPotion(scene, tube);
    scene.animate([&potion](int step) { potion.mask = Rect{0, levelAt(step), pageArea.width, pageArea.height}; });
}

/// Each bubble rises from the bottom again and again, and ever faster.
void addBubbles(Clip& scene, Clip& liquid, Rect window, int reel) {
    constexpr int bubbles = 9;
    for (int i = 0; i < bubbles; ++i) {
        // Bubbles start 12 below the window and travel its height plus 24, so the jump back to the
        // foot happens outside the tank's mask.
        const Point foot{window.x + window.width * (i + 0.5) / bubbles, window.bottom() + 12};
        Graphic& bubble = addParticle(liquid, "fendrak/bubble", foot);
        scene.animate([=, &bubble, phase = jitter(i, reel), size = jitter(reel, i + reelCount)](int step) {
            const double t = 1.0 * step / fillFrames;
            // A bubble of size 0.5 makes 4.5 climbs during the filling, speeding up from 1.5 to
            // 7.5 climbs per filling. Larger ones are faster.
            const double rise = std::fmod(phase + (1.5 * t + 3 * t * t) * (0.7 + 0.6 * size), 1.0);
            bubble.pose = {.offset = {5 * swing(rise + phase, 0.3), -(window.height + 24) * rise},
                           .zoom = 0.3 + 0.55 * size};
        });
    }
}

void addFloodedReel(Clip& scene, Clip& flood, int reel) {
    constexpr double rippleLength = 50;
    constexpr double rippleHeight = 13;
    const Rect window = cellArea(reel, TopRow).united(cellArea(reel, BottomRow));
    // The extra depth is needed at the end: the level stops 10 above the reels, and the box, moved
    // up by 10, must still reach their bottom edge.
    const Rect deep{window.x, window.y, window.width, window.height + rippleHeight};
    Clip& tank = flood.addClip();
    tank.mask = window;
    Graphic& depth = tank.addBox(deep, {.fill = {rgb(0x38c048), rgb(0x032a1c)}});
    Graphic& ripple = tank.addPictureAt("fendrak/ripple", {window.x, window.y - rippleHeight});
    Clip& liquid = tank.addClip();
    addBubbles(scene, liquid, window, reel);
    scene.animate([=, &depth, &ripple, &liquid](int step) {
        // The ripple is drawn 13 above the level, so the drop starts 13 lower and gives that up
        // while the bottom tube fills. Otherwise crests would show in the reels from the first
        // step.
        const double drop = levelAt(step) - window.y + rippleHeight * (1 - progress(step, 0, climbStart));
        depth.pose.offset.y = drop;
        ripple.pose.offset = {-std::fmod(2.0 * step + 14 * reel, rippleLength), drop};
        liquid.mask = Rect{deep.x, deep.y + drop - 4, deep.width, deep.height};
    });
}

void addFlood(Clip& scene) {
    Clip& flood = scene.addClip();
    for (int reel = 0; reel < reelCount; ++reel) addFloodedReel(scene, flood, reel);
    Graphic& light = flood.addBox(reelWindow, {.fill = rgb(0xf4ffd0)});
    scene.animate([&flood, &light](int step) {
        light.pose.alpha = std::pow(progress(step, climbEnd, fillFrames), 3);
        // Reaches 0 on the scene's last step. The light lies inside the flood and fades with it.
        flood.pose.alpha = 1 - progress(step, fillFrames, fillFrames + fadeFrames - 1);
    });
}

void addBottomFilling(Clip& scene) {
    addFlood(scene);
    Clip& potion = addPotion(scene, bottomTube);
    scene.animate([&potion](int step) {
        // Grows from the middle to both sides; 18 is high enough for the tube with its halo, 12.5.
        potion.mask = Rect::around(bottomTube.centre(), pageArea.width * progress(step, 0, climbStart), 4 * bore);
    });
}

void addTopFilling(Clip& scene) {
    // Each direction needs a tube with a mask of its own. The masks meet at the page's middle
    // without overlapping, so the translucent halos are not laid double.
    Clip& left = addPotion(scene, topTube);
    Clip& right = addPotion(scene, topTube);
    scene.animate([&left, &right](int step) {
        const double reach = pageArea.width / 2 * progress(step, climbEnd - 6, fillFrames - 4);
        left.mask = Rect{0, 0, reach, pageArea.height};
        right.mask = Rect{pageArea.width - reach, 0, reach, pageArea.height};
    });
}

/// The full top tube, under a title that shines as brightly as `shine` says.
void addShiningTop(Clip& scene, double (*shine)(int step)) {
    addPotion(scene, topTube);
    Graphic& vapour = scene.addPicture("fendrak/vapour", titleGlow);
    vapour.blend = Blend::Add;
    scene.animate([&vapour, shine](int step) { vapour.pose.alpha = shine(step); });
}

Clip& addPiece(Clip& frame, const char* name, ClipBuilder filling) {
    Clip& piece = frame.addClip(name);
    piece.addFrame();
    piece.addScene({fillingLabel, fillFrames + fadeFrames, Ending::Stop}, std::move(filling));
    return piece;
}

/// A separator stands still on its label, so a clip inside it does the filling.
void addSeparator(Clip& frame, int index) {
    // In the middle of the gap to the right of reel `index`, and 7 short of the window at either
    // end.
    const Rect tube = uprightTube(cellArea(index, TopRow).right() + slotDeltaX / 2, reelWindow.height - 14);
    addPiece(frame, frameSeparators[index],
             [tube](Clip& scene) { addClimbingPotion(addOneShot(scene, fillFrames), tube); });
}

void addTop(Clip& frame) {
    constexpr int period = 20;
    constexpr int flareFrames = 40;
    Clip& top = addPiece(frame, "top_mc", addTopFilling);
    // The shine is a plain function pointer, so the lambda may capture nothing; `period` is usable
    // in it because it is constexpr.
    top.addScene({seethingLabel, period, Ending::Loop},
                 [](Clip& scene) { addShiningTop(scene, [](int step) { return 0.6 * wave(step, period); }); });
    top.addScene({flaringLabel, flareFrames, Ending::Stop}, [](Clip& scene) {
        // Down to 0 on step 39, the last, where the scene stops.
        addShiningTop(scene, [](int step) { return 1 - progress(step, 0, flareFrames - 1); });
    });
}

}  // namespace

void addPotionFrame(Clip& page, const SlotTheme& /*theme*/) {
    Clip& frame = page.addClip("background_mc");
    // Comes first because it carries the flood, which must lie beneath the other tubes.
    addPiece(frame, "bottom_mc", addBottomFilling);
    addPiece(frame, "left_mc", [](Clip& scene) { addClimbingPotion(scene, uprightTube(circuit.x, circuit.height)); });
    addPiece(frame, "right_mc",
             [](Clip& scene) { addClimbingPotion(scene, uprightTube(circuit.right(), circuit.height)); });
    for (int i = 0; i < std::ssize(frameSeparators); ++i) addSeparator(frame, i);
    addTop(frame);
}

}  // namespace sarvento
