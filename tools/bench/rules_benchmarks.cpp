#include "bench/benchmarks.h"
#include "spinlog/rules_player.h"

namespace sarvento {
namespace {

/// A spin, free where the game has those, whose 1001 candidates a budget below zero refuses.
void worstDraw(benchmark::State& state, GameId gameId) {
    RulesPlayer player(gameId, 1, 1e9);
    SlotRound& round = *player.round;
    const bool hasFreeGames = round.config().hasFreeGames();
    while (hasFreeGames && !round.isFreeSpin()) {
        round.bookSpin();
        round.getScrollingGameResult();
    }
    player.terminal.maxWin = -1;
    for ([[maybe_unused]] auto iteration : state) {
        if (!hasFreeGames) Common::randArr().push_back(0.999);  // No outright loss.
        round.record().setPaid(0);
        round.getScrollingGameResult();
    }
}

void spins(benchmark::State& state, GameId gameId) {
    RulesPlayer player(gameId, 1, 20'000);
    std::int64_t count = 0;
    for ([[maybe_unused]] auto iteration : state) player.playRound([&] { ++count; });
    state.counters["spins"] = {static_cast<double>(count), benchmark::Counter::kIsRate};
}

std::string titleOf(GameId gameId) {
    return RulesPlayer(gameId, 1, 0).round->config().title;
}

}  // namespace

void registerRulesBenchmarks() {
    for (const GameId gameId : allGames) {
        benchmark::RegisterBenchmark(("rules/worst_draw/" + titleOf(gameId)).c_str(), worstDraw, gameId)
            ->Unit(benchmark::kMillisecond);
    }
    for (const GameId gameId : allGames) {
        benchmark::RegisterBenchmark(("rules/spins/" + titleOf(gameId)).c_str(), spins, gameId);
    }
}

}  // namespace sarvento
