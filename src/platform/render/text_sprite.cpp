/*
 * Paints a laid-out text into a sprite. The constructor does the geometry: it scales each letter's
 * area from ems to pixels and unites these areas, with a margin, into the sprite's own. Then
 * `paint` stamps the letters into one coverage mask, grows that into the outline, and colours both
 * pixel by pixel, the fill over the outline.
 */
#include "platform/render/text_sprite.h"

#include "platform/render/mask.h"
#include "platform/render/pixel.h"
#include "platform/render/text_layout.h"
#include "platform/render/typeface.h"

namespace sarvento {
namespace {

// Stretches 0 to 255 onto 0 to 256: 127 stays 127, 128 becomes 129 and 255 becomes 256.
constexpr std::uint16_t weightOf(std::uint8_t coverage) {
    return coverage + coverage / 128;
}

/// Works in pixels, from the origin of the text's box.
class TextPainter {
public:
    TextPainter(const Text& text, Point density)
        : style_(text.style),
          density_(density),
          layout_(layOut(text)),
          outlineRadius_(layout_.outlineWidth * (density.x + density.y) / 2) {
        for (const TextLayout::Line& line : layout_.lines) {
            for (const TextLayout::Letter& letter : line.letters) place(letter, baselineOf(line));
        }
        // The outline is grown in a mask of this size, so the room for it must be added here.
        area_ = area_.grown(ceilToPixel(outlineRadius_) + 1);
    }

    Sprite paint() const {
        const Mask letters = stampLetters();
        const Mask outline = outlineRadius_ > 0 ? grown(letters, outlineRadius_) : Mask(area_.width, area_.height);
        const Pixel outlineColor = toPixel(style_.outline);
        Image image(area_.width, area_.height);
        for (int y = 0; y < image.height; ++y) {
            // The gradient is vertical, so one colour serves the row, taken at the middle of its
            // height.
            const Pixel fill = fillAt(area_.y + y + 0.5);
            for (int x = 0; x < image.width; ++x) {
                const std::uint8_t inner = letters.row(y)[x];
                const std::uint8_t outer = outline.row(y)[x];
                if (inner == 0 && outer == 0) continue;
                image.row(y)[x] = over(weighted(fill, weightOf(inner)), weighted(outlineColor, weightOf(outer)));
            }
        }
        return Sprite(image, area_.x, area_.y);
    }

private:
    struct Placed {
        const Mask* shape;
        Rect area;
    };

    /// Between two rows of pixels, which keeps the letters' feet sharp.
    double baselineOf(const TextLayout::Line& line) const { return snapToPixel(line.baseline * density_.y); }

    void place(const TextLayout::Letter& letter, double baseline) {
        const Point em = density_ * layout_.em;
        const Glyph& glyph = glyphOf(style_.font, letter.code, em.y);
        if (glyph.area.isEmpty()) return;
        // Only the baseline is snapped; sideways a letter may start at any fraction of a pixel,
        // which keeps the spacing even.
        const Rect area = Matrix{.xx = em.x, .yy = em.y, .dx = letter.x * density_.x, .dy = baseline} * glyph.area;
        // A pointer is enough, because remembered glyphs are neither moved nor erased.
        placed_.push_back({&glyph.mask, area});
        area_ = area_.united(PixelRect::covering(area));
    }

    Mask stampLetters() const {
        const Matrix toMask = Matrix::translation({-1.0 * area_.x, -1.0 * area_.y});
        Mask letters(area_.width, area_.height);
        for (const auto& [shape, area] : placed_) stamp(letters, *shape, toMask * area);
        return letters;
    }

    /// Each line has the whole gradient over the height of its capitals.
    Pixel fillAt(double y) const {
        constexpr double descent = 0.26;  // In ems: how far below its baseline a line's colour is kept.
        const double capHeight = layout_.capHeight * density_.y;
        for (const TextLayout::Line& line : layout_.lines) {
            const double below = y - baselineOf(line);
            // The gradient's position is 0 at the top of the capitals and 1 at the baseline: with
            // capitals of 70 pixels, a row 35 above the baseline gets 0.5. Rows past the descent
            // fall to the next line.
            if (below < descent * layout_.em * density_.y) return Gradient(style_.fill).at(1 + below / capHeight);
        }
        return toPixel(style_.fill.bottom);
    }

    const TextStyle& style_;
    Point density_;
    TextLayout layout_;
    double outlineRadius_;
    std::vector<Placed> placed_;
    PixelRect area_;
};

}  // namespace

Sprite rasteriseText(const Text& text, Point density) {
    return TextPainter(text, density).paint();
}

}  // namespace sarvento
