/*
 * Fills a cache of 30 with three values of 10 and adds a fourth: 'a' is the oldest but still held,
 * and 'b' was just looked up, so 'c' goes.
 */
#include "platform/system/lru_cache.h"

#include <gtest/gtest.h>

namespace sarvento {
namespace {

TEST(LruCache, DropsTheLeastRecentlyUsedValueThatNobodyHolds) {
    LruCache<char, int> cache(30);
    const auto held = cache.insert('a', 1, 10);
    cache.insert('b', 2, 10);
    cache.insert('c', 3, 10);
    // A key that is already there keeps its value, and insert returns that one.
    EXPECT_EQ(*cache.insert('c', 99, 10), 3);
    cache.find('b');
    cache.insert('d', 4, 10);
    EXPECT_FALSE(cache.find('c'));
    EXPECT_TRUE(cache.find('a') && cache.find('b') && cache.find('d'));
}

}  // namespace
}  // namespace sarvento
