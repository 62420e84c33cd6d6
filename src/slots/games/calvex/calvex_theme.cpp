// A robot workshop.

#include "movie/motion.h"
#include "slots/engine/cabinet/game_sounds.h"
#include "slots/engine/cabinet/rule_notes.h"
#include "slots/games/calvex/calvex_game.h"
#include "slots/games/calvex/calvex_rules.h"
#include "slots/games/masked_reveal/masked_reveal_theme.h"

namespace sarvento {
namespace {

constexpr Palette steelAndNeon{.panel = {rgb(0x3a4858), rgb(0x141a24)},
                               .trim = {rgb(0xe4eef6), rgb(0x66788a)},
                               .well = rgb(0x04121a),
                               .wellBorder = rgb(0x2a9cb8),
                               .caption = rgb(0x8fe4f4),
                               .heading = {rgb(0xfff27a), rgb(0xffb80c)}};

/// A square-wave tune that walks like a robot, in E with a flat seventh.
constexpr Band robotBand{
    .lead = Voice::Chip,
    .harmony = Voice::Marimba,
    .beat = 0.17,
    .melody =
        "E5 - E5 G#5 B5 - G#5 B5 | D6 - A5 F#5 A5:2 - - | C#6 - A5 E5 A5 B5 C#6 A5 | B5:2 G#5 E5 B4:2 - - | "
        "E5 - E5 G#5 B5 - E6:2 | D6 C#6 D6 A5 F#5:2 A5 - | G5 - C6 E6 D6 - A5 F#5 | E5 B5 G#5 B5 E5:2 - B4",
    .chords = "E4+G#4+B4:8 D4+F#4+A4:8 A3+C#4+E4:8 E4+G#4+B4:16 D4+F#4+A4:8 C4+E4+G4:4 D4+F#4+A4:4 E4+G#4+B4:8",
    .drums = "khshkksh"};

// These follow the drawing in cover.svg.
constexpr int bladeCount = 8;
constexpr Point bladeTip{1, 26};
constexpr double shutAperture = 11;
constexpr double openAperture = 43;
constexpr int lampCount = 12;
constexpr double lampRadius = 43.5;
/// At this zoom the hole in the housing is wider than the cell's corners.
constexpr double clearZoom = 2.1;

/// Clockwise from the top, about the middle of the cell.
Point onCircle(double radius, double degrees) {
    return Matrix::rotation(degrees) * Point{0, -radius};
}

std::vector<Point> ringOfLamps() {
    std::vector<Point> lamps(lampCount);
    for (int i = 0; i < lampCount; ++i) lamps[i] = symbolArea.centre() + onCircle(lampRadius, 360.0 * i / lampCount);
    return lamps;
}

/// With their tips on the corners of the aperture, the blades meet edge to edge however wide it is.
void poseBlades(Clip& blades, double openness) {
    constexpr double twist = 50;
    double angle = twist * openness;
    for (const auto& blade : blades.children()) {
        blade->pose = {.offset = onCircle(std::lerp(shutAperture, openAperture, openness), angle), .rotation = angle};
        angle += 360.0 / bladeCount;
    }
}

/// The hub shrinks away, the blades wind back into the housing, and the housing flies out past the cell's edges.
Animator buildShutter(Clip& clip) {
    Graphic& glow = addGlow(clip, symbolArea);
    Clip& shutter = clip.addClip();
    shutter.pivot = symbolArea.centre();
    Clip& blades = shutter.addClip({}, symbolArea.centre() - bladeTip);
    for (int i = 0; i < bladeCount; ++i) blades.addPictureAt("calvex/blade").pivot = bladeTip;
    shutter.addPicture("calvex/housing", symbolArea);
    Graphic& hub = shutter.addPicture("calvex/hub", Rect::around(symbolArea.centre(), 28, 28));
    return [&glow, &shutter, &blades, &hub](int step) {
        hub.pose = {.zoom = 1 - progress(step, 1, 4), .rotation = 40.0 * step};
        poseBlades(blades, easeInOut(progress(step, 0, 9)));
        shutter.pose.zoom = std::lerp(1, clearZoom, std::pow(progress(step, 7, coverOpenStep), 1.5));
        glow.pose.alpha = 1 - progress(step, 3, 10);
    };
}

}  // namespace

void addCalvexAssets(Library& library) {
    SlotTheme theme{
        .id = GameId::Calvex, .config = calvexRules().config(), .folder = "calvex", .palette = steelAndNeon};
    theme.font = Font::Display;
    theme.symbols = ranksThen(Rank::Nine, {{"nut", Motion::Flip},
                                           {"battery", Motion::Bounce},
                                           {"magnet", Motion::Shake},
                                           {"bulb", Motion::Swing},
                                           {"chip", Motion::Pulse},
                                           {"robot", Motion::Bounce, standardWildNote},
                                           {"coil", Motion::Shake, standardScatterNote}});
    theme.rulePages = {maskedRevealNotes(theme, "Iris shutters hide each result and wind open one by one.")};
    theme.confetti = "confetti";
    addCoverClip(library, theme, {ringOfLamps(), buildShutter});
    addSlotClips(library, theme);
    addBandSounds(library, theme.config, robotBand);
}

}  // namespace sarvento
