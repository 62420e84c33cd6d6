#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/window/window.h"

namespace sarvento {

inline const WindowOptions fullHd{"Sarvento benchmark", 1920, 1080};

void registerRulesBenchmarks();
/// The game on the virtual clock, drawn as fast as it goes: frames, opening a game, memory.
void registerScreenBenchmarks();
/// The whole app on the real clock: launch and idling.
void registerDesktopBenchmarks();

/// The process that the launch benchmark starts: it ends as soon as the lobby is on the screen.
constexpr const char* launchArgument = "--launch-to-lobby";
int launchToLobby(const char* dataFolder);

/// Registers a benchmark that runs once and speaks through its counters. What it throws is reported as its error.
void registerMeasurement(const char* name, std::function<void(benchmark::UserCounters&)> measure);

enum class Better { Lower, Higher };

/// A figure taken several times gets three counters, FIGURE_reps, FIGURE_median and FIGURE_worst, so that two runs of
/// the bench can be told apart from the noise of a busy machine.
void reportSamples(benchmark::UserCounters& counters, const std::string& figure, const std::vector<double>& samples,
                   Better better);

class Stopwatch {
public:
    /// Milliseconds since the start or the last lap.
    double lap();

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Counts only the time in which this thread ran, which the other programs on the machine add less to.
class CpuStopwatch {
public:
    /// Milliseconds since the start.
    double elapsed() const;

private:
    static double now();

    double start_ = now();
};

double percentile(std::vector<double> values, double percent);

}  // namespace sarvento
