/*
 * Sets up the pays and timings of a game whose wild is a block three cells high, and deals its
 * columns. `getRandomColumn` keeps the wilds of a column next to each other, and `wildPieceAt`
 * relies on that to tell from a column alone which third of the block a cell shows. The rules
 * object is built once, on first use.
 */
#include "slots/games/lunerra/lunerra_rules.h"

namespace sarvento {
namespace {

SlotConfig lunerraConfig() {
    SlotConfig config = plainConfig("Lunerra", "LJ");
    // One row for each of 13 symbols, in the same order as `distributionArray` and the theme's
    // pictures. Row 11 is the wild and row 12 the scatter.
    config.payTable = {{0, 2, 5, 25, 100},    {0, 0, 5, 25, 100},    {0, 0, 5, 25, 100},     {0, 0, 5, 25, 100},
                       {0, 0, 10, 50, 200},   {0, 0, 10, 50, 200},   {0, 0, 15, 100, 500},   {0, 0, 15, 100, 500},
                       {0, 0, 25, 200, 1000}, {0, 0, 25, 200, 1000}, {0, 5, 100, 500, 5000}, {0, 5, 100, 500, 5000},
                       {0, 2, 5, 20, 500}};
    config.wildSlotIndex = 11;
    config.bonusSlotIndex = 12;
    config.distributionArray = {20, 20, 20, 20, 14, 14, 10, 10, 8, 8, 4, 4, 4};
    config.bonusSlotAdd = 2;
    config.losingDivisor = 120;
    config.freeGames = {20, 20, 20};
    config.bonusMulti = 4;
    config.waitShowBonusTimeout = 7500ms;
    config.waitHideBonusTimeout = 2000ms;
    config.stopScrollingArray = {6, 9, 12, 15, 18};
    config.stopScrollingAdd = 10;
    config.addScrollSound = "LJAddReeling";
    config.landingSounds.fill("LJBonusSlot");
    config.combsTimeoutIndexes = soundsByLength(config.payTable);
    return config;
}

class LunerraRules final : public SlotRules {
public:
    using SlotRules::SlotRules;

    /// A window of three places on a ring of three symbols, in which the wild fills three places.
    Column getRandomColumn(int reel, Draw draw) const override {
        Column symbols = getDifferentSlots(reel, draw);
        // Two directions and three starting places give all six orders of three plain symbols.
        if (Common::randRange(0, 1, draw.source) == 1) std::ranges::reverse(symbols);

        // Room for one wild of three places and two single symbols, 3 + 1 + 1 = 5.
        std::array<Symbol, 2 * rowCount - 1> ring{};
        int places = 0;
        for (const Symbol symbol : symbols) {
            for (int i = symbol == config().wildSlotIndex ? rowCount : 1; i > 0; --i) ring[places++] = symbol;
        }
        const int start = Common::randRange(0, places - 1, draw.source);
        // The window wraps round: with five places and start 4 it shows places 4, 0 and 1.
        return {ring[start], ring[(start + 1) % places], ring[(start + 2) % places]};
    }
};

}  // namespace

const SlotRules& lunerraRules() {
    static const LunerraRules rules(lunerraConfig());
    return rules;
}

WildPiece wildPieceAt(const Column& column, int row) {
    const Symbol wild = lunerraRules().config().wildSlotIndex;
    if (column[row] != wild) return WildPiece::None;
    // A block that is cut off by the window hangs in from above, or reaches up from below.
    const auto visible = static_cast<int>(std::ranges::count(column, wild));
    // The block's lowest piece may lie below the window. A lone wild in the bottom row gives 2 + 3
    // - 1 = 4, and 4 - 2 = 2 is the top piece. A lone wild in the top row gives 0, the bottom
    // piece.
    const int bottomPieceRow = column[TopRow] == wild ? visible - 1 : BottomRow + rowCount - visible;
    return WildPiece{bottomPieceRow - row};
}

}  // namespace sarvento
