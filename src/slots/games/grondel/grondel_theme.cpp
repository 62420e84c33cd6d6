// A clockwork garden in the sun.

#include "slots/engine/cabinet/rule_notes.h"
#include "slots/engine/cabinet/symbol_clip.h"
#include "slots/games/grondel/beetle_symbol.h"
#include "slots/games/grondel/garden_party.h"
#include "slots/games/grondel/grondel_game.h"
#include "slots/games/grondel/grondel_rules.h"
#include "slots/games/grondel/grondel_sounds.h"

namespace sarvento {
namespace {

constexpr Palette mossAndCopper{.panel = {rgb(0x2f5a20), rgb(0x0e260c)},
                                .trim = {rgb(0xffd2a8), rgb(0x9a461a)},
                                .well = rgb(0x061204),
                                .wellBorder = rgb(0x6f9440),
                                .caption = rgb(0xc8e49a),
                                .heading = {rgb(0xfff4c0), rgb(0xffa030)}};

// The texts are fixed, so the 10 free games and the doubling must be changed here by hand when the
// rules change. The note on the key symbol below repeats the 10.
std::vector<RuleNote> grondelNotes(const SlotTheme& theme) {
    return {linesNote(theme),
            {"sunflower", "WILD",
             "Stands in for every symbol but the scatter and the beetle. A run of wilds alone has pays of its own."},
            {"key", "SCATTER AND FREE GAMES",
             "Three or more, reel after reel from the leftmost, pay times the total bet and win 10 free games, "
             "which cannot be won again while they run."},
            {"beetle", "THE BEETLE",
             "Lives on the middle reel. In free games it doubles your whole total so far, every time it comes. On a "
             "paid spin it only winks."},
            gambleNote(),
            autoPlayNote()};
}

void buildSymbol(Clip& clip, const SlotTheme& theme, Symbol symbol) {
    // Symbol 10 gets scenes of its own, and the other symbols take the common ones.
    symbol == GrondelRound::beetleSlotIndex ? addBeetleScenes(clip, theme) : addSymbolScenes(clip, theme, symbol);
}

}  // namespace

void addGrondelAssets(Library& library) {
    // The two decorate hooks and `buildSymbol` are plain functions that are handed over here,
    // before `addSlotClips` receives the theme.
    SlotTheme theme{.id = GameId::Grondel,
                    .config = grondelRules().config(),
                    .folder = "grondel",
                    .palette = mossAndCopper,
                    .font = Font::Serif,
                    .confetti = "blossom",
                    .buildSymbol = buildSymbol,
                    .decorateFrame = addGardenTop,
                    .decorateFront = addGardenParty,
                    .hasBanner = false};
    // The order gives each symbol its index. Ten to Ace take 0 to 4, so the acorn is 5, the
    // sunflower 8, the key 9 and the beetle 10, which must equal `GrondelRound::beetleSlotIndex`.
    // A picture added before the beetle would shift it, and `buildSymbol` would then give the
    // beetle's scenes to another symbol.
    theme.symbols =
        ranksThen(Rank::Ten, {{"acorn", Motion::Shake},
                              {"mushroom", Motion::Bounce},
                              {"can", Motion::Swing},
                              {"sunflower", Motion::Pulse, "Replaces all but key and beetle."},
                              {"key", Motion::Swing, "Counts from the leftmost reel. Three or more win 10 free games."},
                              {"beetle", Motion::Pulse}});
    // The notes are built from the theme, so they come after its symbols are filled in.
    theme.rulePages = {grondelNotes(theme)};
    addSlotClips(library, theme);
    addGrondelSounds(library, theme.config);
}

}  // namespace sarvento
