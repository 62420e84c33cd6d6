/*
 * Puts the real host on the stage over a virtual device, and lets the caller fix the results of
 * spins and move the clock. Opening a game wraps its round so that every spin first looks in the
 * queue of deals, which can be filled before or after the opening. The waits jump from timer to
 * timer, so hours of play need no real time.
 */
#include "play/virtual_game.h"

#include <stdexcept>

#include "runtime/display/stage.h"
#include "slots/games/game_pages.h"
#include "slots/games/game_rounds.h"

namespace sarvento {
namespace {

// Adds the queue to any game's round and replaces nothing but the drawing of the result. The queue
// belongs to the VirtualGame and must outlive the round.
template <typename Round>
class DealtRound final : public Round {
public:
    template <typename Record>
    DealtRound(Record& record, Terminal& terminal, std::deque<VirtualGame::Deal>& deals)
        : Round(record, terminal), deals_(deals) {}

protected:
    void drawResult() override {
        if (deals_.empty()) return Round::drawResult();
        // A deal may set just part of the record, or nothing at all, so it starts from a complete
        // losing result.
        Round::drawLosingScreen();
        deals_.front()(this->record());
        deals_.pop_front();
    }

private:
    std::deque<VirtualGame::Deal>& deals_;
};

}  // namespace

Screen screenOf(const Line& top, const Line& middle, const Line& bottom) {
    const std::array rows{top, middle, bottom};
    Screen screen{};
    for (int cell = 0; cell < cellCount; ++cell) screen[cell] = rows[rowOf(cell)][reelOf(cell)];
    return screen;
}

// The host is built while the object is still incomplete. showHost may rely on device and saves,
// which are declared before host, but not on deals_ or record_, which come after it.
VirtualGame::VirtualGame(const GameSetup& setup) : device(setup.seed, movieLibrary()), host(showHost(setup)) {}

GameClient& VirtualGame::showHost(const GameSetup& setup) {
    Stage::current().size = setup.screen;
    const auto save = [this](const std::string& text) { saves.push_back(text); };
    return Stage::current().show(std::make_unique<GameClient>(setup.screen.width, setup.screen.height,
                                                              setup.terminalData, save, Common::bonusInterval()));
}

Millis VirtualGame::waitUntil(const std::function<bool()>& condition) {
    const Millis start = now();
    while (!condition()) {
        if (now() - start > 1h) throw std::runtime_error("waited an hour in vain");
        // Runs what is already due. If that is not enough, the clock jumps to the next timer, so
        // the condition is tested each time that something may have changed. Without timers it
        // jumps a whole hour, which soon brings the exception above.
        wait(0ms);
        if (!condition()) wait(device.loop.untilNextTimer().value_or(1h));
    }
    return now() - start;
}

void VirtualGame::open(GameId gameId) {
    device.loop.dispatch([&] {
        auto round = makeRound<DealtRound>(gameId, terminal(), deals_);
        // Taken now, because the round is moved into the page below.
        record_ = &round->record();
        host.inputInterface().enableButtons();
        host.pageLoader().unloadPage();
        host.pageLoader().loadPage(makeGamePage(gameId, host, std::move(round)));
    });
}

void VirtualGame::deal(const Screen& screen) {
    deal([screen](SlotProperties& record) { record.slots = screen; });
}

void VirtualGame::dealLosses(int count) {
    // Empty deals, which leave the losing screen of drawResult as it is.
    deals_.insert(deals_.end(), count, [](SlotProperties& /*record*/) {});
}

Millis VirtualGame::waitFor(GameStatus status) {
    return waitUntil([&] { return slotGame().gameStatus() == status; });
}

void VirtualGame::decideGamble(bool wins) {
    // The two ends of the draw: 0 falls below any chance above zero, and 0.99 misses any chance up
    // to that.
    Common::randArr().push_back(wins ? 0 : 0.99);
}

// Compares exact positions, so it finds a symbol only while the reels are at rest, and throws when
// none stands in the cell.
Clip& VirtualGame::slotAt(int reel, int row) const {
    for (const auto& slot : slotsLayer().children()) {
        if (Point{slot->x, slot->y} == cellPosition(reel, row)) return dynamic_cast<Clip&>(*slot);
    }
    throw std::logic_error("the reels do not stand");
}

std::vector<Millis> VirtualGame::startsOf(const std::string& name, Millis since) const {
    std::vector<Millis> times;
    for (const VirtualAudio::Start& start : device.audio.started) {
        if (start.name == soundAssetName(name) && start.time >= since) times.push_back(start.time - since);
    }
    return times;
}

std::vector<int> VirtualGame::ticksOf(const std::string& name, Millis since) const {
    std::vector<int> ticks;
    // Rounds down to whole ticks: a start at 100 ms counts as tick 2.
    for (const Millis time : startsOf(name, since)) ticks.push_back(static_cast<int>(time / reelTick));
    return ticks;
}

}  // namespace sarvento
