/*
 * Plays one slot game from its idle page to the end of a free game series, and names each sight to
 * the caller as it appears. The results are dealt into the game's queue before the spin that shows
 * them, so the order of the deals has to match the order of the spins. Status waits keep the steps
 * together, while fixed waits choose the moment within an animation. The win and free game parts
 * each finish in Idle, from which the next spin can start.
 */
#include "play/slot_tour.h"

#include <utility>

#include "slots/games/essamine/essamine_rules.h"
#include "slots/games/fendrak/fendrak_rules.h"
#include "slots/games/grondel/grondel_rules.h"

namespace sarvento {
namespace {

/// The results that show a game off.
class Showcase {
public:
    // The best symbol is taken as the one just below the wild, or just below the scatter in a game
    // without a wild: a wild of 10 gives 9. Members are initialised in the order of their
    // declaration, so best_ has to stay after the two that it reads.
    Showcase(GameId gameId, const SlotConfig& config)
        : gameId_(gameId),
          wild_(config.wildSlotIndex),
          scatter_(config.bonusSlotIndex),
          best_((wild_ == noSymbol ? scatter_ : wild_) - 1) {}

    Screen win() const {
        if (gameId_ == GameId::Zulbar) return screenOf({6, 4, 1, 3, 7}, {5, 5, 5, 5, 5}, {0, 0, 2, 3, 1});
        if (gameId_ == GameId::Lunerra) {
            return screenOf({4, wild_, 7, 6, 0}, {10, wild_, 10, 3, 8}, {9, 2, 5, 12, wild_});
        }
        // The middle row wins on its first three reels, with the wild standing in for the best
        // symbol, and the 2 on the fourth reel ends the line. The lone scatter is too few for the
        // award, which is dealt with three.
        return screenOf({4, best_ - 1, 3, best_ - 3, 1}, {best_, wild_, best_, 2, best_ - 2}, {0, 1, scatter_, 4, 3});
    }

    // Three scatters run down the first three reels, one in each row.
    Screen award() const {
        return screenOf({scatter_, 2, best_, 0, best_ - 1}, {1, scatter_, 3, best_ - 2, 4},
                        {best_ - 1, 4, scatter_, 2, 0});
    }

