// An alchemist's study by candlelight.

#include "slots/engine/cabinet/rule_notes.h"
#include "slots/games/fendrak/fendrak_clips.h"
#include "slots/games/fendrak/fendrak_game.h"
#include "slots/games/fendrak/fendrak_rules.h"
#include "slots/games/fendrak/fendrak_sounds.h"

namespace sarvento {
namespace {

constexpr Palette oakAndPotion{.panel = {rgb(0x54301a), rgb(0x201006)},
                               .well = rgb(0x07100a),
                               .wellBorder = rgb(0x5a8a44),
                               .caption = rgb(0xe0cc98)};

// The wording repeats what the rules compute, such as books paying as symbol 8, the owl. A change
// to the rules needs one here too.
std::vector<RuleNote> fendrakNotes(const SlotTheme& theme) {
    return {linesNote(theme),
            {"book", "WILD AND SCATTER",
             "The book stands in for every symbol on a line; books alone pay as owls. Three or more also pay anywhere, "
             "times the total bet."},
            freeGamesNote(theme),
            {"special", "SPECIAL SYMBOL",
             "Chosen for the free games. On enough reels to pay, side by side or not, it fills them and pays on every "
             "played line. Books do not count for it."},
            gambleNote(),
            autoPlayNote()};
}

}  // namespace

void addFendrakAssets(Library& library) {
    SlotTheme theme{
        .id = GameId::Fendrak, .config = fendrakRules().config(), .folder = "fendrak", .palette = oakAndPotion};
    theme.font = Font::Serif;
    // The order gives the symbols their numbers, and has to fit the rows of the pay table: the
    // ranks from ten to ace are 0 to 4, the candle is 5, the owl 8 and the book 9. The 10 free
    // games in the book's text are plain words and do not follow the config.
    theme.symbols = ranksThen(
        Rank::Ten, {{"candle", Motion::Pulse},
                    {"hourglass", Motion::Swing},
                    {"flask", Motion::Shake},
                    {"owl", Motion::Bounce},
                    {"book", Motion::Float,
                     "Wild and scatter. Pays anywhere. Three or more win 10 free games with a special symbol."}});
    theme.rulePages = {fendrakNotes(theme)};
    theme.confetti = "emerald";
    theme.winPlate = Paint{rgb(0x4a2410), rgb(0x1c0c04)};
    theme.buildSymbol = buildFendrakSymbol;
    theme.decorateFrame = addPotionFrame;
    // The page finds the book and the frame by the names of their clips, so these builders and
    // BookReveal belong together.
    theme.decorateFront = addBook;
    theme.awardBanner = addLecternBanner;
    // Comes after the settings above, since the clips are built from the theme as it stands here.
    addSlotClips(library, theme);
    addFendrakSounds(library, theme.config);
}

}  // namespace sarvento
