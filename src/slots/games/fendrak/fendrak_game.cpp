/*
 * Plays the part of a slot page that concerns the special symbol of the free spins: it marks the
 * symbol on the reels, spreads it when it wins, and opens a book that names it. A new series goes
 * from the award through timeouts and frame handlers: the book opens, cycles through the symbols,
 * shows the choice and lies aside, and only then is the waiting callback run. A special win is a
 * chain of its own, in which each cell and then each line sets the timeout of the next. The symbol
 * is read from the terminal's record and not kept here.
 */
#include "slots/games/fendrak/fendrak_game.h"

#include "slots/games/fendrak/book_timings.h"
#include "slots/games/fendrak/fendrak_clips.h"
#include "slots/games/fendrak/fendrak_rules.h"
#include "sound/sound_manager.h"

namespace sarvento {
namespace {

Symbol bonusSymbol(GameClient& holder) {
    return holder.terminal().fendrakProperties->bonusSymbol;
}

/// In free spins the special symbol scrolls in already marked.
class MarkingReels final : public Reels {
public:
    using Reels::Reels;

    void spin(Callback onStop) override {
        // The symbols that wait above the window were dressed by the spin before, perhaps on the other side of a
        // series' start or end.
        for (int r = 0; r < reelCount; ++r) dress(r, *reels[r].slotsMc.front(), reels[r].model.front());
        Reels::spin(std::move(onStop));
    }

protected:
    void dress(int reel, Clip& slot, Symbol symbol) override {
        Reels::dress(reel, slot, symbol);
        // The special symbol is never the book, whose clip has its award scene under this same
        // label.
        if (round.isFreeSpin() && symbol == bonusSymbol(holder)) slot.clipAt(0).gotoAndStop(markedLabel);
    }
};

/// The special symbol fills its reels cell by cell, and then pays line by line.
class ExpandingWins final : public WinDisplay {
public:
    using WinDisplay::WinDisplay;

protected:
    // In a free spin the special symbol's cells skip the usual win animation, even where they
    // belong to an ordinary line win.
    void animateCell(int cell) override {
        if (!round.isFreeSpin() || game.slots[cell] != bonusSymbol(holder)) WinDisplay::animateCell(cell);
    }

    // The time returned has to match the chain that turnCell and payLine run. With six cells to
    // turn and 10 lines it is 6 * 400 + 11 * 300 = 5700 ms: the last line closes at 5400, and one
    // more line's time is left as a rest.
    Millis showWinAction(const WinAction& action) override {
        if (action.type != WinType::Feature) return WinDisplay::showWinAction(action);
        SoundManager::removeAllSounds();
        // Kept before the loop below, because isOnExpandingReel reads the symbol from it.
        special_ = action;
        transformSlots_.clear();
        for (int cell = 0; cell < cellCount; ++cell) {
            reels.symbolAt(cell).gotoAndStop(action.cells[cell] ? markedLabel : dimmedLabel);
            // A cell to be turned is dimmed as well until its turn comes. The list is in the order
            // of the cells, and so is the turning.
            if (!action.cells[cell] && isOnExpandingReel(cell)) transformSlots_.push_back(cell);
        }
        turnCell(0);
        return transformSlotTimeout * std::ssize(transformSlots_) + transformedLineTimeout * (game.lines + 1);
    }

private:
    // Looks at the result of the spin and not at the clips, so the answer stays the same while
    // cells are being turned.
    bool isOnExpandingReel(int cell) const { return shows(columnOf(game.slots, reelOf(cell)), special_.slot); }

    // Turns one cell and sets the timeout for the next. With no cells left, or none to begin with,
    // it goes straight on to the lines.
    void turnCell(std::size_t transformSlotIndex) {
        if (transformSlotIndex == transformSlots_.size()) return startPaying();
        const int cell = transformSlots_[transformSlotIndex];
        Reels::showSymbol(reels.getSlotMc(cell), special_.slot);
        reels.symbolAt(cell).gotoAndStop(markedLabel);
        // The flash is part of the marked scene, so the symbol must stand on that scene before the
        // flash can be found.
        reels.symbolAt(cell).clip("flash_mc").gotoAndPlay(1);
        playSound("FWBonusTransformSlot");
        addTimeout("BonusWinAction", transformSlotTimeout, [=, this] { turnCell(transformSlotIndex + 1); });
    }

