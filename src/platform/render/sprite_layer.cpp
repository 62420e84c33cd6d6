#include "platform/render/layer.h"

namespace sarvento {
namespace {

/// Copies the sprite pixel for pixel.
class RestingSprite final : public Layer {
public:
    RestingSprite(std::shared_ptr<const Sprite> sprite, const DrawItem& item)
        : Layer(item.placement), sprite_(std::move(sprite)) {
        const PixelRect box = PixelRect::snapped(item.placement.toScreen * boundsOf(item.art));
        const PixelRect ink = sprite_->ink.moved(box.x, box.y);
        image_ = ink.grown(Sprite::margin);
        // A picture ends exactly where its neighbour begins, while letters may overhang.
        setArea(std::holds_alternative<Picture>(item.art) ? ink.intersected(box) : ink);
        if (sprite_->isOpaque) setOpaqueArea(ink);
    }

    void paint(Pixel* row, int y, int left, int right) const override {
        const Pixel* source = sprite_->image.row(y - image_.y) + (left - image_.x);
        if (sprite_->isOpaque && brush_.isPlain()) {
            std::copy_n(source, right - left, row + left);
        } else {
            brush_.paint(row + left, right - left, [source](int x, int count) { return loadQuad(source + x, count); });
        }
    }

private:
    std::shared_ptr<const Sprite> sprite_;
    PixelRect image_;  // On the screen.
};

/// One coordinate in a sprite's image, as it changes along a row of the screen. It is kept in fixed point, so that it
/// is exactly known where it leaves the image.
class Walk {
public:
    static constexpr int fractionBits = 16;

    Walk(double start, double step) : start_(toFixed(start)), step_(toFixed(step)) {}

    /// Narrows a run of the row to where there is a pixel on both sides of the coordinate.
    void keepWithin(int size, int& left, int& right) const {
        const std::int64_t last = toFixed(size - 1) - 1;
        if (step_ == 0) {
            if (start_ < 0 || start_ > last) right = left;
            return;
        }
        const double toFirst = static_cast<double>(-start_) / static_cast<double>(step_);
        const double toLast = static_cast<double>(last - start_) / static_cast<double>(step_);
        left = std::max(left, ceilToPixel(std::min(toFirst, toLast)));
        right = std::min(right, floorToPixel(std::max(toFirst, toLast)) + 1);
    }

    std::uint32_t at(int x) const { return static_cast<std::uint32_t>(start_ + step_ * x); }

private:
    static std::int64_t toFixed(double value) { return std::llround(value * (1 << fractionBits)); }

    std::int64_t start_;
    std::int64_t step_;
};

/// Reads an image between its pixels.
struct BilinearSampler {
    const Pixel* pixels;
    std::size_t stride;
    Walk across;
    Walk down;

    /// For the four screen pixels from `x`. Those beyond `count` repeat the last, so as to stay inside the image.
    Quad operator()(int x, int count) const {
        const int xs[] = {x, x + std::min(1, count - 1), x + std::min(2, count - 1), x + count - 1};
        const Pixel* corners[] = {cornerAt(xs[0]), cornerAt(xs[1]), cornerAt(xs[2]), cornerAt(xs[3])};
        const auto [topLeft, topRight] = pairsAt(corners, 0);
        const auto [bottomLeft, bottomRight] = pairsAt(corners, stride);
        if (isClear(topLeft | topRight | bottomLeft | bottomRight)) return Quad{};
        const Lanes rightward = fractionsOf(across, x);
        return mixed(mixed(topLeft, topRight, rightward), mixed(bottomLeft, bottomRight, rightward),
                     fractionsOf(down, x));
    }

    const Pixel* cornerAt(int x) const {
        return pixels + (down.at(x) >> Walk::fractionBits) * stride + (across.at(x) >> Walk::fractionBits);
    }

    /// The pixels at four places, and their neighbours to the right.
    static std::pair<Quad, Quad> pairsAt(const Pixel* const* places, std::size_t offset) {
        const auto pair = [&](int place) {
            std::uint64_t both = 0;
            std::memcpy(&both, places[place] + offset, sizeof both);
            return both;
        };
        const auto first = reinterpret_cast<Quad>(QuadHalves{pair(0), pair(1)});
        const auto second = reinterpret_cast<Quad>(QuadHalves{pair(2), pair(3)});
        return {__builtin_shufflevector(first, second, 0, 2, 4, 6), __builtin_shufflevector(first, second, 1, 3, 5, 7)};
    }

    static Lanes fractionsOf(const Walk& walk, int x) {
        const Quad positions = walk.at(x) + Quad{0, 1, 2, 3} * (walk.at(1) - walk.at(0));
        return perPixel(positions >> (Walk::fractionBits - 8) & 0xff);
    }
};

/// Samples the sprite through any matrix.
class PosedSprite final : public Layer {
public:
    PosedSprite(std::shared_ptr<const Sprite> sprite, const DrawItem& item)
        : Layer(item.placement), sprite_(std::move(sprite)) {
        // The image's coordinates are whole at the centres of its pixels.
        const PixelRect image = sprite_->ink.grown(Sprite::margin);
        const Matrix imageToScreen =
            item.placement.toScreen * pixelsToUnits(item) * Matrix::translation({image.x + 0.5, image.y + 0.5});
        const std::optional<Matrix> inverse = inverseOf(imageToScreen);
        if (!inverse) return;
        toImage_ = *inverse;
        setArea(PixelRect::covering(imageToScreen * Rect{0, 0, image.width - 1.0, image.height - 1.0}));
    }

    void paint(Pixel* row, int y, int left, int right) const override {
        const Image& image = sprite_->image;
        const Point start = toImage_ * Point{0.5, y + 0.5};
        const BilinearSampler sample{image.pixels.data(), static_cast<std::size_t>(image.width),
                                     Walk(start.x, toImage_.xx), Walk(start.y, toImage_.yx)};
        sample.across.keepWithin(image.width, left, right);
        sample.down.keepWithin(image.height, left, right);
        if (left >= right) return;
        brush_.paint(row + left, right - left, [sample, left](int x, int count) { return sample(left + x, count); });
    }

private:
    static Matrix pixelsToUnits(const DrawItem& item) {
        const Point density = item.placement.density;
        const auto* picture = std::get_if<Picture>(&item.art);
        if (picture == nullptr) return Matrix::scaling(1 / std::abs(density.x), 1 / std::abs(density.y));
        const PixelRect raster = rasterOf(picture->size, density);
        return Matrix::scaling(picture->size.width / raster.width, picture->size.height / raster.height);
    }

    std::shared_ptr<const Sprite> sprite_;
    Matrix toImage_;
};

}  // namespace

std::unique_ptr<Layer> spriteLayer(std::shared_ptr<const Sprite> sprite, const DrawItem& item) {
    if (isAtRest(item.placement)) return std::make_unique<RestingSprite>(std::move(sprite), item);
    return std::make_unique<PosedSprite>(std::move(sprite), item);
}

}  // namespace sarvento
