#pragma once

#include <string>
#include <vector>

#include "slots/engine/rules/screen.h"
#include "terminal/common.h"

namespace sarvento {

/// One value for each length of run, or count of scatters, from 1 to 5.
using ByLength = std::array<int, reelCount>;

constexpr int scattersToAward = 3;

/// The lines of the cabinet. A game with fewer plays the first of them.
inline constexpr std::array<PayLine, 9> allPayLines{{{1, 1, 1, 1, 1},
                                                     {0, 0, 0, 0, 0},
                                                     {2, 2, 2, 2, 2},
                                                     {0, 1, 2, 1, 0},
                                                     {2, 1, 0, 1, 2},
                                                     {1, 0, 0, 0, 1},
                                                     {1, 2, 2, 2, 1},
                                                     {0, 0, 1, 2, 2},
                                                     {2, 2, 1, 0, 0}}};

enum class SoundCut { Nothing, OneShots, All };

/// What happens to the sounds around a spin.
struct SpinSounds {
    SoundCut atStart = SoundCut::All;
    std::string loop = "Reeling";  // Starts with the spin; empty for none.
    SoundCut atStop = SoundCut::All;
};

/// A game's rule sheet. A sound's name stands for the asset "Sound" followed by it; an empty name for no sound.
struct SlotConfig {
    /// Begins the names of the game's clips, timers and blocking flags.
    std::string title;

    // Pays

    /// By symbol: in bets per line, and for the scatter in total bets.
    std::vector<ByLength> payTable;
    std::vector<PayLine> payLines;
    bool choosesLines = true;
    Symbol wildSlotIndex = noSymbol;
    Symbol bonusSlotIndex = noSymbol;  // The scatter.
    /// Multiplies a run in which the wild stands in for another symbol.
    int wildMulti = 1;
    /// The symbol whose pays and sounds a run of wilds alone takes, where those are not the wild's own.
    Symbol wildPaysAs = noSymbol;

    // The draw

    /// Each symbol's weight in the bag.
    std::vector<int> distributionArray;
    /// Extra weight of the scatter, which counts only in free games.
    int bonusSlotAdd = 0;
    std::array<SymbolSet, reelCount> barredFromReel;
    /// A paid spin loses outright with the chance 1 - `Terminal::percentage` / this.
    double losingDivisor = 0;
    /// Whether a free spin, too, draws the value that decides an outright loss, and ignores it.
    bool drawsLossOnFreeSpins = false;
    RandomSource resultSource = RandomSource::Pool;

    // Free games

    /// Awarded by three, four and five scatters.
    std::array<int, 3> freeGames{};
    bool retriggers = true;
    int bonusMulti = 1;
    bool hasRunningTotalClip = false;
    std::string bonusStartSound;
    std::string bonusMusic;
    std::string bonusEndSound;
    Millis waitShowBonusTimeout{0};
    Millis waitHideBonusTimeout{0};
    /// For a retrigger, where it does not sound and last as the first award.
    std::string bonusAddSound;
    Millis waitShowAddBonusTimeout{0};

    // Reels

    /// Symbols that pass on each reel before its result comes.
    std::array<int, reelCount> stopScrollingArray{};
    /// Anticipation: each reel after the second scatter turns this much longer than the one before it.
    int stopScrollingAdd = 0;
    std::string addScrollSound;
    /// For the first to the fifth scatter of a screen.
    std::array<std::string, reelCount> landingSounds;
    SpinSounds freeSpinSounds;

    // Wins

    std::vector<std::string> combsSounds;
    /// How long each of `combsSounds` lasts, and a win that it announces stays on show.
    std::vector<Millis> combsTimeouts;
    /// By symbol, the index into those two; -1 where nothing pays.
    std::vector<ByLength> combsTimeoutIndexes;
    /// The first of the three rings that precede wins from 100, 1000 and 10000 credits.
    int firstRingIndex = 0;

    // Info pages

    /// The first is the pay table.
    std::vector<std::string> infoPagesClass;
    bool showsDoubledPays = false;

    int lineCount() const { return static_cast<int>(payLines.size()); }
    int symbolCount() const { return static_cast<int>(payTable.size()); }
    bool hasFreeGames() const { return freeGames.front() > 0; }
    /// Whether the pay table also shows what `symbol` pays with a wild in the run.
    bool showsDoubled(Symbol symbol) const {
        return showsDoubledPays && symbol != wildSlotIndex && symbol != bonusSlotIndex;
    }
    /// The row of `payTable` and `combsTimeoutIndexes` for a run of `symbol`.
    Symbol rowFor(Symbol symbol) const {
        return symbol == wildSlotIndex && wildPaysAs != noSymbol ? wildPaysAs : symbol;
    }
    int pay(Symbol row, int length) const { return length > 0 ? payTable[row][length - 1] : 0; }
    /// Appends to `combsSounds` and `combsTimeouts`.
    void addWinSound(const std::string& name, Millis length);
};

/// The standard machine: thirteen symbols, nine lines, a wild that doubles, and fifteen free games at three times the
/// win. `shortForm` begins the names of the game's own sounds.
SlotConfig standardConfig(const std::string& title, const std::string& shortForm);

/// Only the nine lines, the stops and the usual sounds: for a game that brings its own symbols, pays and free games.
SlotConfig plainConfig(const std::string& title, const std::string& shortForm);

/// The usual `combsTimeoutIndexes` for a pay table: one sound for each length of run that pays.
std::vector<ByLength> soundsByLength(const std::vector<ByLength>& payTable);

}  // namespace sarvento
