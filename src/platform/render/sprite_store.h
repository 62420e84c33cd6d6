#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/system/lru_cache.h"
#include "platform/system/thread_pool.h"

namespace sarvento {

/// Rasterises pictures and texts, and keeps the recent ones. Each kind has its own budget, so that a running amount
/// cannot push a picture out.
class SpriteStore {
public:
    using Shared = std::shared_ptr<const Sprite>;

    /// The budgets grow with the screen, whose frame has that many bytes.
    explicit SpriteStore(std::size_t frameBytes);

    /// The sprite of each item, or null for art that needs none. What is missing is rasterised on the `workers`.
    std::vector<Shared> spritesFor(const DrawList& list, ThreadPool& workers);

    /// A picture about as large as a page.
    static bool isBackdrop(const Art& art);
    /// Rasterises the other pictures of the backdrop's folder, at their own size, in the background.
    void prefetchAround(const DrawItem& backdrop);

private:
    struct PictureKey {
        const Asset* asset;
        PixelRect raster;

        bool operator==(const PictureKey&) const = default;
    };
    struct TextKey {
        Text text;
        Point density;

        bool operator==(const TextKey&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const PictureKey& key) const { return std::hash<const Asset*>()(key.asset); }
        std::size_t operator()(const TextKey& key) const { return std::hash<std::string>()(key.text.text); }
    };
    using Key = std::variant<PictureKey, TextKey>;

    static std::optional<Key> keyOf(const DrawItem& item);
    /// The order in which to rasterise them.
    static std::vector<std::size_t> largestFirst(const std::vector<Key>& keys);
    Shared find(const PictureKey& key) { return pictures_.find(key); }
    Shared find(const TextKey& key) { return texts_.find(key); }
    Shared make(const PictureKey& key);
    Shared make(const TextKey& key);

    std::size_t prefetchBudget_;
    LruCache<PictureKey, Sprite, KeyHash> pictures_;
    LruCache<TextKey, Sprite, KeyHash> texts_;
    ThreadPool prefetcher_{1};
};

}  // namespace sarvento
