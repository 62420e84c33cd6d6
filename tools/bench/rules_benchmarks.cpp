#include <map>

#include "bench/benchmarks.h"
#include "spinlog/rules_player.h"

namespace sarvento {
namespace {

constexpr int repetitions = 5;
constexpr int timedDrawsPerRepetition = 40;
/// About a fifth of a second, and the same rounds in every repetition and every run.
constexpr int roundsPerRepetition = 200'000;

using SamplesByGame = std::map<GameId, std::vector<double>>;

/// The games take turns, a repetition each, so that a slow second of a shared machine does not fall on every
/// repetition of one game and make it look the slowest. The first turn warms up, and is not counted: the first seconds
/// were the slowest in most runs.
SamplesByGame takeTurns(const std::function<std::vector<double>(GameId)>& measure) {
    SamplesByGame samples;
    for (int turn = 0; turn <= repetitions; ++turn) {
        for (const GameId gameId : allGames) {
            const std::vector<double> taken = measure(gameId);
            if (turn > 0) samples[gameId].insert(samples[gameId].end(), taken.begin(), taken.end());
        }
    }
    return samples;
}

/// Of the game with the least good median.
void reportSlowestGame(benchmark::UserCounters& counters, const std::string& figure, const SamplesByGame& samples,
                       Better better) {
    const auto median = [](const auto& entry) { return percentile(entry.second, 50); };
    const auto slowest = better == Better::Lower ? std::ranges::max_element(samples, {}, median)
                                                 : std::ranges::min_element(samples, {}, median);
    reportSamples(counters, figure, slowest->second, better);
}

/// Spins, free where the game has those, whose 1001 candidates a budget below zero refuses.
std::vector<double> worstDraws(GameId gameId) {
    RulesPlayer player(gameId, 1, 1e9);
    SlotRound& round = *player.round;
    const bool hasFreeGames = round.config().hasFreeGames();
    while (hasFreeGames && !round.isFreeSpin()) {
        round.bookSpin();
        round.getScrollingGameResult();
    }
    player.terminal.maxWin = -1;
    std::vector<double> times(timedDrawsPerRepetition);
    for (double& time : times) {
        if (!hasFreeGames) Common::randArr().push_back(0.999);  // No outright loss.
        round.record().setPaid(0);
        const CpuStopwatch watch;
        round.getScrollingGameResult();
        time = watch.elapsed();
    }
    return times;
}

/// Every spin is booked into the terminal, which builds its string for each save as the game does; the string is not
/// written anywhere.
std::vector<double> spinsPerSecond(GameId gameId) {
    RulesPlayer player(gameId, 1, 20'000);
    std::int64_t count = 0;
    const CpuStopwatch watch;
    for (int round = 0; round < roundsPerRepetition; ++round) player.playRound([&] { ++count; });
    return {static_cast<double>(count) / (watch.elapsed() / 1000)};
}

}  // namespace

void registerRulesBenchmarks() {
    registerMeasurement("rules/worst_draw/slowest_game", [](benchmark::UserCounters& counters) {
        reportSlowestGame(counters, "draw_ms", takeTurns(worstDraws), Better::Lower);
    });
    registerMeasurement("rules/spins/slowest_game", [](benchmark::UserCounters& counters) {
        reportSlowestGame(counters, "spins_per_s", takeTurns(spinsPerSecond), Better::Higher);
    });
}

}  // namespace sarvento
