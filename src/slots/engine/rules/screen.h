/*
 * Lays a screen of five reels and three rows out as one flat array, and converts between cell
 * numbers, columns and pay lines. Cells run down each reel before moving to the next, and the cell
 * sets use the same numbers as bit positions, so positions found on a screen can be merged or
 * counted directly. Symbol sets are bit masks too, but by symbol rather than by cell.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>

namespace sarvento {

constexpr int reelCount = 5;
constexpr int rowCount = 3;
constexpr int cellCount = reelCount * rowCount;

enum Row { TopRow, MiddleRow, BottomRow };

/// An index into a game's tables.
using Symbol = int;
constexpr Symbol noSymbol = -1;

/// One reel's symbols, top first.
using Column = std::array<Symbol, rowCount>;
/// The symbols that a pay line crosses, from the left.
using Line = std::array<Symbol, reelCount>;
/// The row that a pay line crosses on each reel.
using PayLine = std::array<int, reelCount>;
/// Reel by reel, top first.
using Screen = std::array<Symbol, cellCount>;
using CellSet = std::bitset<cellCount>;

// Reel 2, middle row is 2 * 3 + 1 = 7; the two functions below undo it, 7 / 3 = 2 and 7 % 3 = 1.
// All three rely on reels and rows counting from 0.
constexpr int cellAt(int reel, int row) {
    return reel * rowCount + row;
}

constexpr int reelOf(int cell) {
    return cell / rowCount;
}

constexpr int rowOf(int cell) {
    return cell % rowCount;
}

constexpr Column columnOf(const Screen& screen, int reel) {
    return {screen[cellAt(reel, TopRow)], screen[cellAt(reel, MiddleRow)], screen[cellAt(reel, BottomRow)]};
}

constexpr bool shows(const Column& column, Symbol symbol) {
    return std::ranges::find(column, symbol) != column.end();
}

constexpr Line lineOf(const Screen& screen, const PayLine& payLine) {
    Line line{};
    for (int reel = 0; reel < reelCount; ++reel) line[reel] = screen[cellAt(reel, payLine[reel])];
    return line;
}

inline CellSet cellsShowing(const Screen& screen, Symbol symbol) {
    // Fifteen cells fit in the mask, with cell 0 as the lowest bit, which is the order that the
    // bitset takes over on return.
    unsigned cells = 0;
    for (int cell = 0; cell < cellCount; ++cell) cells |= static_cast<unsigned>(screen[cell] == symbol) << cell;
    return cells;
}

inline int countOf(CellSet cells) {
    return static_cast<int>(cells.count());
}

class SymbolSet {
public:
    constexpr SymbolSet() = default;
    constexpr SymbolSet(std::initializer_list<Symbol> symbols) {
        for (const Symbol symbol : symbols) add(symbol);
    }

    // The symbol is a shift distance into 32 bits, so it must lie from 0 to 31; `noSymbol` must
    // not be passed here or to `contains`.
    constexpr void add(Symbol symbol) { bits_ |= 1U << symbol; }
    constexpr bool contains(Symbol symbol) const { return (bits_ >> symbol & 1U) != 0; }
    constexpr SymbolSet operator|(SymbolSet other) const { return of(bits_ | other.bits_); }
    constexpr SymbolSet operator&(SymbolSet other) const { return of(bits_ & other.bits_); }

private:
    static constexpr SymbolSet of(std::uint32_t bits) {
        SymbolSet set;
        set.bits_ = bits;
        return set;
    }

    std::uint32_t bits_ = 0;
};

}  // namespace sarvento
