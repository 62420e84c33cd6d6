// A harbour at night.

#include "slots/engine/cabinet/banner.h"
#include "slots/engine/cabinet/game_sounds.h"
#include "slots/engine/cabinet/rule_notes.h"
#include "slots/engine/cabinet/symbol_clip.h"
#include "slots/games/lunerra/lamp_frame.h"
#include "slots/games/lunerra/lighthouse_clip.h"
#include "slots/games/lunerra/lunerra_game.h"

namespace sarvento {
namespace {

// No heading colours are given, so the end banner's headings use the palette's default.
constexpr Palette deepWater{.panel = {rgb(0x0e4a60), rgb(0x051a30)},
                            .trim = {rgb(0xf4dca8), rgb(0x8a5c2c)},
                            .well = rgb(0x020d18),
                            .wellBorder = rgb(0x2f8496),
                            .caption = rgb(0x9fdce4)};

/// A sea shanty in six-eight, for a squeezebox, in G.
constexpr Band shanty{.lead = Voice::Reed,
                      .harmony = Voice::Pluck,
                      .beat = 0.135,
                      .melody =
                          "G4:2 B4 D5:2 B4 | G5:3 D5:3 | E5:2 G5 E5 D5 C5 | D5:3 B4:3 | "
                          "C5:2 E5 A5:2 G5 | F#5:2 E5 D5:2 C5 | B4 D5 G5 E5:2 C5 | A4:2 D5 F#5:2 A5",
                      .chords = "G3+B3+D4:12 C4+E4+G4:6 G3+B3+D4:6 A3+C4+E4:6 D4+F#4+A4:6 E4+G4+B4:6 D4+F#4+A4:6",
                      .drums = "k.hs.h"};

/// A ship's bell, struck in pairs, over the foghorn.
Score shipsBell() {
    Score score(800ms);
    // The second stroke follows 0.14 s after the first, while the horn's single note lasts 0.45 s
    // under both.
    score.play(Voice::Bell, 0, 0.14, "D6+G6 D6+G6");
    score.play(Voice::Brass, 0, 0.45, "G2+D3", 0.45);
    return score;
}

/// A wave that gathers while the reel turns, and the foghorn climbing with it.
Score risingSwell(const SlotConfig& config) {
    Score score = shanty.suspense(anticipationLength(config));
    // Three notes of 0.3 of the length each, so the horn stops at 90 percent of the suspense,
    // however long the configuration makes it.
    score.play(Voice::Brass, 0, score.seconds() * 0.3, "G2+D3 A2+E3 B2+F#3", 0.5);
    return score;
}

/// The first bars of the shanty, and a chord to close them.
Score stave(Millis length, int beats) {
    // `length` must be longer than the beats played, so that the chord can ring. Six beats of
    // 0.135 s take 0.81 s of the 1.6 s in the shortest stave, and 24 beats take 3.24 s of 4.4 s.
    Score score(length);
    shanty.perform(score, 0, beats * shanty.beat);
    shanty.lastChord(score, beats * shanty.beat);
    return score;
}

void addSounds(Library& library, const SlotConfig& config) {
    // All landing sounds share one name in the rules, so registering the first covers every reel.
    addSound(library, config.landingSounds.front(), SoundRole::Jingle, shipsBell());
    addSound(library, config.addScrollSound, SoundRole::Effect, risingSwell(config));
    // 6, 12 and 24 beats are one, two and four bars of the shanty, so each stave is cut at a bar
    // line.
    addSound(library, "LJType1", SoundRole::Jingle, stave(1600ms, 6));
    addSound(library, "LJType2", SoundRole::Jingle, stave(2600ms, 12));
    addSound(library, "LJType3", SoundRole::Jingle, stave(4400ms, 24));
    addBandSounds(library, config, shanty);
}

void buildSymbol(Clip& clip, const SlotTheme& theme, Symbol symbol) {
    // The wild has three pieces, each with still and winning scenes, which the common scenes don't
    // provide. `StackedWildReels` and `LunerraWins` pick among them by label.
    symbol == theme.config.wildSlotIndex ? addLighthouseScenes(clip) : addSymbolScenes(clip, theme, symbol);
}

// The two named lines are filled in by `LunerraScreens::showEnd`, with the credits paid and the
// number of free games. Their names must match there, while the unnamed lines are fixed text.
void addEndBanner(Clip& frame, const SlotTheme& theme) {
    addBannerStage(frame, theme);
    addBannerDancers(frame, theme, theme.config.wildSlotIndex);
    addBannerLine(frame, {}, 24, headingStyle(theme.font, 25, white), "Safe in harbour with");
    addBannerLine(frame, "line_2_txt", 92, headingStyle(theme.font, 74, theme.palette.heading));
    addBannerLine(frame, {}, 146, headingStyle(theme.font, 30, theme.palette.heading), "CREDITS");

    // Centred 34 above the banner's bottom edge and 36 high, so 16 remain free below it.
    const Rect games = Rect::around({bannerArea.centre().x, bannerArea.bottom() - 34}, 290, 36);
    frame.addBox(games, {.fill = theme.palette.well.withAlpha(0.85), .radius = 18});
    frame.addText("FREE GAMES PLAYED", games.inset(18, 3), amountStyle(27, white, Align::Left));
    // The field is 70 wide and starts 88 from the right, which leaves the same margin of 18 that
    // the text has on the left.
    frame.addField("line_3_txt", {games.right() - 88, games.y + 2, 70, 32}, amountStyle(31));
}

RuleNote lighthouseNote(const SlotTheme& theme) {
    RuleNote note = wildNote(theme);
    // The common wild text is kept and only gets a sentence in front, so it still follows any
    // change to `wildNote`.
    note.text = "Three cells high, and every part is wild. " + note.text;
    return note;
}

}  // namespace

void addLunerraAssets(Library& library) {
    SlotTheme theme{
        .id = GameId::Lunerra, .config = lunerraRules().config(), .folder = "lunerra", .palette = deepWater};
    // Nine to Ace take 0 to 5, which puts the lighthouse at 11 and the compass at 12, the wild and
    // scatter indexes in the rules. The 20 free games in the compass note are fixed text and must
    // follow `freeGames` by hand.
    theme.symbols =
        ranksThen(Rank::Nine, {{"knot", Motion::Shake},
                               {"lifebuoy", Motion::Bounce},
                               {"anchor", Motion::Swing},
                               {"wheel", Motion::Swing},
                               {"boat", Motion::Float},
                               {"lighthouse", Motion::Pulse, "Three cells high. Stands in for all but the scatter."},
                               {"compass", Motion::Shake, "Pays anywhere. Three or more win 20 free games."}});
    // The notes read the theme, so they are made once the symbols are in place.
    theme.rulePages = {{linesNote(theme), lighthouseNote(theme), scatterNote(theme), freeGamesNote(theme), gambleNote(),
                        autoPlayNote()}};
    theme.confetti = "starfish";
    theme.buildSymbol = buildSymbol;
    // This hook creates `background_mc` and its `win_txt`, which the free-games screens look up by
    // name.
    theme.decorateFrame = addLampFrame;
    theme.endBanner = addEndBanner;
    // Comes after the last change to the theme, because the clips are built from its symbols,
    // pages and hooks.
    addSlotClips(library, theme);
    addSounds(library, theme.config);
}

}  // namespace sarvento
