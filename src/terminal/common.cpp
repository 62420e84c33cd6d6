/*
 * Holds the helpers for random values, countdown texts and the opening bet. Random values come
 * straight from the runtime's generator or from a pool in the runtime's shared state, which
 * takeFromPool refills in bulk. Shuffling is a merge sort whose comparison is a coin toss.
 */
#include "terminal/common.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace sarvento {
namespace {

constexpr std::size_t poolSize = 100'000;
constexpr int spinsToAfford = 20;

/// Written out, because the standard sorts are undefined for a comparison that contradicts itself.
void mergeSortAtRandom(std::span<int> items) {
    if (items.size() < 2) return;
    std::span<int> left = items.first(items.size() / 2);
    std::span<int> right = items.subspan(left.size());
    mergeSortAtRandom(left);
    mergeSortAtRandom(right);

    std::vector<int> merged;
    while (merged.size() < items.size()) {
        // The coin is tossed only while both halves have items; after that the rest of the other
        // half follows in its order.
        auto& from = right.empty() || (!left.empty() && Common::randCompare() < 0) ? left : right;
        merged.push_back(from.front());
        from = from.subspan(1);
    }
    std::ranges::copy(merged, items.begin());
}

std::string twoDigits(std::int64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

double Common::takeFromPool() {
    std::vector<double>& pool = randArr();
    if (pool.empty()) {
        Random& random = outside().random;
        while (pool.size() < poolSize) pool.push_back(random.uniform());
    }
    // Taken from the back, where removal moves no other value. Using up the last one does not
    // refill the pool; the next call does.
    const double value = pool.back();
    pool.pop_back();
    return value;
}

int Common::randCompare() {
    return rand() > 0.5 ? 1 : -1;
}

std::vector<int> Common::shuffleIndexes(int count) {
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    mergeSortAtRandom(indexes);
    return indexes;
}

std::string Common::secToString(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // 176523 seconds gives "2 DAYS 1:02:03". The hours are not padded.
    const std::int64_t days = seconds / 86'400;
    const std::string dayPart = days == 0 ? "" : std::to_string(days) + (days == 1 ? " DAY " : " DAYS ");
    return dayPart + std::to_string(seconds / 3600 % 24) + ":" + twoDigits(seconds / 60 % 60) + ":" +
           twoDigits(seconds % 60);
}

int Common::initTessaroBet(double balance, int lines, int cap) {
    const auto fits = [&](int bet) { return bet <= cap && bet * lines * spinsToAfford <= balance; };
    // Searches from the top of the ladder, so the first fit is the largest. With 10 lines and a
    // balance of 1000, a bet of 5 needs exactly 1000 and is chosen.
    const auto found = std::find_if(tessaroBets.rbegin(), tessaroBets.rend(), fits);
    return found != tessaroBets.rend() ? *found : tessaroBets.front();
}

}  // namespace sarvento
