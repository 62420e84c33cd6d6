// The whole app under random play, across restarts. SOAK_SEED and SOAK_INPUTS choose another run, or replay a failed
// one.

#include <cstdlib>

#include <gmock/gmock.h>

#include "app/movie_library.h"
#include "app/sarvento_android.h"
#include "runtime/display/stage.h"
#include "soak/monkey.h"

namespace sarvento {
namespace {

// The texts a run may find on disk, with fields separated by '#'. Some lack their later fields,
// and the last is malformed almost throughout: a number beyond 64 bits, inf, a list of two, an x.
constexpr std::array storedStates{"",
                                  "0#0",
                                  "7#-500#0,0,0,1#1#1800230000#-1",
                                  "10000#20000#0,0,0,1",
                                  "900000#9000000.5#2,1,3,1800000000#3#1800230000#2",
                                  "123456789012345#1e15#1,0,0,0#2#1799625700#0",
                                  "50000000#70000000#0,9,0,1900000000#1#1800230000",
                                  "99999999999999999999#inf#1,2#7#x"};
constexpr std::array<Size, 3> screens{{{1280, 720}, {1024, 768}, {2520, 1080}}};

std::uint64_t setting(const char* name, std::uint64_t usual) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::stoull(text) : usual;
}

// Carries the stored values, the expected wealth and one random sequence from run to run, so the
// seed alone fixes every choice made here.
class Soak {
public:
    explicit Soak(std::uint64_t seed) : random_(seed) {}

    /// From a launch until the app is killed.
    void playOneRun(std::uint64_t mostInputs) {
        if (random_.uniform() < 0.4) storeAnotherState();
        // The device's own seed is drawn from the same sequence, so that a replay repeats it too.
        VirtualDevice device(below(1U << 30U), movieLibrary());
        device.database.values = disk_;
        GameClient& host = launch(device);
        // An empty wealth_ skips the check: on the first run, and after another state was stored.
        // A known wealth of 0 is still compared.
        if (wealth_ && host.terminal().credits() != wealth_) throw std::runtime_error("a restart changed the balance");

        Auditor auditor(device, host, sights);
        Monkey monkey(device, host, auditor, sights, random_);
        // Between 1 and 600 inputs, cut to what is left. The count goes up only after act()
        // returns, so a throw leaves the number of inputs that succeeded.
        for (auto left = std::min(mostInputs, 1 + below(600)); left > 0; --left, ++inputs) monkey.act();
        // The other half of the runs end wherever the monkey stands, perhaps in the middle of a
        // game.
        if (random_.uniform() < 0.5) monkey.walkHome();
        checkConsole(device.console);
        disk_ = device.database.values;
        wealth_ = auditor.wealth();
    }

    std::uint64_t inputs = 0;
    std::set<std::string> sights;

private:
    // Truncates, so uniform() must stay below 1: 0.999 of 8 gives 7, the last index.
    std::uint64_t below(std::uint64_t count) {
        return static_cast<std::uint64_t>(random_.uniform() * static_cast<double>(count));
    }

    void storeAnotherState() {
        disk_[SarventoAndroid::TERMINAL_DATA_PROPERTY] = storedStates[below(storedStates.size())];
        // The new text has its own balance, which the wealth of the run before says nothing about.
        wealth_.reset();
    }

    GameClient& launch(VirtualDevice& device) {
        Stage::current().size = screens[below(screens.size())];
        const auto& app = Stage::current().show(std::make_unique<SarventoAndroid>());
        // Handles what is due at once, before the pointer from gameClient() is dereferenced.
        device.loop.advance(0ms);
        return *app.gameClient();
    }

    /// The server clock swallows what a page's tick handler throws, and only writes it here.
    static void checkConsole(const VirtualConsole& console) {
        for (const std::string& line : console.lines) {
            if (line.starts_with("clip ") || line.starts_with("no asset")) throw std::runtime_error(line);
        }
    }

    SeededRandom random_;
    std::map<std::string, std::string> disk_;
    std::optional<Tenths> wealth_;
};

TEST(Soak, RandomPlayNeverLosesACreditOrTrapsThePlayer) {
    const std::uint64_t seed = setting("SOAK_SEED", 1);
    const std::uint64_t inputs = setting("SOAK_INPUTS", 120'000);
    Soak soak(seed);
    try {
        while (soak.inputs < inputs) soak.playOneRun(inputs - soak.inputs);
    } catch (const std::exception& error) {
        FAIL() << "SOAK_SEED=" << seed << ", input " << soak.inputs << ": " << error.what();
    }
    // The set gathers sights over all runs, so a small SOAK_INPUTS can fail here without any input
    // having failed.
    EXPECT_THAT(soak.sights, testing::SizeIs(allGames.size() + 2)) << "SOAK_SEED=" << seed;
}

}  // namespace
}  // namespace sarvento
