#include "slots/games/zulbar/zulbar_rules.h"

namespace sarvento {
namespace {

constexpr Symbol scatterSlotIndex = 7;
/// The other symbols may stand in a column more than once.
constexpr SymbolSet neverRepeated{6, scatterSlotIndex};
/// The extra weight that each symbol gets in a column whose top symbol it is.
constexpr std::array<int, 8> topSlotsDistributionArray{70, 70, 70, 70, 50, 50, 50, 50};

SlotConfig zulbarConfig() {
    SlotConfig config = plainConfig("Zulbar", "");
    config.payTable = {{0, 5, 20, 50, 200},  {0, 0, 20, 50, 200},  {0, 0, 20, 50, 200},     {0, 0, 20, 50, 200},
                       {0, 0, 50, 200, 500}, {0, 0, 50, 200, 500}, {0, 0, 100, 1000, 5000}, {0, 0, 2, 10, 50}};
    config.payLines.resize(5);
    config.choosesLines = false;
    config.bonusSlotIndex = scatterSlotIndex;
    config.distributionArray = {8, 8, 8, 8, 6, 6, 6, 4};
    config.losingDivisor = 113;
    config.bonusStartSound = config.bonusEndSound = "";
    config.landingSounds = {};
    config.combsTimeoutIndexes = soundsByLength(config.payTable);
    return config;
}

class ZulbarRules final : public SlotRules {
public:
    using SlotRules::SlotRules;

    /// Only a spin's candidates, which come from the pool, are stacked. Losing screens are plain.
    Column getRandomColumn(int /*reel*/, Draw draw) const override {
        const Symbol topSlotIndex = draw.source == RandomSource::Pool ? getRandomSlot({}, draw) : noSymbol;
        Column symbols{};
        SymbolSet drawn;
        for (Symbol& symbol : symbols) {
            symbol = getStackedSlot(drawn & neverRepeated, topSlotIndex);
            drawn.add(symbol);
        }
        return shuffled(symbols, draw.source);
    }

    Symbol getFiller(int /*reel*/, SymbolSet excluded, int /*freeGames*/) const override {
        return getRandomSlot(excluded & neverRepeated);
    }

private:
    Symbol getStackedSlot(SymbolSet excluded, Symbol topSlotIndex) const {
        const auto entries = static_cast<int>(slotsDistribution().size());
        const int extra = topSlotIndex == noSymbol ? 0 : topSlotsDistributionArray[topSlotIndex];
        for (;;) {
            const int position = Common::randRange(0, entries + extra - 1);
            const Symbol symbol = position < entries ? slotsDistribution()[position] : topSlotIndex;
            if (!excluded.contains(symbol)) return symbol;
        }
    }
};

}  // namespace

const SlotRules& zulbarRules() {
    static const ZulbarRules rules(zulbarConfig());
    return rules;
}

}  // namespace sarvento
