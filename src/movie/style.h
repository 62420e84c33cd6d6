/*
 * Constants and constexpr functions give pages a common look. Each style function returns a
 * TextStyle by value that sets font, size and fill, and leaves the fields it does not name at
 * their defaults. A Palette starts out with the house colours, so a page's own one need name only
 * the fields that differ.
 */
#pragma once

// The colours and lettering that all pages share.

#include "runtime/display/art.h"

namespace sarvento {

constexpr Rect pageArea{0, 0, 640, 480};

constexpr Color white = rgb(0xffffff);
constexpr Color ink = rgb(0x140a1c);
constexpr Color amountGold = rgb(0xffd75e);
constexpr Color winGreen = rgb(0x9dff8a);
constexpr Color iceBlue = rgb(0x7fe9ff);

constexpr Paint goldPaint{rgb(0xfff6c4), rgb(0xf0a828)};
constexpr Paint brassPaint{rgb(0xffeaa6), rgb(0x8a5414)};
constexpr Paint redPaint{rgb(0xff7a6a), rgb(0xb00c26)};
constexpr Paint greenPaint{rgb(0x7fe070), rgb(0x0c7a3a)};
constexpr Paint amberPaint{rgb(0xffd870), rgb(0xd96c04)};
constexpr Paint blackPaint{rgb(0x565a6c), rgb(0x0c0d14)};

/// The colours of a page's panels.
struct Palette {
    Paint panel{rgb(0x2a2160), rgb(0x0d0a26)};
    Paint trim = brassPaint;
    Color well = rgb(0x04030f);
    Color wellBorder = rgb(0x6b5aa8);
    Color caption = rgb(0xb9aee8);
    Paint heading = goldPaint;
};

/// For everything that belongs to no one game.
constexpr Palette housePalette;

constexpr TextStyle amountStyle(double size, Color color = amountGold, Align align = Align::Right) {
    return {.font = Font::Display, .size = size, .fill = color, .align = align};
}

constexpr TextStyle promptStyle(double size, Paint fill = white) {
    // Letter spacing grows with the size: 44 gives 2.
    return {.font = Font::Display, .size = size, .fill = fill, .spacing = size / 22};
}

constexpr TextStyle captionStyle(Color color, Align align = Align::Left, double size = 11) {
    return {.font = Font::Body, .size = size, .fill = color, .align = align, .spacing = 0.8};
}

constexpr TextStyle paragraphStyle(double size, Color color = white, Align align = Align::Left) {
    // Of the styles here only this one turns wrapping on, for text that may need several lines.
    return {.font = Font::Body, .size = size, .fill = color, .align = align, .wraps = true};
}

/// Outlined, to stand on any picture.
constexpr TextStyle headingStyle(Font font, double size, Paint fill = goldPaint) {
    // Spacing and outline grow with the size, but a script font gets no spacing. At size 66 the
    // outline is 4 wide and the letters of other fonts stand 2.2 apart.
    return {.font = font,
            .size = size,
            .fill = fill,
            .spacing = font == Font::Script ? 0 : size / 30,
            .outlineWidth = 1 + size / 22};
}

}  // namespace sarvento
