// A lantern festival by a lake.

#include "movie/motion.h"
#include "slots/engine/cabinet/game_sounds.h"
#include "slots/engine/cabinet/rule_notes.h"
#include "slots/games/masked_reveal/masked_reveal_theme.h"
#include "slots/games/virelda/virelda_game.h"
#include "slots/games/virelda/virelda_rules.h"

namespace sarvento {
namespace {

constexpr Palette lacquer{.panel = {rgb(0x7a1020), rgb(0x2c0618)},
                          .trim = goldPaint,
                          .well = rgb(0x16030e),
                          .wellBorder = rgb(0xb8603c),
                          .caption = rgb(0xf5bca0)};

/// A flute over a zither and festival drums, on the five notes of F.
constexpr Band festivalBand{
    .lead = Voice::Flute,
    .harmony = Voice::Pluck,
    .beat = 0.23,
    .melody =
        "C6:2 A5 C6 D6:2 C6 A5 | G5 A5 F5 G5 A5:4 | D5:2 F5 G5 A5 C6 A5 F5 | G5:3 A5 G5:3 - | "
        "C6:2 A5 C6 D6:2 F6:2 | D6 C6 A5 C6 D6:4 | C6 D6 C6 A5 G5:2 D5 G5 | F5:6 G5 A5",
    .chords = "F4+A4+C5:8 D4+F4+A4:8 Bb3+D4+F4:8 C4+G4+D5:8 F4+A4+C5:8 Bb3+F4+D5:8 C4+G4+D5:8 F4+A4+C5:8",
    .drums = "t..ht.h.t..htth."};

/// The screens slide apart on a flood of lantern light, and the row of lanterns above them is drawn up.
Animator buildScreens(Clip& clip) {
    // Each screen covers half the cell, so moving it by its own width takes it just outside, where
    // the cover's mask hides it.
    constexpr double screenWidth = slotWidth / 2;
    // Added first, so that it lies behind the screens. It reaches 10 beyond the cell on each side,
    // which keeps its edge out of sight.
    Graphic& glow = addGlow(clip, symbolArea.inset(-10));
    Graphic& left = clip.addPictureAt("virelda/left_screen");
    Graphic& right = clip.addPictureAt("virelda/right_screen", {screenWidth, 0});
    Graphic& lintel = clip.addPictureAt("virelda/lintel");
    return [&glow, &left, &right, &lintel](int step) {
        // The offset adds to the place given above. At step 6 of 12 progress is one half; at step
        // 12 the right screen has gone a full screenWidth and the left as far the other way.
        right.pose.offset.x = screenWidth * easeInOut(progress(step, 0, coverOpenStep));
        left.pose.offset.x = -right.pose.offset.x;
        // The lintel waits until step 5, when the cover's lamps have faded out. The lamps stay
        // where they are, so an earlier start would pull it out from under lit ones.
        lintel.pose.offset.y = -lintel.height() * easeInOut(progress(step, 5, coverOpenStep));
        // The glow must reach 0 by the last step as well, or it would vanish with a jump when the
        // cover is taken away.
        glow.pose.alpha = 1 - progress(step, 2, coverOpenStep);
    };
}

}  // namespace

void addVireldaAssets(Library& library) {
    SlotTheme theme{.id = GameId::Virelda, .config = vireldaRules().config(), .folder = "virelda", .palette = lacquer};
    theme.font = Font::Serif;
    // After the six ranks the fan is symbol 6, the lantern 11 and the firework 12, so the order
    // must follow the rules.
    theme.symbols = ranksThen(Rank::Nine, {{"fan", Motion::Swing},
                                           {"drum_and_sticks", Motion::Bounce},
                                           {"kite", Motion::Float},
                                           {"blossom", Motion::Pulse},
                                           {"koi", Motion::Swing},
                                           {"lantern", Motion::Float, standardWildNote},
                                           {"firework", Motion::Shake, standardScatterNote}});
    theme.rulePages = {maskedRevealNotes(theme, "Paper screens hide each result and slide open one by one.")};
    theme.confetti = "confetti";
    // Six lamps stand 16 apart and are 18 wide, so neighbours overlap by 2. With three light
    // groups, the first and fourth shine together, as do the second and fifth, and the third and
    // sixth.
    addCoverClip(library, theme, {{{10, 14}, {26, 14}, {42, 14}, {58, 14}, {74, 14}, {90, 14}}, buildScreens});
    addSlotClips(library, theme);
    // Melody and chords both fill 64 beats, 64 x 0.23 = 14.72 s, while the 16 signs of the drum
    // pattern span two bars.
    addBandSounds(library, theme.config, festivalBand);
}

}  // namespace sarvento
