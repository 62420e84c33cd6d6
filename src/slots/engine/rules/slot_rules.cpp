/*
 * Draws screens from a weighted bag of symbols and works out what they pay. A screen is built reel
 * by reel: different symbols are drawn from the part of the bag in play, then shuffled into rows.
 * Evaluation adds the scatter pay to the best run on each line, and the losing screen joins both
 * halves by drawing until nothing pays. The bag is filled once, in the constructor, and only read
 * afterwards.
 */
#include "slots/engine/rules/slot_rules.h"

namespace sarvento {

SlotRules::SlotRules(SlotConfig config) : config_(std::move(config)) {
    // The extra weight goes into the stored weight as well, so later reads of it include the
    // addition. Cutting entries off the end removes scatters only if the scatter is the last
    // symbol.
    config_.distributionArray[config_.bonusSlotIndex] += config_.bonusSlotAdd;
    for (Symbol symbol = 0; symbol < config_.symbolCount(); ++symbol) {
        slotsDistribution_.insert(slotsDistribution_.end(), config_.distributionArray[symbol], symbol);
    }
}

// Drawing

/// The scatter ends the bag. It has its extra weight only in free games, and loses one entry with every retrigger, so
/// that a series cannot go on for ever.
int SlotRules::bagCut(int freeGames) const {
    // On the standard machine the bag has 355 entries, 19 of them scatters; a paid spin leaves out
    // 10 and so keeps 9.
    if (freeGames == 0 || config_.bonusSlotAdd == 0) return config_.bonusSlotAdd;
    // Counts in units of the three-scatter award: 45 games at 15 each make 45 / 15 - 1 = 2
    // retriggers. The cap below keeps at least one scatter in play.
    const int retriggers = freeGames / config_.freeGames.front() - 1;
    return std::min(retriggers, config_.distributionArray[config_.bonusSlotIndex] - 1);
}

int SlotRules::entriesInPlay(int freeGames) const {
    return static_cast<int>(slotsDistribution_.size()) - bagCut(freeGames);
}

Symbol SlotRules::drawFromBag(int entries, SymbolSet excluded, RandomSource source) const {
    // Drawing again keeps the relative weights of the symbols that remain. At least one symbol in
    // play must not be excluded, or the loop never ends.
    for (;;) {
        const Symbol symbol = slotsDistribution_[Common::randRange(0, entries - 1, source)];
        if (!excluded.contains(symbol)) return symbol;
    }
}

Symbol SlotRules::getRandomSlot(SymbolSet excluded, Draw draw) const {
    return drawFromBag(entriesInPlay(draw.freeGames), excluded, draw.source);
}

Column SlotRules::getDifferentSlots(int reel, Draw draw) const {
    const int entries = entriesInPlay(draw.freeGames);
    SymbolSet excluded = config_.barredFromReel[reel];
    Column symbols{};
    for (Symbol& symbol : symbols) {
        symbol = drawFromBag(entries, excluded, draw.source);
        // No symbol comes twice in a column, so five such reels show at most five scatters, as
        // many as a pay table row has entries. The reel needs three symbols that are not barred.
        excluded.add(symbol);
    }
    return symbols;
}

Column SlotRules::shuffled(Column symbols, RandomSource source) {
    Column column{};
    for (int row = 0; row < rowCount; ++row) {
        const int last = rowCount - 1 - row;
        const int pick = Common::randRange(0, last, source);
        column[row] = symbols[pick];
        // The last unused symbol fills the gap, so the next pick is among those left. Without the
        // shuffle, heavy symbols would favour the top row, as they tend to be drawn first.
        symbols[pick] = symbols[last];
    }
    return column;
}

Column SlotRules::getRandomColumn(int reel, Draw draw) const {
    return shuffled(getDifferentSlots(reel, draw), draw.source);
}

Screen SlotRules::getRandomSlots(Draw draw) const {
    Screen screen{};
    for (int reel = 0; reel < reelCount; ++reel) {
        std::ranges::copy(getRandomColumn(reel, draw), screen.begin() + cellAt(reel, TopRow));
    }
    return screen;
}

Screen SlotRules::getRandomNullSlots() const {
    for (;;) {
        // Uses the default draw, so even in free games a losing screen comes from the bag of a
        // paid spin. Paying scatters are rejected too.
        const Screen screen = getRandomSlots();
        if (getWin(screen, config_.lineCount()) == 0) return screen;
    }
}

Symbol SlotRules::getFiller(int reel, SymbolSet excluded, int freeGames) const {
    return getRandomSlot(excluded | config_.barredFromReel[reel], {.freeGames = freeGames});
}

// Evaluating

LineWin SlotRules::getLineWin(const Line& line) const {
    const Symbol wild = config_.wildSlotIndex;
    LineWin best;
    // A run counts as wilds until another symbol gives it its identity. Wilds alone may still win:
    // on the standard machine, three wilds and two of symbol 0 pay 250 at length 3 but only 100 *
    // 2 = 200 at length 5, so the three wilds stand.
    Symbol symbol = wild;
    bool hasWild = false;
    for (int length = 1; length <= reelCount; ++length) {
        const Symbol next = line[length - 1];
        if (next == wild) {
            hasWild = true;
        } else if (next == config_.bonusSlotIndex || (symbol != wild && next != symbol)) {
            // The wild does not stand in for the scatter, so a scatter ends the run even after
            // wilds.
            break;
        } else {
            symbol = next;
        }
        const int pay =
            config_.pay(config_.rowFor(symbol), length) * (hasWild && symbol != wild ? config_.wildMulti : 1);
        if (pay >= best.pay) best = {pay, symbol, length};
    }
    return best;
}

CellSet SlotRules::scatterCells(const Screen& screen) const {
    return cellsShowing(screen, config_.bonusSlotIndex);
}

int SlotRules::getWin(const Screen& screen, int lines) const {
    // Scatters pay in total bets, hence the factor: a pay of 5 on nine lines is 45 bets per line.
    int win = config_.pay(config_.bonusSlotIndex, countOf(scatterCells(screen))) * lines;
    for (int line = 0; line < lines; ++line) win += getLineWin(lineOf(screen, config_.payLines[line])).pay;
    return win;
}

}  // namespace sarvento
