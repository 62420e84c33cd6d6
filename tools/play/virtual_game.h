#pragma once

#include <deque>

#include "app/movie_library.h"
#include "play/finger.h"
#include "runtime/virtual/virtual_device.h"
#include "slots/engine/page/slot_game.h"

namespace sarvento {

/// A screen as one reads it, row by row.
Screen screenOf(const Line& top, const Line& middle, const Line& bottom);

/// One step of the turning reels.
constexpr Millis reelTick = 40ms;
/// From the press to the stop, on the usual schedule and without anticipation.
constexpr Millis spinLength = 43 * reelTick;

struct GameSetup {
    std::optional<std::string> terminalData;
    Size screen{1280, 720};
    std::uint64_t seed = 1;
};

/// The host with its real clips on a virtual device, and the hands to play it: for tests, pictures and benchmarks.
class VirtualGame {
public:
    /// Leaves a spin's result in the record.
    using Deal = std::function<void(SlotProperties&)>;

    explicit VirtualGame(const GameSetup& setup = {});

    VirtualDevice device;
    /// Every terminal string that was saved.
    std::vector<std::string> saves;
    GameClient& host;

    Terminal& terminal() const { return host.terminal(); }
    Clip& page() const { return *host.pageLoader().currentPage(); }
    template <typename Page>
    Page& pageAs() const {
        return dynamic_cast<Page&>(page());
    }
    std::string text(std::string_view field) const { return page().field(field).text(); }

    Millis now() const { return device.loop.now(); }
    void wait(Millis span) { device.loop.advance(span); }
    /// Gives the time it took. Throws when the condition has not come true within an hour.
    Millis waitUntil(const std::function<bool()>& condition);

    static void tap(const Clip& clip, Millis heldFor = 0ms) { tapClip(clip, heldFor); }
    void tapAt(Point inPage) const { touch(page().toStage(inPage)); }
    void press(Input input) const { pressButton(host, input); }
    Clip& button(Input input) const { return buttonFor(host, input); }

    /// Opens a slot game whose spins show the deals made below, for as long as there are any, and are drawn otherwise.
    void open(GameId gameId);
    void deal(Deal result) { deals_.push_back(std::move(result)); }
    void deal(const Screen& screen);
    void dealLosses(int count);

    SlotGame& slotGame() const { return pageAs<SlotGame>(); }
    SlotProperties& record() const { return *record_; }
    Millis waitFor(GameStatus status);
    /// Makes the next step of a slot game's gamble win or lose, budget permitting.
    static void decideGamble(bool wins);

    // What a slot page shows.
    MessageFrame messageFrame() const { return MessageFrame{page().clip("message_mc").currentFrame()}; }
    std::string message() const { return page().clip("message_mc").field("message_txt").text(); }
    /// The clip whose frames are the award, the end and the retrigger.
    Clip& banner() const { return page().clip("main_bonus_message_mc").clip("message_mc"); }
    /// Holds the symbol clips, and whatever a game lays over them.
    Clip& slotsLayer() const { return page().clip("slots_mc").clip("slots_layer"); }
    /// The symbol clip that stands in a cell, found by its place on the screen.
    Clip& slotAt(int reel, int row) const;

    /// When the sound "Sound" + `name` was started, counted from `since`.
    std::vector<Millis> startsOf(const std::string& name, Millis since = 0ms) const;
    /// The same in reel ticks.
    std::vector<int> ticksOf(const std::string& name, Millis since) const;
    std::vector<std::string> playing() const { return device.audio.playing(); }

private:
    GameClient& showHost(const GameSetup& setup);

    std::deque<Deal> deals_;
    SlotProperties* record_ = nullptr;
};

}  // namespace sarvento
