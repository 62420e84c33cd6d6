/*
 * Fits a text into its box: breaks it into lines, finds the largest em at which they fit, and
 * centres them from top to bottom. Widths are measured in ems, so they hold at every size, and
 * only the finished layout is in box units. The breaks depend on the em and the em on the breaks,
 * so wrapping text is broken again at smaller ems until the two agree.
 */
#include "platform/render/text_layout.h"

#include "platform/render/typeface.h"

namespace sarvento {
namespace {

using Letters = std::u32string_view;

constexpr double linePitch = 1.2;  // In ems.
/// Smaller text may break into fewer lines, so wrapping text shrinks by steps.
constexpr double shrinkStep = 0.97;

/// Works in ems, in which a line is the same at every size.
class Typesetter {
public:
    explicit Typesetter(const Text& text)
        : style_(text.style), box_(text.size), letters_(decodeUtf8(text.text)), capHeight_(capHeightOf(style_.font)) {}

    TextLayout fit() const {
        for (double em = style_.size;;) {
            const std::vector<Letters> lines = breakLines(box_.width / em);
            const double fitting = largestEmFor(lines);
            if (fitting >= em) return arrange(lines, em);
            // From a size of 40, lines that fit at 39 are simply set at 39, which is within one
            // step (38.8). If they fit only at 30, the text is broken anew for 38.8, then about
            // 37.6, and so on.
            if (!style_.wraps || fitting >= em * shrinkStep) return arrange(lines, fitting);
            em *= shrinkStep;
        }
    }

private:
    double stepAfter(Letters line, std::size_t index) const {
        if (index + 1 == line.size()) return advanceOf(style_.font, line[index], 0);
        // Spacing is given at the style's own size; in ems it shrinks with the text.
        return advanceOf(style_.font, line[index], line[index + 1]) + style_.spacing / style_.size;
    }

    double widthOf(Letters line) const {
        double width = 0;
        for (std::size_t i = 0; i < line.size(); ++i) width += stepAfter(line, i);
        return width;
    }

    double heightOf(std::size_t lines) const { return capHeight_ + linePitch * (static_cast<double>(lines) - 1); }

    double largestEmFor(const std::vector<Letters>& lines) const {
        // No lines count as one, since `heightOf(0)` would subtract a whole pitch and could turn
        // negative.
        double em = box_.height / heightOf(std::max<std::size_t>(lines.size(), 1));
        for (const Letters line : lines) {
            if (const double width = widthOf(line); width > 0) em = std::min(em, box_.width / width);
        }
        return em;
    }

    std::vector<Letters> breakLines(double room) const {
        std::vector<Letters> lines;
        for (Letters rest = letters_; !rest.empty();) {
            const Letters paragraph = rest.substr(0, rest.find(U'\n'));
            lines.push_back(style_.wraps ? wordsThatFit(paragraph, room) : paragraph);
            // Also skips the space or newline that ended the line; the last line has none, hence
            // the minimum.
            rest.remove_prefix(std::min(lines.back().size() + 1, rest.size()));
        }
        return lines;
    }

    /// At least one word, however long.
    Letters wordsThatFit(Letters paragraph, double room) const {
        Letters line = paragraph.substr(0, paragraph.find(U' '));
        while (line.size() < paragraph.size()) {
            const Letters longer = paragraph.substr(0, paragraph.find(U' ', line.size() + 1));
            if (widthOf(longer) > room) break;
            line = longer;
        }
        return line;
    }

    TextLayout arrange(const std::vector<Letters>& lines, double em) const {
        TextLayout layout{
            .em = em, .capHeight = capHeight_ * em, .outlineWidth = style_.outlineWidth * em / style_.size};
        // Centres the block from the first capitals' tops to the last baseline, leaving descenders
        // out. In a box 100 high, one line with capitals of 35 has its top at 32.5 and its
        // baseline at 67.5.
        double baseline = (box_.height - heightOf(lines.size()) * em) / 2 + layout.capHeight;
        for (const Letters line : lines) {
            layout.lines.push_back({place(line, em), baseline});
            baseline += linePitch * em;
        }
        return layout;
    }

    std::vector<TextLayout::Letter> place(Letters line, double em) const {
        const double spare = box_.width - widthOf(line) * em;
        double x = style_.align == Align::Left ? 0 : style_.align == Align::Centre ? spare / 2 : spare;
        std::vector<TextLayout::Letter> placed;
        for (std::size_t i = 0; i < line.size(); ++i) {
            placed.push_back({line[i], x});
            x += stepAfter(line, i) * em;
        }
        return placed;
    }

    const TextStyle& style_;
    Size box_;
    // The broken lines are views into this string.
    std::u32string letters_;
    double capHeight_;
};

}  // namespace

TextLayout layOut(const Text& text) {
    // The style's size is a divisor, and a box without area has no em that fits.
    if (text.size.width <= 0 || text.size.height <= 0 || text.style.size <= 0) return {};
    return Typesetter(text).fit();
}

}  // namespace sarvento
