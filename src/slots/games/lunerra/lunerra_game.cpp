#include "slots/games/lunerra/lunerra_game.h"

#include "slots/games/lunerra/lamp_frame.h"
#include "slots/games/lunerra/lighthouse_clip.h"

namespace sarvento {
namespace {

constexpr WildPiece above(WildPiece piece, int places = 1) {
    return WildPiece{static_cast<int>(piece) + places};
}

/// Keeps every block of wilds three clips high, also while the reels turn.
class StackedWildReels final : public Reels {
public:
    explicit StackedWildReels(const SlotPart& part) : Reels(part) {
        // Each reel is built upwards from its bottom row, which may already be in the middle of a block.
        for (int reel = 0; reel < reelCount; ++reel) {
            const WildPiece lowest = wildPieceAt(result(reel), BottomRow);
            position_[reel] = lowest == WildPiece::None ? lowest : above(lowest, -1);
        }
    }

protected:
    Symbol hiddenSymbol(int reel) const override {
        const Column column = result(reel);
        if (column[TopRow] == wild() && column[BottomRow] != wild()) return wild();
        return round.rules().getFiller(reel, {column[TopRow], column[MiddleRow], wild()}, 0);
    }

    Symbol enteringSymbol(int reel) const override {
        if (position_[reel] == WildPiece::Bottom || position_[reel] == WildPiece::Middle) return wild();
        const int countdown = reels[reel].countdown;
        if (countdown <= bottomEnters && countdown >= topEnters) return Reels::enteringSymbol(reel);
        if (countdown == earlyBlockStart(reel)) return wild();
        if (countdown == landed) return filler(reel, {wild(), result(reel)[BottomRow]});
        return filler(reel, countdown >= lastPassingBlockStart(reel) ? SymbolSet{} : SymbolSet{wild()});
    }

    void dress(int reel, Clip& slot, Symbol symbol) override {
        Reels::dress(reel, slot, symbol);
        position_[reel] = symbol == wild() ? above(position_[reel]) : WildPiece::None;
        if (symbol == wild()) slot.clipAt(0).gotoAndStop(labelsOf(position_[reel]).still);
    }

private:
    Symbol wild() const { return config.wildSlotIndex; }
    Column result(int reel) const { return columnOf(game.slots, reel); }

    /// The countdown at which a block begins whose lower pieces end up below the window.
    std::optional<int> earlyBlockStart(int reel) const {
        const WildPiece lowest = wildPieceAt(result(reel), BottomRow);
        if (lowest <= WildPiece::Bottom) return std::nullopt;
        return bottomEnters + static_cast<int>(lowest);
    }

    /// A block that only passes by must be through before the result comes, and well clear of the result's own.
    int lastPassingBlockStart(int reel) const {
        const Column column = result(reel);
        if (const auto early = earlyBlockStart(reel)) return *early + rowCount + 2;
        if (column[MiddleRow] == wild()) return 3;
        return column[TopRow] == wild() ? 2 : 1;
    }

    /// The piece on each reel's uppermost clip.
    std::array<WildPiece, reelCount> position_{};
};

class LunerraWins final : public WinDisplay {
public:
    using WinDisplay::WinDisplay;

protected:
    void animateCell(int cell) override {
        const int reel = reelOf(cell);
        const WildPiece piece = wildPieceAt(columnOf(game.slots, reel), rowOf(cell));
        if (piece == WildPiece::None) return WinDisplay::animateCell(cell);
        const CellSet winningWilds = winningCells() & cellsShowing(game.slots, config.wildSlotIndex);
        const bool wholeReel = winningWilds[cellAt(reel, TopRow)] && winningWilds[cellAt(reel, MiddleRow)] &&
                               winningWilds[cellAt(reel, BottomRow)];
        reels.symbolAt(cell).gotoAndPlay(wholeReel ? labelsOf(piece).wholeReel : labelsOf(piece).winning);
    }
};

/// The frame around the reels lights up for the free games, and carries their total.
class LunerraScreens final : public FreeGamesScreens {
public:
    using FreeGamesScreens::FreeGamesScreens;

    void showRunningTotal(Credits total) override {
        page.clip("background_mc").clip("top_mc").field("win_txt").setNumber(total);
    }

    void showEnd() override {
        showIndicators(false);
        const Clip& message = showBanner(Banner::End);
        message.field("line_2_txt").setNumber(game.paid());
        message.field("line_3_txt").setNumber(game.freeGames);
    }

    void hideEnd() override {
        FreeGamesScreens::hideEnd();
        lightLampFrame(page, false);
    }

protected:
    void showAward() override {
        FreeGamesScreens::showAward();
        lightLampFrame(page, true);
    }
};

}  // namespace

LunerraGame::LunerraGame(GameClient& holder, std::unique_ptr<SlotRound> round)
    : SlotGame(holder, std::move(round), makeParts<StackedWildReels, LunerraScreens, LunerraWins>) {}

}  // namespace sarvento
