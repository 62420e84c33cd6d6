#pragma once

#include <optional>

#include "slots/engine/cabinet/layout.h"

namespace sarvento {

struct SlotTheme;

/// How a symbol moves while it wins.
enum class Motion { Pulse, Swing, Bounce, Flip, Float, Shake };

struct SymbolArt {
    std::string picture;
    Motion motion = Motion::Pulse;
    /// A symbol with a note heads the pay table, and the note says what is special about it.
    std::string note;
};

enum class Rank { Nine, Ten };

/// The card ranks from `lowest` up, whose pictures are "nine" to "ace", followed by a game's picture symbols.
std::vector<SymbolArt> ranksThen(Rank lowest, std::initializer_list<SymbolArt> pictures);

/// One paragraph of a rules page.
struct RuleNote {
    std::string picture;
    std::string heading;
    std::string text;
};

using ThemedBuilder = std::function<void(Clip&, const SlotTheme&)>;

/// A game's look. Its pictures lie in one folder, and are named here without it. Besides its symbols every game has a
/// "backdrop" (the page with title, frame and empty reels), a "scene" (its world, which shows behind banner, gamble
/// and info pages) and a "tile" for the lobby.
struct SlotTheme {
    GameId id;
    const SlotConfig& config;
    std::string folder;
    Palette palette;
    Font font = Font::Slab;
    std::vector<SymbolArt> symbols;
    /// One for each info page after the pay table, of up to six notes. The last page also draws the lines.
    std::vector<std::vector<RuleNote>> rulePages;
    /// What tumbles down behind the banner's words.
    std::string confetti = "common/coin";
    /// Stands behind a winning symbol. For light reels, on which the glow alone would not show.
    std::optional<Paint> winPlate;

    // Each of these is for a game that needs more than the cabinet gives.

    /// Builds the clip inside a symbol clip, in place of `addSymbolScenes`.
    std::function<void(Clip&, const SlotTheme&, Symbol)> buildSymbol;
    /// Adds to the page, just above the backdrop.
    ThemedBuilder decorateFrame;
    /// Adds to the page, above the reels and the banner.
    ThemedBuilder decorateFront;
    /// In place of the usual frames of the banner.
    ThemedBuilder awardBanner;
    ThemedBuilder endBanner;
    bool hasBanner = true;

    /// The asset's full name. A name that has a folder already stays as it is.
    std::string picture(const std::string& name) const {
        return name.find('/') == std::string::npos ? folder + "/" + name : name;
    }
    std::string pictureOf(Symbol symbol) const { return picture(symbols[symbol].picture); }
};

/// Adds a game's page, symbol clip, gamble panel, info pages and lobby tile.
void addSlotClips(Library& library, SlotTheme theme);

}  // namespace sarvento
