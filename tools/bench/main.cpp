// Measures the rules, and then the game in a real window beside a bare SDL loop. It takes Google Benchmark's options.
// Without a display, run it under xvfb-run, or keep to --benchmark_filter=rules.

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "bench/benchmarks.h"

namespace sarvento {

void registerMeasurement(const char* name, void (*measure)(benchmark::UserCounters&)) {
    const auto run = [measure](benchmark::State& state) {
        try {
            while (state.KeepRunning()) measure(state.counters);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    };
    benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kSecond);
}

double Stopwatch::lap() {
    const auto now = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(now - std::exchange(start_, now)).count();
}

double percentile(std::vector<double> values, double percent) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(static_cast<double>(values.size() - 1) * percent / 100));
}

}  // namespace sarvento

int main(int argc, char** argv) {
    if (argc == 3 && argv[1] == std::string_view(sarvento::launchArgument)) return sarvento::launchToLobby(argv[2]);
    // Without a device no sound would be rendered or mixed, and with a real one all would play at once.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    sarvento::registerRulesBenchmarks();
    sarvento::registerScreenBenchmarks();
    sarvento::registerDesktopBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
}
