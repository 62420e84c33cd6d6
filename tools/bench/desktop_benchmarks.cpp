/*
 * Measures the whole app on the real clock, in two ways. For the launch it starts this same
 * program again with launchArgument, which leads to launchToLobby(), and times that process from
 * start to exit beside one that only opens a blank window. For idling it plays the app within this
 * process and compares the processor time used with the time passed. Both keep the game's data in
 * a scratch folder that is removed afterwards.
 */
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/desktop.h"
#include "bench/benchmarks.h"
#include "platform/system/machine.h"
#include "shell/game_client.h"

namespace sarvento {
namespace {

namespace fs = std::filesystem;

class ScratchFolder {
public:
    ScratchFolder() {
        // Replaces the six X in path itself, so the member holds the real name from here on.
        if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("cannot create " + path);
    }
    // A copy would remove the folder while the other still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code remove_all reports a failure there instead of throwing, which would
        // end the program in a destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    std::string path = fs::temp_directory_path() / "sarvento-bench-XXXXXX";
};

/// Keeps the game's traces out of the table of results.
class QuietConsole final : public Console {
public:
    void trace(const std::string& /*line*/) override {}
    void error(const std::string& line) override { StandardConsole().error(line); }
};

int playIn(const std::string& dataFolder, const LaunchObserver& observer) {
    QuietConsole console;
    return play({.dataDir = dataFolder, .width = fullHd.width, .height = fullHd.height}, console, observer);
}

double timeToExit(std::vector<std::string> command) {
    // The extra element stays null and ends the list, as posix_spawn requires.
    std::vector<char*> arguments(command.size() + 1);
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
    Stopwatch watch;
    pid_t child = 0;
    int status = 0;
    // posix_spawn returns an error number, not -1, and does not search PATH. A status other than 0
    // covers both a failing exit code and death by a signal.
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(command[0] + " failed");
    }
    return watch.lap();
}

void launch(benchmark::UserCounters& counters) {
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const ScratchFolder folder;
    std::vector<double> bare;
    std::vector<double> game;
    // The two take turns, so that a slow spell of the machine falls on both.
    for (int i = 0; i < 15; ++i) {
        bare.push_back(timeToExit({self.parent_path() / "bare_window"}));
        game.push_back(timeToExit({self, launchArgument, folder.path}));
    }
    reportSamples(counters, "bare_window_ms", bare, Better::Lower);
    reportSamples(counters, "lobby_ms", game, Better::Lower);
}

/// The share of a core that the whole app takes, sounds and all, from three seconds after a game opens.
double percentOfACoreAtRest() {
    constexpr Millis settling = 3s;
    constexpr Millis span = 10s;
    const ScratchFolder folder;
    double percent = 0;
    std::clock_t start = 0;
    // All three timers are set at once: the game opens at 1 s, and the processor time is read at 3
    // s and 13 s.
    playIn(folder.path, [&](Window& window, SarventoAndroid& app) {
        eventLoop().setTimeout(1s, [&] { app.gameClient()->initGame(GameId::Korvane); });
        eventLoop().setTimeout(settling, [&] { start = std::clock(); });
        eventLoop().setTimeout(settling + span, [&] {
            // std::clock() adds up all threads of the process, so half a second of work in the ten
            // gives 5, and several busy cores can exceed 100.
            percent = 100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / (span / 1s);
            window.quit();
        });
    });
    return percent;
}

// The whole of it again, and not shorter spans of one: the share falls over those ten seconds as the page settles, so
// the spans would not be alike.
void idle(benchmark::UserCounters& counters) {
    constexpr int repetitions = 3;
    std::vector<double> percents;
    while (percents.size() < repetitions) percents.push_back(percentOfACoreAtRest());
    reportSamples(counters, "percent_of_a_core", percents, Better::Lower);
}

}  // namespace

int launchToLobby(const char* dataFolder) {
    return playIn(dataFolder, [](Window& window, SarventoAndroid& app) {
        // Checked after each event, because the client may not exist yet and present() may have
        // nothing to show. _Exit skips all destructors, which keeps the teardown out of the
        // measured time.
        eventLoop().afterEveryEvent([&] {
            if (app.gameClient() != nullptr && window.present(Runtime::current())) std::_Exit(EXIT_SUCCESS);
        });
    });
}

void registerDesktopBenchmarks() {
    registerMeasurement("desktop/launch", launch);
    registerMeasurement("desktop/idle", idle);
}

}  // namespace sarvento
