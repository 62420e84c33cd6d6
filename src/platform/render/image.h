#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/render/memory.h"
#include "platform/render/pixel_rect.h"

namespace sarvento {

/// 0xAARRGGBB, the colours multiplied by the alpha.
using Pixel = std::uint32_t;

constexpr Pixel opaqueBlack = 0xff000000;

template <typename Cell>
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<Cell> pixels;  // Row by row, from the top.

    Grid() = default;
    Grid(int width, int height, Cell fill = {}) : width(width), height(height) {
        pixels.reserve(bounds().pixelCount());
        preferHugePages(pixels.data(), pixels.capacity() * sizeof(Cell));
        pixels.assign(bounds().pixelCount(), fill);
    }

    PixelRect bounds() const { return {0, 0, width, height}; }
    std::size_t bytes() const { return pixels.size() * sizeof(Cell); }
    Cell* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const Cell* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }

    bool operator==(const Grid&) const = default;
};

using Image = Grid<Pixel>;
/// How much of each pixel a shape covers, from 0 to 255.
using Mask = Grid<std::uint8_t>;

/// Decodes a PNG or JPEG and scales it to the given size. Throws when it cannot.
Image decodeImage(std::string_view bytes, int width, int height);

/// For an opaque image, such as a frame. Throws when the file cannot be written.
void savePng(const Image& image, const std::filesystem::path& path);

}  // namespace sarvento
