/*
 * Paints a grid of discs over a backdrop with SDL's software renderer, shifted by an offset that
 * advances from frame to frame. Construction only presents a cleared window. The first frame makes
 * the two textures, sized by the window's pixels at that moment, and later frames reuse them.
 */
#include "platform/window/bare_window.h"

#include "platform/render/surface.h"
#include "platform/window/native_window.h"

namespace sarvento {
namespace {

constexpr int columns = 8;
constexpr int rows = 4;
/// As in the game, where a symbol is 100 of the screen's 480 units high.
constexpr double symbolShare = 100.0 / 480;
constexpr int scrollStep = 37;

/// A disc with a soft edge, on clear ground.
Image symbolImage(int size) {
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Depth is 1 at the centre, 0 at the rim and negative in the corners, so the outer
            // eighth of the radius fades. At size 64, x 62 and y 32 give a depth of 0.0625, which
            // is half opacity and an alpha of 127.
            const double depth = 1 - std::hypot(2.0 * x / size - 1, 2.0 * y / size - 1);
            image.row(y)[x] = static_cast<Pixel>(std::clamp(depth * 8, 0.0, 1.0) * 255) << 24U | 0xf5c443U;
        }
    }
    return image;
}

}  // namespace

struct BareWindow::Parts {
    explicit Parts(const WindowOptions& options)
        : native(options), renderer(SDL_CreateRenderer(native.get(), -1, SDL_RENDERER_SOFTWARE), SDL_DestroyRenderer) {
        if (!renderer) failInSdl("start the software renderer");
    }

    void makePictures() {
        const PixelRect screen = PixelRect::snapped({0, 0, native.pixelSize().width, native.pixelSize().height});
        symbolSize = snapToPixel(screen.height * symbolShare);
        backdrop = textureOf(Image(screen.width, screen.height, 0xff1c1450), SDL_PIXELFORMAT_XRGB8888);
        symbol = textureOf(symbolImage(symbolSize), SDL_PIXELFORMAT_ARGB8888);
    }

    /// The renderer owns it.
    SDL_Texture* textureOf(const Image& image, SDL_PixelFormatEnum format) const {
        return SDL_CreateTextureFromSurface(renderer.get(), surfaceOver(image, format).get());
    }

    // Declared before the renderer, so that the window outlives what draws in it.
    NativeWindow native;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
    SDL_Texture* backdrop = nullptr;
    SDL_Texture* symbol = nullptr;
    int symbolSize = 0;
    int scroll = 0;
};

BareWindow::BareWindow(const WindowOptions& options) : parts_(std::make_unique<Parts>(options)) {
    SDL_RenderClear(parts_->renderer.get());
    SDL_RenderPresent(parts_->renderer.get());
}

BareWindow::~BareWindow() = default;

void BareWindow::drawFrame() {
    if (parts_->backdrop == nullptr) parts_->makePictures();
    SDL_PumpEvents();
    SDL_Renderer* renderer = parts_->renderer.get();
    const int size = parts_->symbolSize;
    // Wraps within half a symbol: at size 100 the offsets run 37, 24, 11, 48.
    parts_->scroll = (parts_->scroll + scrollStep) % (size / 2);
    SDL_RenderCopy(renderer, parts_->backdrop, nullptr, nullptr);
    for (int i = 0; i < columns * rows; ++i) {
        // Evaluated from left to right, so the division gives a whole row first: symbol 10 at size
        // 100 and scroll 37 lands at x 200, y 137.
        const SDL_Rect cell{i % columns * size, i / columns * size + parts_->scroll, size, size};
        SDL_RenderCopy(renderer, parts_->symbol, nullptr, &cell);
    }
    SDL_RenderPresent(renderer);
}

}  // namespace sarvento
