#pragma once

#include <memory>
#include <vector>

#include "platform/render/image.h"
#include "platform/system/thread_pool.h"
#include "runtime/display/art.h"

namespace sarvento {

class Damage;
class Layer;
class SpriteStore;

/// Composes draw lists on the CPU, so that the window, the gallery and the tests all get the same pixels. What no art
/// covers is black.
class Renderer {
public:
    Renderer(int width, int height);
    ~Renderer();

    /// The next `draw` paints everything.
    void resize(int width, int height);
    /// Paints what differs from the previous list, and tells where. That is nowhere when nothing has changed.
    std::vector<PixelRect> draw(DrawList list);
    const Image& frame() const { return frame_; }

private:
    using Layers = std::vector<std::unique_ptr<Layer>>;

    Layers layersFor(const DrawList& list);
    Damage changesIn(const DrawList& list, const Layers& layers) const;
    void prefetchForNewPages(const DrawList& list);
    void repaint(const Damage& damage);
    void paintUnhidden(const PixelRect& strip, std::size_t candidates);
    void paintFrom(std::size_t lowest, const PixelRect& strip);

    Image frame_;
    bool isFresh_ = true;
    DrawList list_;
    Layers layers_;  // One for each item of the list.
    std::unique_ptr<SpriteStore> sprites_;
    ThreadPool workers_;
};

}  // namespace sarvento
