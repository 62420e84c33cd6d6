/*
 * Turns a draw list into pixels, repainting only where it differs from the list before. Each item
 * becomes a layer, with its sprite from the store if it needs one. The new layers are compared
 * with the old to find the damage, which is cut into strips, and each strip is painted upwards
 * from the topmost layer that hides what lies below. The list and its layers run in parallel, so
 * they have to be replaced together.
 */
#include "platform/render/renderer.h"

#include "platform/render/damage.h"
#include "platform/render/layer.h"
#include "platform/render/sprite_store.h"

namespace sarvento {
namespace {

constexpr unsigned mostThreads = 4;
/// Fewer pixels than this are painted sooner than another thread wakes.
constexpr std::size_t pixelsWorthSharing = 100'000;

std::unique_ptr<Layer> layerOf(const DrawItem& item, SpriteStore::Shared sprite) {
    if (const auto* box = std::get_if<Box>(&item.art)) return boxLayer(*box, item.placement);
    if (const auto* line = std::get_if<Polyline>(&item.art)) return polylineLayer(*line, item.placement);
    return spriteLayer(std::move(sprite), item);
}

}  // namespace

// The number of hardware threads may be reported as 0 when it is unknown. The clamp makes that 1,
// so the pool gets from 0 to 3 workers.
Renderer::Renderer(int width, int height)
    : workers_(std::clamp(std::thread::hardware_concurrency(), 1U, mostThreads) - 1) {
    resize(width, height);
}

// Stands here because the header only declares the layer and the sprite store, which must be
// complete to be destroyed.
Renderer::~Renderer() = default;

void Renderer::resize(int width, int height) {
    list_.clear();
    layers_.clear();
    frame_ = Image(width, height, opaqueBlack);
    // The store's budgets follow the size of the frame, so a new size starts with a new store.
    sprites_ = std::make_unique<SpriteStore>(frame_.bytes());
    isFresh_ = true;
}

std::vector<PixelRect> Renderer::draw(DrawList list) {
    std::erase_if(list, [](const DrawItem& item) { return boundsOf(item.art).isEmpty(); });
    if (!isFresh_ && list == list_) return {};
    Layers layers = layersFor(list);
    const Damage damage = changesIn(list, layers);
    // This and `changesIn` compare with the previous list, so both must come before it is
    // replaced, while `repaint` needs the new layers in place.
    prefetchForNewPages(list);
    list_ = std::move(list);
    layers_ = std::move(layers);
    isFresh_ = false;
    repaint(damage);
    return damage.rectangles();
}

Renderer::Layers Renderer::layersFor(const DrawList& list) {
    std::vector<SpriteStore::Shared> sprites = sprites_->spritesFor(list, workers_);
    Layers layers;
    for (std::size_t i = 0; i < list.size(); ++i) layers.push_back(layerOf(list[i], std::move(sprites[i])));
    return layers;
}

/// Pairs off equal items, keeping their order. Every item left over, old or new, is damage.
Damage Renderer::changesIn(const DrawList& list, const Layers& layers) const {
    Damage damage(frame_.bounds());
    if (isFresh_) damage.add(frame_.bounds());
    std::size_t unpaired = 0;
    const auto dropUpTo = [&](std::size_t end) {
        while (unpaired < end) damage.add(layers_[unpaired++]->area());
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The search starts after the last pair, so pairs never cross and the painting order
        // holds. From A B C to A C D, A and C pair off, B is damage when C skips it, and D is
        // damage because it finds no partner.
        std::size_t old = unpaired;
        while (old < list_.size() && (layers_[old]->area() != layers[i]->area() || list_[old] != list[i])) ++old;
        if (old == list_.size()) {
            damage.add(layers[i]->area());
        } else {
            dropUpTo(old);
            ++unpaired;
        }
    }
    dropUpTo(list_.size());
    return damage;
}

void Renderer::prefetchForNewPages(const DrawList& list) {
    for (const DrawItem& item : list) {
        if (!SpriteStore::isBackdrop(item.art)) continue;
        // Compares the art without its placement, so a backdrop that merely moves does not count
        // as a new page.
        if (std::ranges::find(list_, item.art, &DrawItem::art) == list_.end()) sprites_->prefetchAround(item);
    }
}

void Renderer::repaint(const Damage& damage) {
    const std::vector<PixelRect> strips = damage.strips();
    const auto paintStrip = [&](std::size_t index) { paintUnhidden(strips[index], layers_.size()); };
    std::size_t pixels = 0;
    for (const PixelRect& strip : strips) pixels += strip.pixelCount();
    if (pixels >= pixelsWorthSharing) return workers_.forEach(strips.size(), paintStrip);
    for (std::size_t index = 0; index < strips.size(); ++index) paintStrip(index);
}

/// Splits the strip around the topmost of the first `candidates` layers that hides a stretch of it.
void Renderer::paintUnhidden(const PixelRect& strip, std::size_t candidates) {
    if (strip.isEmpty()) return;
    while (candidates-- > 0) {
        // The index of this layer is also the number of layers below it, which is what the two
        // sides are searched with. Those above need no second look: a side is as tall as the
        // strip, so they would have been found here. With a strip from 0 to 100 and a layer hiding
        // 20 to 80, the sides are 0 to 20 and 80 to 100.
        const PixelRect hidden = layers_[candidates]->opaqueArea().intersected(strip);
        if (hidden.isEmpty() || hidden.height < strip.height) continue;
        paintFrom(candidates, hidden);
        paintUnhidden(PixelRect::between(strip.x, strip.y, hidden.x, strip.bottom()), candidates);
        paintUnhidden(PixelRect::between(hidden.right(), strip.y, strip.right(), strip.bottom()), candidates);
        return;
    }
    for (int y = strip.y; y < strip.bottom(); ++y) std::fill_n(frame_.row(y) + strip.x, strip.width, opaqueBlack);
    paintFrom(0, strip);
}

void Renderer::paintFrom(std::size_t lowest, const PixelRect& strip) {
    for (std::size_t i = lowest; i < layers_.size(); ++i) {
        // Layers count on being asked only for pixels inside their area, since a resting sprite
        // reads its image there without a check.
        const PixelRect part = layers_[i]->area().intersected(strip);
        if (part.isEmpty()) continue;
        for (int y = part.y; y < part.bottom(); ++y) layers_[i]->paint(frame_.row(y), y, part.x, part.right());
    }
}

}  // namespace sarvento
