#pragma once

#include <vector>

#include "runtime/display/art.h"

namespace sarvento {

/// A text broken into lines and fitted to its box, in the box's units.
struct TextLayout {
    struct Letter {
        char32_t code;
        double x;
    };
    struct Line {
        std::vector<Letter> letters;
        double baseline;
    };

    double em = 0;
    double capHeight = 0;
    double outlineWidth = 0;
    std::vector<Line> lines;
};

TextLayout layOut(const Text& text);

}  // namespace sarvento
