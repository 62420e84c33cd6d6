/*
 * Describes three dances as data: each has a sound, a length in beats, a climax and a routine of
 * figures. A figure pairs its length with a function from the beat within it to a stance, so the
 * lengths must add up to `beats`. Props are separate clips that follow the same clock through
 * BeatAt, but count from the start of the dance. Constants such as eightStart and splitBeat
 * therefore repeat sums of figure lengths and must change together with the routine.
 */
#include "slots/games/grondel/beetle_dances.h"

#include "movie/motion.h"
#include "slots/engine/cabinet/layout.h"

namespace sarvento {
namespace {

Stance soloist() {
    return standing(stageCentre, soloSize);
}

// The waltz

constexpr Point hoverPoint{stageCentre.x, 222};
constexpr double flyingSize = 1.4;
constexpr double eightStart = 12;
constexpr double eightBeats = 12;

Point onEight(double beat) {
    // Two swings up and down for one across make an eight on its side. It passes hoverPoint at
    // beats 0, 6 and 12, so it joins the figures before and after; at beat 1.5 it is 141 to the
    // right and 42 up.
    return hoverPoint + Point{200 * swing(beat, eightBeats), -42 * swing(beat, eightBeats / 2)};
}

Stance takeOff(double beat) {
    const Stance aloft = fly({.at = hoverPoint, .size = flyingSize}, beat);
    Stance stance = blend(tremble(soloist(), beat), aloft, easeInOut(progress(beat, 1, 3)));
    // Set after the blend, which would hold the cases back: they must be open by beat 1, when the
    // beetle starts to rise.
    stance.cases = overshoot(progress(beat, 0, 1));
    return stance;
}

Stance figureOfEight(double beat) {
    // A quarter of the period ahead of onEight(): 1 while the beetle flies right through the
    // middle, 0 at the far ends, where it turns back.
    const double heading = swing(beat + eightBeats / 4, eightBeats);
    return fly({.at = onEight(beat), .size = flyingSize, .tilt = 28 * heading, .gaze = {heading, 0.5}}, beat);
}

Stance loopTheLoop(double beat) {
    const double turn = easeInOut(beat / 3);
    // hoverPoint is the top of the loop; half way round, the beetle is 62 below it and upside
    // down.
    const Point circle{70 * swing(turn, 1), 62 * wave(turn, 1)};
    return fly({.at = hoverPoint + circle, .size = flyingSize, .tilt = 360 * turn}, beat);
}

Stance hover(double beat) {
    const Point at = hoverPoint + Point{0, 18 + 6 * swing(beat, 3)};
    return cheer(fly({.at = at, .size = std::lerp(flyingSize, soloSize, easeOut(progress(beat, 0, 1.5)))}, beat), beat);
}

/// Blossom that the beetle lets fall on a beat of its figure of eight.
void addFallingBlossom(Clip& clip, const BeatAt& beatAt, double dropped, const char* picture) {
    Graphic& blossom = addParticle(clip, picture, onEight(dropped));
    clip.animate([=, &blossom](int step) {
        // Stays 0 until the drop, which keeps the blossom at no size. After two of its four beats
        // it has fallen 27.5 of the 110.
        const double age = progress(beatAt(step) - eightStart - dropped, 0, 4);
        blossom.pose = {.offset = {0, 110 * age * age}, .zoom = std::min(2 * arc(age), 1.0), .rotation = 200 * age};
    });
}

void addSownGarden(Clip& clip, const BeatAt& beatAt) {
    // The first pass goes to the right and the second to the left, so the same three beats give
    // flowers on both sides, each sown as the beetle flies over.
    for (const double pass : {0.0, eightBeats / 2}) {
        for (const double beat : {0.75, 1.5, 3.0}) {
            addGrowingFlower(clip, beatAt, onEight(pass + beat).x, 0.7 + 0.13 * beat, eightStart + pass + beat);
        }
    }
    for (int half = 0; half < 2 * eightBeats; ++half) {
        addFallingBlossom(clip, beatAt, half / 2.0, half % 2 == 0 ? "grondel/blossom" : "grondel/daisy");
    }
}

// The jig

constexpr double toadstoolGap = 170;
constexpr double capTop = 292;
/// The toadstool, counted from the middle one, that the beetle lands on at beats 2, 4, 6 and so on.
constexpr std::array landings{-1, 0, 1, 0, 0, 0};

Stance onToadstool(int toadstool) {
    return standing({stageCentre.x + toadstool * toadstoolGap, capTop + 4}, 1.2);
}

/// From one landing to the next, with any somersault or pirouette in degrees.
Figure bounce(std::size_t landing, double height, double somersault = 0, double pirouette = 0) {
    // `landing` may be at most 4, since the one after it is read too.
    const int from = landings.at(landing);
    const double across = (landings.at(landing + 1) - from) * toadstoolGap;
    return {2, [=](double beat) {
                Stance stance = leap(onToadstool(from), beat, across, height);
                // Turning starts after take-off and ends before landing. A whole turn looks like
                // none, so the next figure can begin at 0.
                const double turn = easeInOut(progress(beat, 0.2, 1.8));
                stance.tilt = somersault * turn;
                stance.pirouette = pirouette * turn;
                return stance;
            }};
}

void addToadstools(Clip& clip, const BeatAt& beatAt) {
    constexpr Size size{136, 84};
    for (const int place : {-1, 0, 1}) {
        const double left = stageCentre.x + place * toadstoolGap - size.width / 2;
        Graphic& toadstool = clip.addPicture("grondel/toadstool", {left, capTop - 8, size.width, size.height});
        toadstool.pivot.y = size.height;
        clip.animate([=, &toadstool](int step) {
            const double beat = beatAt(step);
            // The number of the latest landing: beat 5 gives 2, so the middle toadstool,
            // landings.at(1), is half way through its wobble. The clamp covers the beats before
            // the first landing and long after the sixth.
            const int landing = std::clamp<int>(static_cast<int>(beat / 2), 1, landings.size());
            const double since = landings.at(landing - 1) == place ? progress(beat - 2 * landing, 0, 2) : 1;
            const double wobble = 0.25 * (1 - since) * swing(since, 0.5);
            // The left one starts to grow at beat 0, the middle at 0.3 and the right at 0.6, so
            // the left is up by 1.2, ahead of the landing at 2.
            toadstool.pose = {.zoom = overshoot(progress(beat - 0.3 * place, 0.3, 1.5)),
                              .stretchX = 1 + wobble,
                              .stretchY = 1 - wobble};
        });
    }
}

// The polka

constexpr double twinSize = 1.6;
constexpr double twinGap = 118;
// Must match twinPolka(): 4 + 2 beats come before split(), and the last figure, from beat 28, has
// the twins together after one beat, at 29.
constexpr double splitBeat = 6;
constexpr double joinBeat = 29;

/// `apart` is 1 at its own place on the right, and -1 at its twin's.
Stance twin(double apart) {
    return standing(stageCentre + Point{twinGap * apart, 0}, twinSize);
}

Stance split(double beat) {
    Stance stance = twin(overshoot(progress(beat, 0, 1.2)));
    stance.squash = 0.3 * (1 - progress(beat, 0, 1));
    stance.nod = -12;
    stance.laugh = 1;
    stance.gaze = {-1, 0};
    stance.setSides({.arm = 35, .lowerArm = 30});
    return stance;
}

/// They change places and come back, passing one before the other.
Stance roundabout(double beat) {
    const double turn = easeInOut(beat / 4);
    Stance stance = march(twin(1 - 2 * wave(turn, 1)), beat);
    stance.pirouette = 720 * turn;
    stance.cases = 0.6 * arc(turn);
    return stance;
}

Stance highFive(double beat) {
    Stance stance = leap(twin(1), std::fmod(beat, 2), 0, 42);
    // Greatest at beats 1 and 3, when each twin is 118 - 64 = 54 from the middle. The first of
    // these is beat 21 of the dance, its climax.
    const double reach = wave(beat, 2);
    stance.at.x -= 64 * reach;
    stance.tilt = -14 * reach;
    stance.gaze = {-1, -0.5};
    return stance;
}

void addTwin(Clip& clip, const BeatAt& beatAt) {
    // The twin has no routine of its own: it takes the first beetle's stance at the same beat,
    // mirrored about the middle of the stage.
    Clip& other = addBeetle(clip, twinSize, [beatAt](int step) {
        return stanceIn(twinPolka().routine, beatAt(step)).mirrored(stageCentre.x);
    });
    Graphic& flash = addGlow(clip, Rect::around(twin(0).at, 300, 300));
    clip.animate([beatAt, &other, &flash](int step) {
        const double beat = beatAt(step);
        other.visible = beat > splitBeat && beat < joinBeat;
        // Full at beats 6 and 29 and down to 0 a beat to either side, which covers the twin's
        // coming and going.
        flash.pose.alpha = 1 - std::min(std::abs(beat - splitBeat), std::abs(beat - joinBeat));
    });
}

}  // namespace

void addGrowingFlower(Clip& clip, const BeatAt& beatAt, double x, double size, double sown) {
    Graphic& flower = clip.addPictureAt("grondel/tall_flower");
    flower.pivot.y = flower.height();
    // Puts the flower's foot, about which it grows and sways, 2 below the reels.
    flower.moveTo(Point{x, reelWindow.bottom() + 2} - flower.pivot);
    clip.animate([=, &flower](int step) {
        const double beat = beatAt(step);
        flower.pose = {.zoom = size * overshoot(progress(beat - sown, 0, 1.5)),
                       .rotation = 7 * swing(beat + x / 200, 6)};
    });
}

const Dance& flyingWaltz() {
    // The lengths are 3 + 6 + 3 + 12 + 3 + 6 = 33, and the climax, 24, is the start of the loop.
    static const Dance dance{.sound = "GKBonusType1",
                             .beats = 33,
                             .climax = 24,
                             .routine = {{3, [](double beat) { return curtsy(soloist(), beat); }},
                                         {6, [](double beat) { return waltz(soloist(), beat); }},
                                         {3, takeOff},
                                         {eightBeats, figureOfEight},
                                         {3, loopTheLoop},
                                         {6, hover}},
                             .addProps = addSownGarden};
    return dance;
}

const Dance& toadstoolJig() {
    // The climax, beat 9, is the middle of bounce(3, 62), the highest leap, which runs from beat 8
    // to 10.
    static const Dance dance{.sound = "GKBonusType2",
                             .beats = 16,
                             .climax = 9,
                             .routine = {{2, [](double beat) { return leap(onToadstool(landings[0]), beat, 0, 50); }},
                                         bounce(0, 40),
                                         bounce(1, 50, 360),
                                         bounce(2, 50, -360),
                                         bounce(3, 62),
                                         bounce(4, 26, 0, 360),
                                         {4, [](double beat) { return cheer(onToadstool(0), beat); }}},
                             .addProps = addToadstools};
    return dance;
}

const Dance& twinPolka() {
    // Built on the first call and kept from then on, so the returned reference stays valid between
    // calls.
    static const Dance dance{
        .sound = "GKBonusType3",
        .beats = 32,
        .climax = 21,
        .routine = {{4, [](double beat) { return march(twin(0), beat); }},
                    {2, [](double beat) { return tremble(twin(0), beat); }},
                    {2, split},
                    {8, [](double beat) { return cancan(twin(1), beat); }},
                    {4, roundabout},
                    {4, highFive},
                    {4, [](double beat) { return cancan(twin(1), beat); }},
                    {4, [](double beat) { return cheer(twin(1 - easeInOut(progress(beat, 0, 1))), beat); }}},
        .addProps = addTwin};
    return dance;
}

}  // namespace sarvento
