// Measures the rules, and then the game in a real window beside a bare SDL loop. It takes Google Benchmark's options.
// Without a display, run it under xvfb-run, or keep to --benchmark_filter=rules.

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "bench/benchmarks.h"

namespace sarvento {

void registerMeasurement(const char* name, std::function<void(benchmark::UserCounters&)> measure) {
    const auto run = [measure = std::move(measure)](benchmark::State& state) {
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

void reportSamples(benchmark::UserCounters& counters, const std::string& figure, const std::vector<double>& samples,
                   Better better) {
    counters[figure + "_reps"] = static_cast<double>(samples.size());
    counters[figure + "_median"] = percentile(samples, 50);
    counters[figure + "_worst"] = percentile(samples, better == Better::Lower ? 100 : 0);
}

double CpuStopwatch::elapsed() const {
    return now() - start_;
}

double CpuStopwatch::now() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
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
