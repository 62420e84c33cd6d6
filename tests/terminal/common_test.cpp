/*
 * Checks the shared helpers: countdown texts, the first bet, the pool of random numbers and the
 * shuffle. The tests of chance create a virtual device first, because the numbers come from it;
 * one scripts them, the other counts outcomes.
 */
#include "terminal/common.h"

#include <gmock/gmock.h>

#include "runtime/virtual/virtual_device.h"

namespace sarvento {
namespace {

TEST(Common, WritesCountdowns) {
    // 90'061 is a day of 86'400 seconds plus 3661; a negative time counts as zero.
    const std::vector<std::pair<int, std::string>> cases{{-1, "0:00:00"},           {59, "0:00:59"},
                                                         {3661, "1:01:01"},         {86'399, "23:59:59"},
                                                         {90'061, "1 DAY 1:01:01"}, {604'800, "7 DAYS 0:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Common::secToString(seconds), text);
}

TEST(Common, TheEntryBetLeavesTwentySpinsWithinTheCap) {
    EXPECT_EQ(Common::initTessaroBet(50, 9), 1);
    // Twenty spins on 9 lines cost 180 times the bet: 899.9 / 180 is just under 5 and gives 4. The
    // lowest bet is 1 even when 50 cannot pay for twenty.
    EXPECT_EQ(Common::initTessaroBet(899.9, 9), 4);
    EXPECT_EQ(Common::initTessaroBet(900, 9), 5);
    EXPECT_EQ(Common::initTessaroBet(1e6, 9, 200), 200);
}

TEST(Common, ThePoolIsFilledAtOnceAndUsedFromItsEnd) {
    VirtualDevice device;
    device.random.script.assign(100'000, 0.5);
    device.random.script.front() = 0;
    device.random.script.back() = 0.999;
    // The last scripted number is used first: 1 + 99.9 truncates to 100. The leading 0 comes out
    // last, and one more draw refills the pool and takes one.
    EXPECT_EQ(Common::randRange(1, 100, RandomSource::Pool), 100);
    for (int i = 0; i < 99'998; ++i) ASSERT_EQ(Common::rand(RandomSource::Pool), 0.5);
    EXPECT_EQ(Common::randRange(1, 100, RandomSource::Pool), 1);
    Common::rand(RandomSource::Pool);
    EXPECT_EQ(Common::randArr().size(), 99'999);
}

TEST(Common, AShuffleOfSixteenPutsEveryIndexAnywhereEquallyOften) {
    constexpr int shuffles = 8000;
    VirtualDevice device;
    std::array<std::array<int, 16>, 16> seen{};
    for (int i = 0; i < shuffles; ++i) {
        const std::vector<int> order = Common::shuffleIndexes(16);
        for (int place = 0; place < 16; ++place) ++seen[order[place]][place];
    }
    using testing::Each;
    // Each of the 256 cells expects 8000 / 16 = 500 with a deviation of about 22, so these bounds
    // leave over four deviations.
    EXPECT_THAT(seen, Each(Each(testing::AllOf(testing::Gt(400), testing::Lt(600)))));
    EXPECT_THAT(Common::shuffleIndexes(0), testing::IsEmpty());
}

}  // namespace
}  // namespace sarvento
