#include <algorithm>
#include <fstream>
#include <thread>

#include "bench/benchmarks.h"
#include "lobby/game_selector_mc.h"
#include "platform/audio/sdl_audio.h"
#include "platform/window/bare_window.h"
#include "play/slot_tour.h"

namespace sarvento {
namespace {

/// The least that a player looks at a new page before touching it.
constexpr Millis glance = 400ms;

/// The virtual game with a real window and a real speaker.
class ShownGame {
public:
    /// Starts the sounds that the game has asked for and draws it. Tells whether anything had changed.
    bool present() {
        for (const VirtualAudio::Start& start : game.device.audio.started) {
            audio_.start(movieLibrary().sound(start.name), start.position, 1);
        }
        game.device.audio.started.clear();
        game.saves.clear();
        return window_.present(game.device.runtime);
    }

    void showLobby() {
        game.device.loop.dispatch([this] { game.host.initGameSelector(); });
        present();
    }

private:
    Window window_{fullHd};
    SdlAudio audio_;

public:
    VirtualGame game{{.terminalData = "250000#900000000", .screen = window_.pixelSize()}};
};

std::vector<double> bareFrames() {
    BareWindow window(fullHd);
    window.drawFrame();
    std::vector<double> times(2000);
    Stopwatch watch;
    for (double& time : times) {
        window.drawFrame();
        time = watch.lap();
    }
    return times;
}

/// Every frame of every game's tour but those of the info pages, each with the event that led to it.
std::vector<double> gameFrames() {
    ShownGame shown;
    std::vector<double> times;
    Stopwatch watch;
    bool counts = false;
    shown.game.device.loop.afterEveryEvent([&] {
        const bool drawn = shown.present();
        const double time = watch.lap();
        if (drawn && counts && shown.game.page().clip("pay_table_layer_mc").children().empty()) times.push_back(time);
    });
    for (const GameId gameId : allGames) {
        tourSlotGame(shown.game, gameId, [&](const std::string& /*sight*/) {
            if (!counts) std::this_thread::sleep_for(glance);
            counts = true;
            watch.lap();
        });
        counts = false;
    }
    return times;
}

void frames(benchmark::UserCounters& counters) {
    const std::vector<double> bare = bareFrames();
    const std::vector<double> game = gameFrames();
    reportSamples(counters, "bare_frame_ms", bare, Better::Lower);
    counters["bare_frame_ms_p99"] = percentile(bare, 99);
    reportSamples(counters, "frame_ms", game, Better::Lower);
    counters["frame_ms_p99"] = percentile(game, 99);
}

/// From the tap on its tile to the game on the screen.
double openFromLobby(ShownGame& shown, int place) {
    shown.showLobby();
    if (place >= GameSelectorMc::gamesPerPage) tapClip(shown.game.page().clip("button_right_mc"));
    shown.present();
    std::this_thread::sleep_for(glance);
    Stopwatch watch;
    tapClip(shown.game.page().clip("buttons_frame_mc").clipAt(place % GameSelectorMc::gamesPerPage));
    shown.present();
    return watch.lap();
}

/// Every game in turn, so that each opens with none of its pictures at hand, as it does from the lobby.
void openGame(benchmark::UserCounters& counters) {
    constexpr int passes = 5;
    ShownGame shown;
    std::vector<double> slowest;
    for (int pass = 0; pass < passes; ++pass) {
        double slowestOfPass = 0;
        for (int place = 0; place < GameClient::gamesNum; ++place) {
            slowestOfPass = std::max(slowestOfPass, openFromLobby(shown, place));
        }
        slowest.push_back(slowestOfPass);
    }
    reportSamples(counters, "slowest_game_ms", slowest, Better::Lower);
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmRSS:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

/// The first tour fills the caches; the later ones show whether anything keeps growing.
void memory(benchmark::UserCounters& counters) {
    constexpr int tours = 10;
    ShownGame shown;
    std::vector<double> later;
    for (int tour = 1; tour <= tours; ++tour) {
        for (const GameId gameId : allGames) {
            tourSlotGame(shown.game, gameId, [&](const std::string& /*sight*/) { shown.present(); });
            shown.showLobby();
        }
        std::this_thread::sleep_for(2s);  // For the sounds that are still being rendered.
        const double megabytes = residentMegabytes();
        if (tour == 1) {
            counters["after_one_tour_MB"] = megabytes;
        } else {
            later.push_back(megabytes);
        }
    }
    reportSamples(counters, "after_later_tours_MB", later, Better::Lower);
}

}  // namespace

void registerScreenBenchmarks() {
    registerMeasurement("screen/memory", memory);
    registerMeasurement("screen/frames", frames);
    registerMeasurement("screen/open_game", openGame);
}

}  // namespace sarvento
