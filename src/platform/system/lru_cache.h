#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace sarvento {

/// Keeps the most recently used values within a budget of bytes. A value that somebody still holds is never dropped,
/// because that would free nothing. Any thread may use it.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    using Shared = std::shared_ptr<const Value>;

    explicit LruCache(std::size_t budget) : budget_(budget) {}

    /// Null when the key is not there.
    Shared find(const Key& key) {
        const std::lock_guard lock(mutex_);
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.end(), entries_, found->second);
        return found->second->value;
    }

    /// Gives the value that the key has afterwards: the earlier one, if another thread was faster.
    Shared insert(const Key& key, Value value, std::size_t bytes) {
        const std::lock_guard lock(mutex_);
        if (!index_.contains(key)) {
            entries_.push_back({key, std::make_shared<const Value>(std::move(value)), bytes});
            index_.emplace(key, std::prev(entries_.end()));
            used_ += bytes;
        }
        Shared held = index_.at(key)->value;
        trim();
        return held;
    }

private:
    struct Entry {
        Key key;
        Shared value;
        std::size_t bytes;
    };

    void trim() {
        for (auto entry = entries_.begin(); used_ > budget_ && entry != entries_.end();) {
            entry = entry->value.use_count() > 1 ? std::next(entry) : drop(entry);
        }
    }

    auto drop(typename std::list<Entry>::iterator entry) {
        used_ -= entry->bytes;
        index_.erase(entry->key);
        return entries_.erase(entry);
    }

    std::mutex mutex_;
    std::size_t budget_;
    std::size_t used_ = 0;
    std::list<Entry> entries_;  // Least recently used first.
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace sarvento
