#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/runtime.h"
#include "terminal/money.h"

namespace sarvento {

enum class RandomSource {
    Direct,  // The runtime's generator.
    Pool,    // Values drawn from it in bulk, and used from the end.
};

/// The tables and helpers that several pages share.
class Common {
public:
    /// The ladder of bets per line.
    static constexpr std::array<int, 15> tessaroBets{1, 2, 3, 4, 5, 10, 15, 20, 30, 40, 50, 100, 200, 300, 500};

    static constexpr int noVIPStatus = 0;
    static constexpr int bronzeCardStatus = 1;
    static constexpr int silverCardStatus = 2;
    static constexpr int goldCardStatus = 3;
    static constexpr std::int64_t vipTime = 604'800;
    /// By VIP status.
    static constexpr std::array<int, 4> vipMaxBet{100, 200, 300, 500};
    /// By ticket: free, bronze, silver, gold.
    static constexpr std::array<int, 4> cardsBonusMultiplier{1, 25, 50, 150};
    static constexpr std::array<std::string_view, 3> currenciesTitles{"CHP", "EUR", "RUR"};

    /// Seconds between two free picks of the card bonus.
    static std::int64_t& bonusInterval() { return state().bonusInterval; }

    /// The pool, whose next value is its last. It is refilled when it is found empty.
    static std::vector<double>& randArr() { return state().randArr; }

    /// Uniform in [0, 1).
    static double rand(RandomSource source = RandomSource::Direct) {
        return source == RandomSource::Direct ? outside().random.uniform() : takeFromPool();
    }
    /// From `low` to `high`, both included.
    static int randRange(int low, int high, RandomSource source = RandomSource::Direct) {
        return low + static_cast<int>(rand(source) * (high - low + 1));
    }
    static int randCompare();
    /// 0 to `count` - 1, merge-sorted by `randCompare`. For a power of two, every index is equally likely anywhere.
    static std::vector<int> shuffleIndexes(int count);

    /// A countdown such as "1 DAY 1:01:01". A negative time reads as zero.
    static std::string secToString(std::int64_t seconds);

    /// The largest bet within `cap` that `balance` (in credits) pays twenty spins of; else the smallest.
    static int initTessaroBet(double balance, int lines, int cap = vipMaxBet[noVIPStatus]);

private:
    struct State {
        std::int64_t bonusInterval = 14'400;
        std::vector<double> randArr;
    };

    static State& state() { return Runtime::current().service<State>(); }
    static double takeFromPool();
};

}  // namespace sarvento
