#include "bench/benchmarks.h"
#include "spinlog/rules_player.h"

namespace sarvento {
namespace {

constexpr int timedDraws = 200;
constexpr int spinRepetitions = 5;
/// About a fifth of a second each, and the same rounds in every repetition and every run.
constexpr int roundsPerRepetition = 200'000;

/// A spin, free where the game has those, whose 1001 candidates a budget below zero refuses.
void worstDraw(benchmark::UserCounters& counters, GameId gameId) {
    RulesPlayer player(gameId, 1, 1e9);
    SlotRound& round = *player.round;
    const bool hasFreeGames = round.config().hasFreeGames();
    while (hasFreeGames && !round.isFreeSpin()) {
        round.bookSpin();
        round.getScrollingGameResult();
    }
    player.terminal.maxWin = -1;
    std::vector<double> times(timedDraws);
    for (double& time : times) {
        if (!hasFreeGames) Common::randArr().push_back(0.999);  // No outright loss.
        round.record().setPaid(0);
        const CpuStopwatch watch;
        round.getScrollingGameResult();
        time = watch.elapsed();
    }
    reportSamples(counters, "draw_ms", times, Better::Lower);
}

/// Every spin is booked into the terminal, which builds its string for each save as the game does; the string is not
/// written anywhere.
void spins(benchmark::UserCounters& counters, GameId gameId) {
    std::vector<double> rates;
    for (int repetition = 0; repetition < spinRepetitions; ++repetition) {
        RulesPlayer player(gameId, 1, 20'000);
        std::int64_t count = 0;
        const CpuStopwatch watch;
        for (int round = 0; round < roundsPerRepetition; ++round) player.playRound([&] { ++count; });
        rates.push_back(static_cast<double>(count) / (watch.elapsed() / 1000));
    }
    reportSamples(counters, "spins_per_s", rates, Better::Higher);
}

std::string titleOf(GameId gameId) {
    return RulesPlayer(gameId, 1, 0).round->config().title;
}

}  // namespace

void registerRulesBenchmarks() {
    for (const GameId gameId : allGames) {
        registerMeasurement(("rules/worst_draw/" + titleOf(gameId)).c_str(),
                            [gameId](benchmark::UserCounters& counters) { worstDraw(counters, gameId); });
    }
    for (const GameId gameId : allGames) {
        registerMeasurement(("rules/spins/" + titleOf(gameId)).c_str(),
                            [gameId](benchmark::UserCounters& counters) { spins(counters, gameId); });
    }
}

}  // namespace sarvento