    void startPaying() {
        for (int cell = 0; cell < cellCount; ++cell) {
            if (isOnExpandingReel(cell)) reels.symbolAt(cell).gotoAndPlay(expandedLabel);
        }
        payLine(1);
    }

    // Lines count from 1. The call after the last line clears the dashboard and brings back the
    // music that showWinAction silenced.
    void payLine(int line) {
        dashboard.hideLines();
        if (line > game.lines) {
            dashboard.clearEntry();
            return loopSound(config.bonusMusic);
        }
        // The win is for all lines together, so each shows an equal share: 1500 over 10 lines is
        // 150 at a time.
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
        // A retrigger keeps the symbol of the running series, so the book stays where it is and
        // only the banner shows.
        if (round.isFreeSpin()) {
            showBanner(Banner::Retrigger);
            return announce();
        }
        playSound("FWBonusInit");
        for (int cell = 0; cell < cellCount; ++cell) {
            if (game.slots[cell] == config.bonusSlotIndex) reels.symbolAt(cell).gotoAndPlay(awardLabel);
        }
        for (const char* side : frameSides) framePiece(side).gotoAndPlay(fillingLabel);
        for (const char* separator : frameSeparators) framePiece(separator).gotoAndStop(fillingLabel);
        addTimeout("OpenBook", bookAnimationTimeout, [this] { openBook(); });
    }

    void showPrompt() override {
        SoundManager::removeAllSounds();
        showIndicators(true);
    }

    // The book has lain aside and the frame has stayed filled for the whole series; both go back
    // to how they were before it.
    void hideEnd() override {
        for (const auto& pieces : {frameSides, frameSeparators}) {
            for (const char* piece : pieces) framePiece(piece).gotoAndStop(1);
        }
        book().visible = false;
        FreeGamesScreens::hideEnd();
    }

private:
    Clip& framePiece(const char* name) const { return page.clip("background_mc").clip(name); }
    Clip& book() const { return page.clip("bonus_book_mc"); }

    void openBook() {
        playSound("FWBonusBookOpen");
        showBanner(Banner::Award);
        framePiece("top_mc").gotoAndPlay(seethingLabel);
        book().visible = true;
        book().gotoAndPlay(1);
        book().setOnEnterFrame([this] { openBookAnimation(); });
    }

    void openBookAnimation() {
        if (book().currentFrame() != bookOpenedFrame) return;
        // Takes this handler off, so that what follows is done once and not on each later frame.
        stopBook();
        Clip& symbols = book().clip("bonus_sym_mc");
        // Only the show starts at random; the symbol itself was drawn with the award.
        symbols.gotoAndPlay(Common::randRange(1, symbols.totalFrames()));
        loopSound("FWBonusSymbolChange");
        addTimeout("SelectSymbol", symbolAnimationTimeout, [this] { selectSymbol(); });
    }

    void selectSymbol() {
        SoundManager::removeAllSounds();
        book().clip("bonus_sym_mc").gotoAndStop(bonusSymbol(holder) + 1);
        showOnLectern(page.clip("main_bonus_message_mc").clip("message_mc"), bonusSymbol(holder));
        framePiece("top_mc").gotoAndPlay(flaringLabel);
        book().gotoAndPlay(bookOpenedFrame + 1);
        book().setOnEnterFrame([this] { moveBookAnimation(); });
        moveBookAnimation();  // At once, or the first frame would show the wrong symbol.
        announce();
    }

    // Each symbol has three frames here, so symbol 4 is held from frame 13 to 15. Called on each
    // frame of the flight until the book's last.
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

    // New series and retriggers both end here, with the same sound and the same wait before the
    // callback.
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
