#pragma once

#include "slots/engine/page/slot_part.h"

namespace sarvento {

constexpr double slotWidth = 100;
constexpr double slotHeight = 100;
constexpr double slotDeltaX = 14;

/// Where a symbol's win animation begins, in the clip that `Reels::symbolAt` gives.
constexpr const char* winLabel = "f1";

/// The top left corner of a cell, within the reel window.
constexpr Point cellPosition(int reel, int row) {
    return {(slotWidth + slotDeltaX) * reel, slotHeight * row};
}

/// The five reels. They only show a result that has already been drawn and booked.
class Reels : public SlotPart {
public:
    explicit Reels(const SlotPart& part) : SlotPart(part) {}

    /// Builds the symbol clips, showing the record's screen.
    void initSlots();
    /// Brings the record's screen into view.
    virtual void spin(Callback onStop);

    /// The symbol clip of a cell, while the reels stand.
    Clip& getSlotMc(int cell) const;
    /// The clip inside it, whose labels hold the symbol's animations.
    Clip& symbolAt(int cell) const { return getSlotMc(cell).clipAt(0); }
    /// Gives a symbol clip a symbol, at rest.
    static void showSymbol(Clip& slot, Symbol symbol) { slot.resetTo(symbol + 1); }

protected:
    /// A reel's countdown falls by one whenever a symbol enters. These are the values at which the result does.
    static constexpr int bottomEnters = -2;
    static constexpr int topEnters = -4;
    static constexpr int landed = -5;

    struct Reel {
        /// From the top: the one that waits above the window, then the three rows.
        std::array<Clip*, rowCount + 1> slotsMc{};
        /// The last three symbols that entered, newest first.
        Column model{};
        int countdown = landed;
        int bounceStep = 0;
        std::string landingSound;
        bool anticipates = false;
    };

    /// The symbol above the window when the page opens.
    virtual Symbol hiddenSymbol(int reel) const;
    /// The next symbol of a turning reel, whose countdown has just fallen.
    virtual Symbol enteringSymbol(int reel) const;
    /// Puts a symbol on a reel's clip. Called for each reel's clips in the order in which they would have entered.
    virtual void dress(int reel, Clip& slot, Symbol symbol);

    /// A filler unlike the two symbols before it and the result symbols right after it.
    Symbol filler(int reel, SymbolSet excluded = {}) const;
    Clip& slotsLayer() const { return page.clip("slots_mc").clip("slots_layer"); }

    std::array<Reel, reelCount> reels;

private:
    void scheduleStops();
    void endScrolling();
    void wrap(int reel);
    void land(Reel& reel);
    void playAddScrollSound() const;

    Callback onStop_;
};

}  // namespace sarvento