    // Starts from the ordinary win, which Essamine keeps and the other games named here replace.
    // The casts hold only while the record belongs to the game that gameId_ names.
    void dealFeature(SlotProperties& record) const {
        record.slots = win();
        if (gameId_ == GameId::Lunerra) {
            record.slots = screenOf({8, wild_, 8, 0, wild_}, {6, wild_, 6, 3, 5}, {4, wild_, 4, 9, 7});
        } else if (gameId_ == GameId::Grondel) {
            record.slots = screenOf({4, 6, 3, 5, 1}, {7, 0, GrondelRound::beetleSlotIndex, 2, 6}, {2, 1, 5, 4, 3});
        } else if (gameId_ == GameId::Essamine) {
            static_cast<EssamineProperties&>(record).hearts = {BottomRow, noHeart, TopRow, noHeart, MiddleRow};
        } else if (gameId_ == GameId::Fendrak) {
            // Read when the deal is carried out, not when it is queued, so it is the symbol that
            // this series really has.
            const Symbol special = static_cast<FendrakProperties&>(record).bonusSymbol;
            record.slots = screenOf({0, 4, 1, 5, 2}, {1, 5, 2, 6, 3}, {2, 6, 3, 7, 4});
            // Shifts the pattern so that its 0, in the top left cell, becomes the special symbol.
            // The remainder keeps all symbols below the scatter: with special 3 and scatter 10, a
            // 7 becomes 0.
            for (Symbol& symbol : record.slots) symbol = (symbol + special) % scatter_;
            // With the top left cell, these put the special symbol on the first, third and fourth
            // reels.
            record.slots[cellAt(2, MiddleRow)] = record.slots[cellAt(3, BottomRow)] = special;
        }
    }

private:
    GameId gameId_;
    Symbol wild_;
    Symbol scatter_;
    Symbol best_;
};

void tourBetsAndInfo(VirtualGame& game, const Sight& see) {
    see("idle");
    game.press(Input::MaxBet);
    see("lines");
    for (std::size_t page = 1; page <= game.record().rules.config().infoPagesClass.size(); ++page) {
        game.press(Input::Info);
        game.waitFor(GameStatus::InfoPage);
        see("info" + std::to_string(page));
    }
    // One press more than there are pages, to leave the info before the bet is pressed.
    game.press(Input::Info);
    game.press(Input::Bet);
}

void tourWinAndGamble(VirtualGame& game, const Showcase& showcase, const Sight& see) {
    game.deal(showcase.win());
    game.press(Input::Start);
    // 21 of the 43 reel ticks, so the reels are about halfway through the spin.
    game.wait(840ms);
    see("spinning");
    game.waitUntil([&] { return !game.text("win_txt").empty(); });
    game.wait(480ms);
    see("win");
    game.waitFor(GameStatus::WinPending);
    game.press(Input::Bet);
    game.waitFor(GameStatus::Gamble);
    see("gamble");
    // Has to be scripted before the colour is pressed, since the press makes the step draw.
    VirtualGame::decideGamble(true);
    game.press(GamblePanel::red);
    game.wait(500ms);
    see("gamble_won");
    game.wait(100ms);
    game.press(Input::Start);
    game.waitFor(GameStatus::Idle);
}

/// A picture every `period`, for as long as the condition holds.
void film(VirtualGame& game, const std::string& name, Millis period, const std::function<bool()>& goesOn,
          const Sight& see) {
    // Caps the series even if the condition still holds, so the callers go on to wait for the
    // state that they need.
    constexpr int mostPictures = 9;
    for (int picture = 1; picture <= mostPictures; ++picture) {
        game.wait(period);
        // Asked after the wait, so no picture is taken once the show is over.
        if (!goesOn()) return;
        see(name + std::to_string(picture));
    }
}

void tourAward(VirtualGame& game, const std::string& name, const Sight& see) {
    game.waitUntil([&] { return game.messageFrame() == MessageFrame::FreeGamesPrompt; });
    // A game that names no time for the usual banner has a longer show of its own.
    if (game.record().rules.config().waitShowBonusTimeout == 0ms) {
        // The game stays Busy until its prompt, so the film covers the whole show, with a picture
        // at 1.96 s, 3.92 s and so on.
        const auto isAnnouncing = [&] { return game.slotGame().gameStatus() == GameStatus::Busy; };
        film(game, name, 1960ms, isAnnouncing, see);
    } else {
        game.wait(1880ms);
        see(name + "1");
    }
    game.waitFor(GameStatus::FreeGamesPrompt);
}

void tourFreeGames(VirtualGame& game, const Showcase& showcase, const Sight& see) {
    // A reference, because the conditions below watch the counters change as the game is played.
    const SlotProperties& record = game.record();
    game.deal(showcase.award());
    game.press(Input::Start);
    tourAward(game, "award", see);
    see("prompt");

    // Queued after the award, whose free games the counts below read. With 10 of them, the feature
    // and 9 losses fill the series. A retrigger that adds another 10 makes it 20: the feature, the
    // award and twice 9 losses.
    game.deal([&](SlotProperties& dealt) { showcase.dealFeature(dealt); });
    if (record.rules.config().retriggers) {
        game.deal(showcase.award());
        game.dealLosses(record.freeGames - 1);
    }
    game.dealLosses(record.freeGames - 1);
    game.press(Input::Start);
    // 720 ms here and 880 ms in the film put the first picture at 1.6 s, just before the reels
    // stop at 1.72 s. The next comes at 2.48 s, with the result on show.
    game.wait(spinLength - 1s);
    const auto isFirstFreeSpin = [&] { return record.freeGame == 1; };
    film(game, "feature", 880ms, isFirstFreeSpin, see);
    if (record.rules.config().retriggers) {
        tourAward(game, "retrigger", see);
        // The retrigger stops at a prompt of its own, and the series goes on only after this
        // press.
        game.press(Input::Start);
    }
    game.waitUntil([&] { return record.freeGames == 0; });
    game.wait(1200ms);
    see("end");
    game.waitFor(GameStatus::WinPending);
    game.press(Input::Start);
    game.waitFor(GameStatus::Idle);
}

}  // namespace

// The game is opened first, because opening sets the record from which the config and the showcase
// are taken.
void tourSlotGame(VirtualGame& game, GameId gameId, const Sight& see) {
    game.open(gameId);
    const SlotConfig& config = game.record().rules.config();
    const Showcase showcase(gameId, config);
    tourBetsAndInfo(game, see);
    tourWinAndGamble(game, showcase, see);
    if (config.hasFreeGames()) tourFreeGames(game, showcase, see);
}

}  // namespace sarvento
