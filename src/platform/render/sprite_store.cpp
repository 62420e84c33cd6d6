/*
 * Finds or makes the sprites for a draw list, and keeps pictures and texts in two caches with
 * budgets of their own. A list's items are turned into keys, known sprites are looked up, and the
 * missing ones are made on the workers, each once. When a new backdrop appears, pictures from the
 * same folder are made ahead through the prefetcher, under keys built like those that drawing
 * looks up.
 */
#include "platform/render/sprite_store.h"

#include <numeric>

#include "platform/render/memory.h"
#include "platform/render/text_sprite.h"

namespace sarvento {
namespace {

// The budgets, in frames.
constexpr std::size_t pictureFrames = 4;
constexpr std::size_t prefetchFrames = 3;
// Small windows are budgeted as if a frame took 4 MiB: one of 2,000,000 bytes still gets 16 MiB
// for pictures, 12 MiB of prefetching and 2 MiB for texts.
constexpr std::size_t smallestFrameBytes = 4U << 20U;

constexpr Size smallestBackdrop{600, 400};

/// What an entry costs besides its pixels.
constexpr std::size_t entryBytes = 512;

std::size_t budgetOf(std::size_t frames, std::size_t frameBytes) {
    return frames * std::max(frameBytes, smallestFrameBytes);
}

/// The smallest come first: those are the symbols, which the first spin needs.
std::vector<const Asset*> picturesBeside(const Asset& picture) {
    // Keeps the slash. A name without one gives an empty folder, which every name starts with.
    const std::string_view folder = picture.name.substr(0, picture.name.find('/') + 1);
    std::vector<const Asset*> found;
    for (const auto& [name, asset] : embeddedAssets()) {
        if (name.starts_with(folder) && asset.width > 0 && &asset != &picture) found.push_back(&asset);
    }
    std::ranges::stable_sort(found, {}, [](const Asset* asset) { return asset->width * asset->height; });
    return found;
}

}  // namespace

// A new page's backdrop takes longer on one thread than all its other pictures take on the rest, and the page waits for
// it. Begun last, it would keep the page waiting for the others too. Any text is small beside a picture.
std::vector<std::size_t> SpriteStore::largestFirst(const std::vector<Key>& keys) {
    const auto pixelsOf = [&](std::size_t index) {
        const auto* picture = std::get_if<PictureKey>(&keys[index]);
        return picture != nullptr ? picture->raster.pixelCount() : 0;
    };
    // Sorts indices and leaves the keys in place, since the waiting items refer to them by
    // position. Pixel counts of 10, 0 and 500 give the order 2, 0, 1.
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, pixelsOf);
    return order;
}

SpriteStore::SpriteStore(std::size_t frameBytes)
    : prefetchBudget_(budgetOf(prefetchFrames, frameBytes)),
      pictures_(budgetOf(pictureFrames, frameBytes)),
      texts_(budgetOf(1, frameBytes) / 2) {
    tuneAllocation();
}

std::vector<SpriteStore::Shared> SpriteStore::spritesFor(const DrawList& list, ThreadPool& workers) {
    std::vector<Shared> sprites(list.size());
    std::vector<Key> missing;
    std::vector<std::pair<std::size_t, std::size_t>> waiting;  // An item, and which missing sprite is its.
    for (std::size_t item = 0; item < list.size(); ++item) {
        std::optional<Key> key = keyOf(list[item]);
        if (!key) continue;
        sprites[item] = std::visit([this](const auto& known) { return find(known); }, *key);
        if (sprites[item]) continue;
        // A key not found yields the size of `missing`, which is the place it is about to take.
        // For the items A, B, A, all unknown, the pairs are (0, 0), (1, 1) and (2, 0), and A is
        // made once.
        waiting.emplace_back(item, std::ranges::find(missing, *key) - missing.begin());
        if (waiting.back().second == missing.size()) missing.push_back(std::move(*key));
    }
    const std::vector<std::size_t> order = largestFirst(missing);
    std::vector<Shared> made(missing.size());
    workers.forEach(missing.size(), [&](std::size_t step) {
        const std::size_t index = order[step];
        // Each step writes a slot of its own, so the vector needs no lock. `make` itself runs on
        // several threads at once.
        made[index] = std::visit([this](const auto& key) { return make(key); }, missing[index]);
    });
    for (const auto& [item, index] : waiting) sprites[item] = made[index];
    return sprites;
}

bool SpriteStore::isBackdrop(const Art& art) {
    const auto* picture = std::get_if<Picture>(&art);
    return picture != nullptr && picture->size.width >= smallestBackdrop.width &&
           picture->size.height >= smallestBackdrop.height;
}

void SpriteStore::prefetchAround(const DrawItem& backdrop) {
    prefetcher_.post(releaseFreedMemory);  // A new page has pushed the pictures of an old one out.
    std::size_t bytes = 0;
    // The caller must have checked that the art is a picture, as `isBackdrop` does, or `std::get`
    // throws.
    for (const Asset* asset : picturesBeside(*std::get<Picture>(backdrop.art).asset)) {
        const PictureKey key{asset, rasterOf({1.0 * asset->width, 1.0 * asset->height}, backdrop.placement.density)};
        // Pictures already in the store count towards the budget too.
        bytes += key.raster.pixelCount() * sizeof(Pixel);
        if (bytes > prefetchBudget_) return;
        if (find(key)) continue;
        prefetcher_.post([this, key] {
            // Looks again, because drawing may have made the sprite while the task was waiting.
            // The key is copied, as the loop is over by then.
            if (!find(key)) make(key);
        });
    }
}

std::optional<SpriteStore::Key> SpriteStore::keyOf(const DrawItem& item) {
    // A mirrored item has a negative density, and shares its sprite with the upright one.
    const Point density{std::abs(item.placement.density.x), std::abs(item.placement.density.y)};
    if (const auto* text = std::get_if<Text>(&item.art)) return TextKey{*text, density};
    const auto* picture = std::get_if<Picture>(&item.art);
    if (picture == nullptr) return std::nullopt;
    // Keyed by whole pixels, so widths of 100.2 and 100.7 at density 1 both ask for 101 and can
    // share a sprite.
    return PictureKey{picture->asset, rasterOf(picture->size, density)};
}

SpriteStore::Shared SpriteStore::make(const PictureKey& key) {
    const Image image = decodeImage(key.asset->bytes, key.raster.width, key.raster.height);
    // Has to follow the decoding, which reads the asset's pages in.
    releaseAssetPages();
    Sprite sprite(image);
    // Measured after trimming, so clear borders are not charged, and before the sprite is moved
    // away.
    const std::size_t bytes = sprite.image.bytes() + entryBytes;
    return pictures_.insert(key, std::move(sprite), bytes);
}

SpriteStore::Shared SpriteStore::make(const TextKey& key) {
    Sprite sprite = rasteriseText(key.text, key.density);
    const std::size_t bytes = sprite.image.bytes() + entryBytes;
    return texts_.insert(key, std::move(sprite), bytes);
}

}  // namespace sarvento
