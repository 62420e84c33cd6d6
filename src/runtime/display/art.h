#pragma once

// The four things that can be drawn, as plain values, and the flat list of them that makes up one screen.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/assets/assets.h"
#include "runtime/display/geometry.h"

namespace sarvento {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    constexpr Color withAlpha(double opacity) const {
        return {red, green, blue, static_cast<std::uint8_t>(opacity * 255)};
    }
    bool operator==(const Color&) const = default;
};

constexpr Color rgb(std::uint32_t hex, double opacity = 1) {
    const auto byte = [hex](unsigned shift) { return static_cast<std::uint8_t>(hex >> shift); };
    return Color{byte(16), byte(8), byte(0)}.withAlpha(opacity);
}

/// One colour, or a gradient from top to bottom.
struct Paint {
    Color top;
    Color bottom;

    constexpr Paint() = default;
    constexpr Paint(Color both) : top(both), bottom(both) {}
    constexpr Paint(Color top, Color bottom) : top(top), bottom(bottom) {}
    bool operator==(const Paint&) const = default;
};

struct Picture {
    const Asset* asset = nullptr;
    Size size;

    bool operator==(const Picture&) const = default;
};

struct BoxStyle {
    Paint fill;
    double radius = 0;
    Paint border;
    double borderWidth = 0;  // Inside the box.

    bool operator==(const BoxStyle&) const = default;
};

/// A rectangle with rounded corners.
struct Box {
    Size size;
    BoxStyle style;

    bool operator==(const Box&) const = default;
};

/// Straight pieces with round joints and ends.
struct Polyline {
    std::vector<Point> points;
    double width = 1;
    Color color;

    bool operator==(const Polyline&) const = default;
};

enum class Font {
    Display,  // Bebas Neue: narrow, capitals only; amounts and prompts.
    Body,     // League Spartan: captions and running text.
    Slab,     // Roboto Slab
    Script,   // Lobster Two
    Serif,    // Linux Libertine
};

enum class Align { Left, Centre, Right };

struct TextStyle {
    Font font = Font::Display;
    double size = 20;  // The em, as in SVG.
    Paint fill = rgb(0xffffff);
    Align align = Align::Centre;
    double spacing = 0;  // Extra room between letters.
    double outlineWidth = 0;
    Color outline = rgb(0x140a1c);
    bool wraps = false;  // Breaks between words, besides at line feeds.

    bool operator==(const TextStyle&) const = default;
};

/// Text stands vertically centred in its box, by the height of its capitals, and shrinks until it fits.
struct Text {
    std::string text;
    Size size;
    TextStyle style;

    bool operator==(const Text&) const = default;
};

/// All but a polyline have their top left corner at the origin.
using Art = std::variant<Picture, Box, Polyline, Text>;

Rect boundsOf(const Art& art);

enum class Blend { Normal, Add };

/// Where and how a piece of art lands on the screen.
struct Placement {
    Matrix toScreen;
    /// Pixels per unit at rest, without poses: the resolution at which the art is worth keeping rasterised.
    Point density{1, 1};
    Rect clip;  // In pixels.
    double alpha = 1;
    double brightness = 1;
    Blend blend = Blend::Normal;

    bool operator==(const Placement&) const = default;
};

struct DrawItem {
    Art art;
    Placement placement;

    bool operator==(const DrawItem&) const = default;
};

/// Back to front.
using DrawList = std::vector<DrawItem>;

}  // namespace sarvento
