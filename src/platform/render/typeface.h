#pragma once

#include <string>

#include "platform/render/image.h"
#include "runtime/display/art.h"

// The embedded fonts. Lengths are in ems. Any thread may ask, and answers are remembered.

namespace sarvento {

/// A letter, drawn large so that it can be scaled down to any size and to any fraction of a pixel.
struct Glyph {
    Mask mask;
    Rect area;  // From the pen's position on the baseline.
};

double capHeightOf(Font font);
/// How far the pen moves from `letter` to `next`, with kerning. At the end of a line `next` is 0.
double advanceOf(Font font, char32_t letter, char32_t next);
/// Fine enough for an em of that many pixels.
const Glyph& glyphOf(Font font, char32_t letter, double emPixels);

std::u32string decodeUtf8(const std::string& text);

}  // namespace sarvento
