/*
 * Builds the beetle's symbol clip: a resting picture, a short wink, and three dances that spread
 * from the beetle's cell over the reel window. In a dance, `beatAt` turns the scene's step into a
 * beat of the tune, and the beetle, the stage, the props and the doubled total all take their
 * timing from it. Beats below 0 are the wind-up, in which the beetle trembles in its cell. After a
 * dance's label has been started, `cueDance` shortens the wind-up to fit the wait for the tune and
 * fills in the two amounts.
 */
#include "slots/games/grondel/beetle_symbol.h"

#include "movie/motion.h"
#include "movie/widgets.h"
#include "slots/engine/cabinet/game_sounds.h"
#include "slots/games/grondel/beetle_dances.h"
#include "slots/games/grondel/grondel_rules.h"

namespace sarvento {
namespace {

constexpr int winkFrames = 22;
/// Every dance opens with a wind-up that outlasts the longest ring. `cueDance` skips what is not needed of it.
constexpr int windUpFrames = framesIn(4s);

/// It shuts the eye at once: in auto play the reels move on within a tenth of a second.
Stance wink(int step) {
    // The eye is half shut at step 0 and fully at step 1. It opens again from step 12 to step 21,
    // the last of the wink, so the scene stops at rest.
    const double held = std::min(progress(step, -1, 1), 1 - easeInOut(progress(step, 12, winkFrames - 1)));
    return {.at = symbolArea.centre(),
            .nod = 10 * held,
            .feelers = -10 * held,
            .key = 0.5 * progress(step, 0, winkFrames - 1),
            .laugh = 0.7 * held,
            .right = {.arm = held * (16 + 16 * swing(step, 7)), .lid = held}};
}

/// 0 while the beetle is in its cell, and 1 while it has the stage.
double onStage(const Dance& dance, double beat) {
    // The smaller of the way in and the way out counts. A dance of 20 beats has the stage from
    // beat 1.5 to 18.25, and the beetle is home by 19.6, shortly before the tune ends.
    return easeInOut(std::min(progress(beat, 0, 1.5), 1 - progress(beat, dance.beats - 1.75, dance.beats - 0.4)));
}

// Blends between the cell and the routine's own place on the stage. The `arc` adds a hop of up to
// 24 units halfway through each crossing and nothing at either end.
Stance perform(const Dance& dance, double beat, Point cell) {
    const Stance home{.at = cell};
    if (beat < 0) return tremble(home, beat);
    const double away = onStage(dance, beat);
    Stance stance = blend(home, stanceIn(dance.routine, beat), away);
    stance.at.y -= 24 * arc(away);
    return stance;
}

// `side` is -1 for the left plate and 1 for the right, and also picks the colour of the amount.
// `cueDance` finds the plates by `name` and the field by "amount_txt", so these must stay in step
// with it.
Clip& addTotal(Clip& scene, const SlotTheme& theme, const std::string& name, int side, const std::string& caption) {
    constexpr Rect plate = Rect::around({}, 190, 56);
    Clip& total = scene.addClip(name, medalCentre + Point{side * 146.0, -4});
    addPanel(total, plate, theme.palette);
    total.addText(caption, {plate.x, plate.y + 5, plate.width, 13},
                  captionStyle(theme.palette.caption, Align::Centre, 12));
    total.addField("amount_txt", {plate.x + 10, plate.y + 17, plate.width - 20, 35},
                   amountStyle(36, side < 0 ? white : winGreen, Align::Centre));
    return total;
}

/// The total, the medal that doubles it and, from the climax on, what that comes to.
void addSum(Clip& stage, const SlotTheme& theme, const BeatAt& sinceClimax) {
    addTotal(stage, theme, "total_mc", -1, "YOUR TOTAL");
    Clip& doubled = addTotal(stage, theme, "doubled_mc", 1, "DOUBLED TO");
    Graphic& glow = addGlow(stage, Rect::around(medalCentre, 200, 200));
    Graphic& medal = stage.addPicture("grondel/medal", Rect::around(medalCentre, 80, 80));
    stage.animate([sinceClimax, &doubled, &glow, &medal](int step) {
        const double beat = sinceClimax(step);
        const double struck = progress(beat, 0, 2);
        doubled.pose.zoom = overshoot(progress(beat, 0, 1));
        glow.pose.alpha = arc(easeOut(struck));
        // The full turn over the two beats after the climax ends at 360 degrees, which looks like
        // 0, so the slow sway goes on without a break.
        medal.pose = {.zoom = 1 + 0.3 * arc(struck), .rotation = 6 * swing(beat, 4) + 360 * easeOut(struck)};
    });
}

/// A fountain of coins out of the medal.
void addCoinBurst(Clip& stage, const BeatAt& sinceClimax) {
    constexpr int coins = 22;
    for (int i = 0; i < coins; ++i) {
        Graphic& coin = addParticle(stage, "common/coin", medalCentre);
        const Point thrown{620 * (evenSpread(i) - 0.5), -170 * jitter(i, 1)};
        stage.animate([=, &coin](int step) {
            // Coins leave 0.1 beats apart and live for 4 beats: coin 21, the last, flies from 2.1
            // to 6.1 beats after the climax. The throw grows with `t` and the fall with its
            // square, which bends the path downwards.
            const double t = progress(sinceClimax(step) - 0.1 * i, 0, 4);
            coin.visible = t > 0 && t < 1;
            coin.pose = {.offset = thrown * t + Point{0, 450 * t * t}, .stretchX = 0.3 + 0.7 * wave(t + 0.1 * i, 0.3)};
        });
    }
}

void addStage(Clip& show, const SlotTheme& theme, const Dance& dance, const BeatAt& beatAt) {
    // `beatAt` is copied because the animations outlive this call. `dance` is only referred to, so
    // it must last as long as the clip.
    const BeatAt sinceClimax = [beatAt, &dance](int step) { return beatAt(step) - dance.climax; };
    Clip& stage = addFollower(show, show, show.totalFrames(), "stage_mc");
    stage.addPicture(theme.picture("scene"), pageArea);
    addCoinBurst(stage, sinceClimax);
    addSum(stage, theme, sinceClimax);
    dance.addProps(stage, beatAt);
    show.animate([&stage, &dance, beatAt](int step) { stage.pose.alpha = onStage(dance, beatAt(step)); });
}

void addDance(Clip& clip, const SlotTheme& theme, const std::string& label, const Dance& dance) {
    const double danceFrames = 1.0 * winSoundLength(theme.config, dance.sound) / frameLength;
    const int frames = windUpFrames + static_cast<int>(danceFrames) + 1;
    // Beat 0 falls on the step after the wind-up, and the dance's beats are spread evenly over the
    // tune. With 24 beats in 180 frames, 90 frames after the wind-up is beat 12. A new recording
    // of another length thus needs no new timing here.
    const BeatAt beatAt = [=, &dance](int step) { return (step - windUpFrames) * dance.beats / danceFrames; };
    clip.addScene({label, frames, Ending::Stop}, [=, &theme, &dance](Clip& scene) {
        // The show is laid out in page units, whichever cell the beetle is in.
        const Point corner{reelWindow.x + scene.parent()->x, reelWindow.y + scene.parent()->y};
        const Point cell = corner + symbolArea.centre();
        Clip& show = addFollower(scene, scene, frames, "show_mc");
        // Undoes the cell's own offset: with the corner at {200, 150} the show moves to {-200,
        // -150}, and its units are page units again. The mask and `cell` rely on this.
        show.moveTo(corner * -1);
        show.mask = reelWindow;
        Graphic& glow = addGlow(show, Rect::around(cell, 170, 170));
        show.animate([&glow, beatAt](int step) { glow.pose.alpha = beatAt(step) < 1 ? 0.6 + 0.4 * wave(step, 8) : 0; });
        addStage(show, theme, dance, beatAt);
        addBeetle(show, soloSize, [=, &dance](int step) { return perform(dance, beatAt(step), cell); });
    });
}

}  // namespace

// `GrondelWins` makes the label from its mode plus 1 and the sound index from the same mode, so
// these scenes must keep the order of the win sounds in `grondelConfig`.
void addBeetleScenes(Clip& clip, const SlotTheme& theme) {
    addGlow(clip, symbolArea).pose.alpha = 0.7;
    clip.addFrame(
        [&theme](Clip& frame) { frame.addPicture(theme.pictureOf(GrondelRound::beetleSlotIndex), symbolArea); });
    clip.addScene({"f1", winkFrames, Ending::Stop}, [](Clip& scene) { addBeetle(scene, 1, wink); });
    addDance(clip, theme, "f2", flyingWaltz());
    addDance(clip, theme, "f3", toadstoolJig());
    addDance(clip, theme, "f4", twinPolka());
}

void cueDance(Clip& beetle, Millis untilTune, Credits total) {
    // Skips the part of the wind-up that is not needed: with 1 second until the tune, 3 of the 4
    // seconds are passed over. The current frame must still be the label's, and a wait longer than
    // the wind-up would land before the scene.
    beetle.gotoAndPlay(beetle.currentFrame() + windUpFrames - framesIn(untilTune));
    const Clip& stage = beetle.clip("show_mc").clip("stage_mc");
    stage.clip("total_mc").field("amount_txt").setNumber(total);
    // `winActions` passes half of what was paid, so 30 shows here as 60, the amount paid.
    stage.clip("doubled_mc").field("amount_txt").setNumber(2 * total);
}

}  // namespace sarvento
