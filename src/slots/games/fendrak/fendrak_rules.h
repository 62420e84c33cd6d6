#pragma once

#include "slots/engine/rules/slot_round.h"

namespace sarvento {

/// The book is wild and scatter. Each series of free games has a special symbol, which pays on every played line from
/// wherever it stands.
const SlotRules& fendrakRules();

/// One line for each count that pays, from five down, such as "5 - 4000".
std::string getBonusSymbolPaymentsText(Symbol symbol, int bet);

struct FendrakProperties : SlotProperties {
    explicit FendrakProperties(Callback saveHandler) : SlotProperties(fendrakRules(), std::move(saveHandler)) {}

    /// The special symbol of the running series.
    Symbol bonusSymbol = noSymbol;
};

class FendrakRound : public SlotRound {
public:
    FendrakRound(FendrakProperties& record, Terminal& terminal)
        : SlotRound(record, terminal), bonusSymbol_(record.bonusSymbol) {}

    /// The special symbol's pay, over all played lines, comes between the lines and the scatter.
    std::vector<WinAction> winActions() const override;
    void endFreeGames() override;

protected:
    void drawLosingScreen() override;
    Credits totalWithScreen() const override;
    void award(int games) override;

private:
    Credits specialWin() const;

    Symbol& bonusSymbol_;
};

}  // namespace sarvento
