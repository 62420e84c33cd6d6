/*
 * Turns PNG or JPEG bytes into an image of a wanted size, and writes images out as PNG. A decoded
 * picture stays in one of two byte layouts, and the scaler makes each target row in two passes: it
 * sums source rows into one line, then sums along that line and reorders the channels.
 */
#include "platform/render/image.h"

#include <SDL_image.h>

#include "platform/render/area_filter.h"
#include "platform/render/quad.h"
#include "platform/render/surface.h"

namespace sarvento {
namespace {

/// Left to itself, SDL_image would set up its codecs on several threads at once.
void prepareCodecs() {
    // A static is initialised once, and other threads that get here meanwhile wait for it.
    [[maybe_unused]] static const int prepared = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Surface decode(std::string_view bytes) {
    prepareCodecs();
    Surface surface = ownSurface(IMG_Load_RW(streamOver(bytes), SDL_TRUE), "decode a picture");
    const auto format = surface->format->format;
    // The scaler takes these two as they are, with three or four bytes to a pixel; everything else
    // is converted.
    if (format == SDL_PIXELFORMAT_RGB24 || format == SDL_PIXELFORMAT_RGBA32) return surface;
    return ownSurface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert a picture");
}

/// A weighted sum of quads, rounded to the nearest.
class QuadSum {
public:
    void add(Quad quad, Lanes weight) {
        blueRed_ += blueAndRed(quad) * weight;
        greenAlpha_ += greenAndAlpha(quad) * weight;
    }
    Quad result() const { return joinWeighted(blueRed_ + fullWeight / 2, greenAlpha_ + fullWeight / 2); }

private:
    Lanes blueRed_{};
    Lanes greenAlpha_{};
};

/// Scales a decoded picture down its columns, sixteen bytes at a time whatever its format, and then along each row.
class Scaler {
public:
    // The width is rounded up because sumAcross() always makes four pixels, though the step still
    // follows the true width. The line has a pixel to spare because inLine() reads four bytes even
    // from a last pixel of three.
    Scaler(const SDL_Surface& source, int width, int height)
        : source_(source),
          pixelBytes_(source.format->BytesPerPixel),
          across_(source.w, roundUpToQuads(width), 0, 1.0 * source.w / width, AreaFilter::Beyond::Edge),
          down_(source.h, height, 0, 1.0 * source.h / height, AreaFilter::Beyond::Edge),
          line_(roundUpToQuads(source.w + 1)) {}

    void scaleRow(int y, Pixel* row, int width) {
        // Words, not pixels: a row of 5 RGB pixels with a pitch of 16 is 4 words. Going down a
        // column, it does not matter which channel a byte holds.
        const int words = source_.pitch / static_cast<int>(sizeof(Pixel));
        forEachQuad(words, [&](int x, int count) { storeQuad(&line_[x], sumDown(down_[y], x, count)); });
        forEachQuad(width, [&](int x, int count) { storeQuad(row + x, toArgb(sumAcross(x)), count); });
    }

private:
    bool hasAlpha() const { return pixelBytes_ == sizeof(Pixel); }

    Quad sumDown(AreaFilter::Taps taps, int word, int count) const {
        QuadSum sum;
        for (const std::uint16_t weight : taps.weights) {
            const Quad quad = loadQuad(reinterpret_cast<const Pixel*>(rowOf(source_, taps.first++)) + word, count);
            // Multiplied before summing, so that the colour of transparent pixels does not bleed
            // into their neighbours. Without alpha, the top byte is just another colour.
            sum.add(hasAlpha() ? premultiplied(quad) : quad, Lanes{} + weight);
        }
        return sum.result();
    }

    Quad sumAcross(int x) const {
        const AreaFilter::Taps a = across_[x], b = across_[x + 1], c = across_[x + 2], d = across_[x + 3];
        QuadSum sum;
        for (int tap = 0; tap < static_cast<int>(across_.tapCount()); ++tap) {
            sum.add(Quad{inLine(a.first + tap), inLine(b.first + tap), inLine(c.first + tap), inLine(d.first + tap)},
                    perPixel(Quad{a.weights[tap], b.weights[tap], c.weights[tap], d.weights[tap]}));
        }
        return sum.result();
    }

    Pixel inLine(std::size_t x) const {
        Pixel pixel = 0;
        // Pixels of three bytes are not aligned, hence the copy. The fourth byte is then the next
        // pixel's, and toArgb() overwrites it.
        std::memcpy(&pixel, reinterpret_cast<const std::uint8_t*>(line_.data()) + x * pixelBytes_, sizeof pixel);
        return pixel;
    }

    Quad toArgb(Quad abgr) const {
        static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
        // Swaps red and blue: 0xff112233 becomes 0xff332211.
        const Quad argb = (abgr & 0xff00ff00) | (abgr >> 16 & 0xff) | (abgr & 0xff) << 16;
        return hasAlpha() ? argb : argb | opaqueBlack;
    }

    const SDL_Surface& source_;
    std::size_t pixelBytes_;
    AreaFilter across_;
    AreaFilter down_;
    std::vector<Pixel> line_;  // One row, scaled only down; still in the source's format.
};

}  // namespace

Image decodeImage(std::string_view bytes, int width, int height) {
    const Surface source = decode(bytes);
    // It refers to the surface, which must outlive it, and reuses one line for every row, so it
    // cannot be shared between threads.
    Scaler scaler(*source, width, height);
    Image image(width, height);
    for (int y = 0; y < height; ++y) scaler.scaleRow(y, image.row(y), width);
    return image;
}

void savePng(const Image& image, const std::filesystem::path& path) {
    prepareCodecs();
    const Surface surface = surfaceOver(image, SDL_PIXELFORMAT_XRGB8888);
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) failInSdl("write " + path.string());
}

}  // namespace sarvento
