/*
 * Turns a theme into the library clips of one game, each under a name made from the config's
 * title, its info page names or the game's id. The theme is moved into shared ownership first, and
 * each builder holds a share. The config is only referred to by the theme, so it has to live as
 * long by itself.
 */
#include "slots/engine/cabinet/slot_theme.h"

#include "slots/engine/cabinet/gamble_clip.h"
#include "slots/engine/cabinet/info_clips.h"
#include "slots/engine/cabinet/page_clip.h"
#include "slots/engine/cabinet/symbol_clip.h"

namespace sarvento {

std::vector<SymbolArt> ranksThen(Rank lowest, std::initializer_list<SymbolArt> pictures) {
    std::vector<SymbolArt> symbols{{"nine"}, {"ten"}, {"jack"}, {"queen"}, {"king"}, {"ace"}};
    // The rank's value is the number of cards to drop: `Ten` is 1, so "nine" goes and "ten"
    // becomes symbol 0.
    symbols.erase(symbols.begin(), symbols.begin() + static_cast<int>(lowest));
    symbols.insert(symbols.end(), pictures);
    return symbols;
}

void addSlotClips(Library& library, SlotTheme theme) {
    // The library's builders share the theme, so it outlives every clip that refers to it.
    const auto shared = std::make_shared<const SlotTheme>(std::move(theme));
    const auto add = [&](const std::string& name, ThemedBuilder build) {
        library.addClip(name, [shared, build = std::move(build)](Clip& clip) { build(clip, *shared); });
    };
    const SlotConfig& config = shared->config;
    add(config.title + "Game", buildSlotPage);
    add(config.title + "Slot", buildSymbolClip);
    add(config.title + "Gamble", buildGamblePanel);
    add(config.infoPagesClass.front(), buildPayTable);
    for (std::size_t page = 0; page < shared->rulePages.size(); ++page) {
        // Name 0 is the pay table's, so two rule pages need three names. With too few, `at`
        // throws.
        add(config.infoPagesClass.at(page + 1),
            [page](Clip& clip, const SlotTheme& look) { buildRulesPage(clip, look, page); });
    }
    add("GameTile" + std::to_string(static_cast<int>(shared->id)), [](Clip& clip, const SlotTheme& look) {
        clip.addPictureAt(look.picture("tile"), {5, 5});
    });
}

}  // namespace sarvento
