/*
 * Dresses the page for the free games: a title that comes into flower while they run, and a party
 * over the reels when they are awarded and when they end. Both parties are built by `addParty`
 * from a `Party`, which supplies the length, the confetti, the words on the sign and the beetle's
 * routine. Flowers, snores and beetle all read the scene's step through `beatAt`, so they keep to
 * one beat. The game switches the title by frame number and the parties by label, and fills in the
 * final win after starting "end".
 */
#include "slots/games/grondel/garden_party.h"

#include "movie/motion.h"
#include "movie/widgets.h"
#include "slots/games/grondel/beetle_dances.h"
#include "slots/games/grondel/grondel_sounds.h"

namespace sarvento {
namespace {

constexpr Rect titleFlower = Rect::around({285, 29}, 56, 56);
constexpr double hostSize = 1.15;
constexpr int showerPeriod = 45;

// `gardenBeat` is the length of a beat in seconds: at 0.5, one second of frames would come to beat
// 2.
double beatAt(int step) {
    return step * secondsOf(frameLength) / gardenBeat;
}

// The top of the page

/// Flowers open down the pipes between the reels, spreading from the middle of the page.
void addFrameFlowers(Clip& frame, const SlotTheme& theme) {
    constexpr int perPipe = 7;
    Clip& flowers = addOneShot(frame, framesIn(2s));
    // The quotient picks the pipe and the remainder the place on it: flower 9 is the third on the
    // second pipe, 110 units below the window's top. As `perPipe` is odd, the two kinds also
    // alternate from pipe to pipe.
    for (int i = 0; i < (reelCount - 1) * perPipe; ++i) {
        const Point at{cellArea(i / perPipe, TopRow).right() + slotDeltaX / 2,
                       reelWindow.y + 24 + 43.0 * (i % perPipe)};
        Graphic& flower = flowers.addPicture(theme.picture(i % 2 == 0 ? "blossom" : "daisy"), Rect::around(at, 22, 22));
        // The bloom spreads by 12 units a frame from the middle of the top edge: a flower 240
        // units away starts at frame 20 and is open at 30. The one-shot must outlast the farthest
        // flower.
        const double opens = std::hypot(at.x - pageArea.centre().x, at.y) / 12;
        flowers.animate([&flower, opens](int step) { flower.pose.zoom = overshoot(progress(step - opens, 0, 10)); });
    }
}

void addTurningTitle(Clip& frame, const SlotTheme& theme) {
    constexpr int turnFrames = 150;
    Clip& title = addLoop(frame, turnFrames);
    Graphic& glow = addGlow(title, titleFlower.inset(-22));
    Graphic& flower = title.addPicture(theme.picture("title_flower"), titleFlower);
    addSparkles(title, {190, 10, 270, 36}, 5, turnFrames / 5);
    // The glow pulses five times, every 30 frames, in one full turn of the flower, so both are
    // back at their start when the loop repeats.
    title.animate([&glow, &flower](int step) {
        glow.pose.alpha = 0.5 + 0.5 * wave(step, turnFrames / 5.0);
        flower.pose.rotation = 360.0 * step / turnFrames;
    });
}

void addBeetleBadge(Clip& frame, const SlotTheme& theme) {
    const Rect area = rightBadgeArea;
    addPanel(frame, area, theme.palette);
    frame.addPicture(theme.picture("beetle"), {area.x + 5, area.y + 3, 38, 38});
    frame.addText("DOUBLES", {area.x + 44, area.y + 4, 90, 23}, headingStyle(Font::Display, 25));
    frame.addText("YOUR TOTAL", {area.x + 44, area.y + 27, 90, 13}, captionStyle(white, Align::Centre, 12));
}

// The party

void addFlowerBorder(Clip& scene) {
    for (const int side : {-1, 1}) {
        for (int i = 0; i < 4; ++i) {
            // The flowers stand 98, 148, 198 and 248 units from the middle on either side, growing
            // larger outwards, and come up on beats 2 to 5.
            addGrowingFlower(scene, beatAt, stageCentre.x + side * (98 + 50 * i), 0.6 + 0.17 * i, 2 + i);
        }
    }
}

/// Confetti that is over by the scene's last frame, so that nothing hangs in the air at the prompt.
void addConfetti(Clip& scene, const std::string& picture, int frames) {
    Clip& shower = addLoop(scene, showerPeriod);
    addShower(shower, reelWindow, picture, 22, showerPeriod);
    // The fade hangs on the scene and not on the shower, whose own steps start again every 45
    // frames. In a scene of 100 frames it runs out between steps 85 and 98, before the last one.
    scene.animate([&shower, frames](int step) {
        shower.pose.alpha = std::min(progress(step, 0, 6), 1 - progress(step, frames - 15, frames - 2));
        shower.visible = shower.pose.alpha > 0;
    });
}

/// Its words stand in units from the middle of the top edge, where it hangs.
Clip& addSign(Clip& scene, const SlotTheme& theme) {
    constexpr Rect board{-160, 0, 320, 220};
    Clip& sign = scene.addClip("sign_mc", {stageCentre.x, reelWindow.y - 16});
    sign.addPicture(theme.picture("sign"), board);
    scene.animate([&sign](int step) {
        // Starts a full board height up and drops into place in 11 frames, going a little too far
        // and back. The rocking fades out over 72 frames, three swings of 24.
        sign.pose = {.offset = {0, board.height * (overshoot(progress(step, 0, 11)) - 1)},
                     .rotation = 4 * swing(step, 24) * (1 - progress(step, 0, 72))};
    });
    return sign;
}

// `y` is the middle of the line, not its top. The width leaves 32 units free on either side of the
// board.
Rect signLine(double y, double height) {
    return Rect::around({0, y}, 256, height);
}

// The party's figures all start from this stance, so the beetle does not slide when one gives way
// to the next.
Stance host() {
    return standing({stageCentre.x, reelWindow.bottom() - 3}, hostSize);
}

Stance hostCheers(double beat) {
    return cheer(host(), beat);
}

Stance hostRests(double /*beat*/) {
    return host();
}

/// In from the left, up and round the sign, and down in front of it.
Stance flyPast(double beat) {
    // One lap in 10 beats: to the right and up, over the top at half a lap, 170 units above the
    // start, and down on the left. The sideways and upward parts are both 0 at either end, so the
    // flight finishes exactly on the host's spot.
    const double lap = easeInOut(progress(beat, 0, 10));
    const Point round{215 * swing(lap, 1), -170 * wave(lap, 1)};
    Stance stance = fly(host(), beat);
    stance.at = stance.at + round - Point{340 * (1 - easeOut(progress(beat, 0, 3))), 0};
    // Shifted by a quarter lap against the sideways swing, the tilt follows the direction of
    // flight: 25 at the start and -25 at the top, where the beetle heads left. It levels out over
    // the last two beats for the landing.
    stance.tilt = 25 * swing(lap + 0.25, 1) * (1 - progress(beat, 8, 10));
    return stance;
}

void wordAward(Clip& scene, const SlotTheme& theme) {
    Clip& sign = addSign(scene, theme);
    sign.addText("You have won", signLine(56, 26), headingStyle(theme.font, 22, white));
    sign.addText(std::to_string(theme.config.freeGames.front()), signLine(110, 100),
                 headingStyle(Font::Slab, 92, theme.palette.heading));
    sign.addText("FREE GAMES", signLine(173, 44), headingStyle(theme.font, 38, theme.palette.heading));
}

/// Letters that drift up from the beetle once it has run down.
void addSnores(Clip& scene, const SlotTheme& theme) {
    // Tied to the routine of the "end" party: the doze starts at beat 16 and lasts 11, and its
    // lids are shut halfway through, at 21.5. Change the figures before it, and this beat must
    // move too. The letters follow at 22, 23.5 and 25.
    constexpr double asleep = 22;
    for (int i = 0; i < 3; ++i) {
        const Point at = host().at + Point{46.0 + 17 * i, -14.0 - 13 * i};
        TextField& snore = scene.addText("z", Rect::around(at, 36, 36), headingStyle(theme.font, 22 + 5 * i, white));
        scene.animate([&snore, i](int step) {
            const double since = beatAt(step) - asleep - 1.5 * i;
            snore.pose = {.offset = {0, 2 * swing(since, 5)}, .zoom = overshoot(progress(since, 0, 1.5))};
        });
    }
}

void wordEnd(Clip& scene, const SlotTheme& theme) {
    Clip& sign = addSign(scene, theme);
    addSnores(scene, theme);
    sign.addText("In all, you have won", signLine(64, 26), headingStyle(theme.font, 22, white));
    // A field, since the win is known only when the games are over. `GrondelScreens` looks it up
    // as `sign_mc.win_txt`.
    sign.addField("win_txt", signLine(116, 84), headingStyle(Font::Slab, 72, theme.palette.heading));
    sign.addText("CREDITS", signLine(173, 44), headingStyle(theme.font, 34, theme.palette.heading));
}

// `length` and the beats of `routine` are independent: a scene that outlasts its routine holds the
// last stance, and a shorter one cuts it off.
struct Party {
    std::string label;
    Millis length;
    std::string confetti;
    ThemedBuilder word;
    Routine routine;
};

void addParty(Clip& clip, const SlotTheme& theme, const Party& party) {
    const int frames = framesIn(party.length);
    // `party` is copied because the callers pass a temporary, while `theme` is only referred to
    // and must outlive the clip. The parts are added from back to front, with the beetle last so
    // that it dances before the sign.
    clip.addScene({party.label, frames, Ending::Stop}, [&theme, party, frames](Clip& scene) {
        Graphic& shade = scene.addBox(reelWindow, {.fill = theme.palette.well.withAlpha(0.72)});
        scene.animate([&shade](int step) { shade.pose.alpha = progress(step, 0, 6); });
        addConfetti(scene, theme.picture(party.confetti), frames);
        addFlowerBorder(scene);
        party.word(scene, theme);
        addBeetle(scene, hostSize, [routine = party.routine](int step) { return stanceIn(routine, beatAt(step)); });
    });
}

}  // namespace

void addGardenTop(Clip& page, const SlotTheme& theme) {
    Clip& top = page.addClip("background_mc").addClip("top_mc");
    // The order of the two frames has to match `GardenTopFrame`.
    top.addFrame([&theme](Clip& frame) { frame.addPicture(theme.picture("title_flower"), titleFlower); });
    top.addFrame([&theme](Clip& frame) {
        addFrameFlowers(frame, theme);
        addTurningTitle(frame, theme);
        addBeetleBadge(frame, theme);
    });
}

void addGardenParty(Clip& page, const SlotTheme& theme) {
    Clip& clip = page.addClip("party_mc");
    clip.mask = reelWindow;
    // The empty frame is where `hideAward` sends the clip to take the party away.
    clip.addFrame();
    addParty(clip, theme,
             {.label = "award",
              .length = theme.config.waitShowBonusTimeout,
              .confetti = theme.confetti,
              .word = wordAward,
              .routine = {{10, flyPast}, {4, hostCheers}, {1, hostRests}}});
    // Cheering, marching and two rounds of the four-beat cancan fill 16 beats before the doze. The
    // 11 stands twice, as the figure's length and as the time in which the spring runs down, and
    // the two must agree.
    addParty(clip, theme,
             {.label = "end",
              .length = theme.config.waitHideBonusTimeout,
              .confetti = "common/coin",
              .word = wordEnd,
              .routine = {{4, hostCheers},
                          {4, [](double beat) { return march(host(), beat); }},
                          {8, [](double beat) { return cancan(host(), beat); }},
                          {11, [](double beat) { return doze(host(), beat, 11); }}}});
}

}  // namespace sarvento
