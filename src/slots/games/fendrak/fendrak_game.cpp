#include "slots/games/fendrak/fendrak_game.h"

#include "slots/games/fendrak/book_timings.h"
#include "slots/games/fendrak/fendrak_rules.h"
#include "sound/sound_manager.h"

namespace sarvento {
namespace {

// The labels of a symbol, besides its win.
constexpr std::string_view dimmed = "f2";
constexpr std::string_view marked = "f3";  // On the book, its animation at the award.
constexpr std::string_view expanded = "f4";

Symbol bonusSymbol(GameClient& holder) {
    return holder.terminal().fendrakProperties->bonusSymbol;
}

/// In free spins the special symbol scrolls in already marked.
class MarkingReels final : public Reels {
public:
    using Reels::Reels;

protected:
    void dress(int reel, Clip& slot, Symbol symbol) override {
        Reels::dress(reel, slot, symbol);
        if (round.isFreeSpin() && symbol == bonusSymbol(holder)) slot.clipAt(0).gotoAndStop(marked);
    }
};

/// The special symbol fills its reels cell by cell, and then pays line by line.
class ExpandingWins final : public WinDisplay {
public:
    using WinDisplay::WinDisplay;

protected:
    void animateCell(int cell) override {
        if (!round.isFreeSpin() || game.slots[cell] != bonusSymbol(holder)) WinDisplay::animateCell(cell);
    }

    Millis showWinAction(const WinAction& action) override {
        if (action.type != WinType::Feature) return WinDisplay::showWinAction(action);
        SoundManager::removeAllSounds();
        special_ = action;
        transformSlots_.clear();
        for (int cell = 0; cell < cellCount; ++cell) {
            reels.symbolAt(cell).gotoAndStop(action.cells[cell] ? marked : dimmed);
            if (!action.cells[cell] && isOnExpandingReel(cell)) transformSlots_.push_back(cell);
        }
        turnCell(0);
        return transformSlotTimeout * std::ssize(transformSlots_) + transformedLineTimeout * (game.lines + 1);
    }

private:
    bool isOnExpandingReel(int cell) const { return shows(columnOf(game.slots, reelOf(cell)), special_.slot); }

    void turnCell(std::size_t transformSlotIndex) {
        if (transformSlotIndex == transformSlots_.size()) return startPaying();
        const int cell = transformSlots_[transformSlotIndex];
        Reels::showSymbol(reels.getSlotMc(cell), special_.slot);
        reels.symbolAt(cell).gotoAndStop(marked);
        playSound("FWBonusTransformSlot");
        addTimeout("BonusWinAction", transformSlotTimeout, [=, this] { turnCell(transformSlotIndex + 1); });
    }

    void startPaying() {
        for (int cell = 0; cell < cellCount; ++cell) {
            if (isOnExpandingReel(cell)) reels.symbolAt(cell).gotoAndPlay(expanded);
        }
        payLine(1);
    }

    void payLine(int line) {
        dashboard.hideLines();
        if (line > game.lines) {
            dashboard.clearEntry();
            return loopSound(config.bonusMusic);
        }
        const Credits transformedLineWin = special_.win / game.lines;
        dashboard.showEntry("LINE", transformedLineWin);
        showWinnerPaid(transformedLineWin);
        dashboard.showLine(line);
        playSound("FWBonusLineWin");
        addTimeout("BonusWinAction", transformedLineTimeout, [=, this] { payLine(line + 1); });
    }

    WinAction special_;
    std::vector<int> transformSlots_;
};

/// A new series begins with the book opening on the special symbol, which was drawn with the spin.
class BookReveal final : public FreeGamesScreens {
public:
    using FreeGamesScreens::FreeGamesScreens;

    void presentAward(Callback onReady) override {
        onReady_ = std::move(onReady);
        if (round.isFreeSpin()) {
            showBanner(Banner::Retrigger);
            return announce();
        }
        playSound("FWBonusInit");
        for (int cell = 0; cell < cellCount; ++cell) {
            if (game.slots[cell] == config.bonusSlotIndex) reels.symbolAt(cell).gotoAndPlay(marked);
        }
        for (const char* side : sides) framePiece(side).gotoAndPlay("f1");
        for (const char* separator : separators) framePiece(separator).gotoAndStop("f1");
        addTimeout("OpenBook", bookAnimationTimeout, [this] { openBook(); });
    }

    void showPrompt() override {
        SoundManager::removeAllSounds();
        showIndicators(true);
    }

    void hideEnd() override {
        for (const auto& pieces : {sides, separators}) {
            for (const char* piece : pieces) framePiece(piece).gotoAndStop(1);
        }
        book().visible = false;
        FreeGamesScreens::hideEnd();
    }

private:
    static constexpr std::array sides{"top_mc", "bottom_mc", "left_mc", "right_mc"};
    static constexpr std::array separators{"sep0_mc", "sep1_mc", "sep2_mc", "sep3_mc"};

    Clip& framePiece(const char* name) const { return page.clip("background_mc").clip(name); }
    Clip& book() const { return page.clip("bonus_book_mc"); }

    void openBook() {
        playSound("FWBonusBookOpen");
        showBanner(Banner::Award);
        framePiece("top_mc").gotoAndPlay("f0");
        book().visible = true;
        book().gotoAndPlay(1);
        book().setOnEnterFrame([this] { openBookAnimation(); });
    }

    void openBookAnimation() {
        if (book().currentFrame() != bookOpenedFrame) return;
        stopBook();
        Clip& symbols = book().clip("bonus_sym_mc");
        symbols.gotoAndPlay(Common::randRange(1, symbols.totalFrames()));
        loopSound("FWBonusSymbolChange");
        addTimeout("SelectSymbol", symbolAnimationTimeout, [this] { selectSymbol(); });
    }

    void selectSymbol() {
        SoundManager::removeAllSounds();
        book().clip("bonus_sym_mc").gotoAndStop(bonusSymbol(holder) + 1);
        framePiece("top_mc").gotoAndPlay("f2");
        book().gotoAndPlay(bookOpenedFrame + 1);
        book().setOnEnterFrame([this] { moveBookAnimation(); });
        moveBookAnimation();  // At once, or the first frame would show the wrong symbol.
        announce();
    }

    void moveBookAnimation() {
        const Clip& aside = book().clip("book_mc");
        aside.clip("bonus_sym_mc").gotoAndStop(framesPerAsideSymbol * bonusSymbol(holder) + 1);
        aside.field("book_txt").setText(getBonusSymbolPaymentsText(bonusSymbol(holder), game.betPerLine));
        if (book().currentFrame() == book().totalFrames()) stopBook();
    }

    void stopBook() const {
        book().stop();
        book().setOnEnterFrame({});
    }

    void announce() const {
        playSound(config.bonusStartSound);
        addTimeout("WaitBonus", waitBonusTimeout, onReady_);
    }

    Callback onReady_;
};

}  // namespace

FendrakGame::FendrakGame(GameClient& holder, std::unique_ptr<SlotRound> round)
    : SlotGame(holder, std::move(round), makeParts<MarkingReels, BookReveal, ExpandingWins>) {}

}  // namespace sarvento
