#pragma once

// Four pixels at a time, in the compiler's portable vectors. Arithmetic splits them into their even and their odd
// bytes, so that each channel has sixteen bits to be multiplied in.

#include <cstring>

#include "platform/render/image.h"

namespace sarvento {

using Quad = std::uint32_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using QuadBytes = std::uint8_t __attribute__((vector_size(16)));
using QuadHalves = std::uint64_t __attribute__((vector_size(16)));

constexpr int quadSize = 4;
/// The weight that leaves a channel as it is.
constexpr std::uint16_t fullWeight = 256;

inline std::uint16_t toWeight(double share) {
    return static_cast<std::uint16_t>(static_cast<int>(std::clamp(share, 0.0, 1.0) * 2 * fullWeight + 1) / 2);
}

constexpr int roundUpToQuads(int pixels) {
    return (pixels + quadSize - 1) / quadSize * quadSize;
}

/// Calls `step(x, count)` along a row. Only the last call can have a count below four, so the others compile to whole
/// loads and stores.
template <typename Step>
[[gnu::flatten]] void forEachQuad(int pixels, Step step) {
    int x = 0;
    for (; x + quadSize <= pixels; x += quadSize) step(x, quadSize);
    if (x < pixels) step(x, pixels - x);
}

inline Quad loadQuad(const Pixel* from, int count = quadSize) {
    Quad quad{};
    std::memcpy(&quad, from, count * sizeof(Pixel));
    return quad;
}

inline void storeQuad(Pixel* to, Quad quad, int count = quadSize) {
    std::memcpy(to, &quad, count * sizeof(Pixel));
}

inline bool isClear(Quad quad) {
    const auto halves = reinterpret_cast<QuadHalves>(quad);
    return (halves[0] | halves[1]) == 0;
}

inline Lanes blueAndRed(Quad quad) {
    return reinterpret_cast<Lanes>(quad) & 0xff;
}

inline Lanes greenAndAlpha(Quad quad) {
    return reinterpret_cast<Lanes>(quad) >> 8;
}

/// Puts weighted channels together again.
inline Quad joinWeighted(Lanes blueRed, Lanes greenAlpha) {
    return reinterpret_cast<Quad>((blueRed >> 8) | (greenAlpha & 0xff00));
}

/// One small number per pixel, in both of the pixel's lanes.
inline Lanes perPixel(Quad numbers) {
    return reinterpret_cast<Lanes>(numbers | numbers << 16);
}

inline Lanes alphaOf(Quad quad) {
    return perPixel(quad >> 24);
}

inline Quad weighted(Quad quad, Lanes weight) {
    return joinWeighted(blueAndRed(quad) * weight, greenAndAlpha(quad) * weight);
}

inline Quad mixed(Quad from, Quad to, Lanes weight) {
    const Lanes rest = fullWeight - weight;
    return joinWeighted(blueAndRed(from) * rest + blueAndRed(to) * weight,
                        greenAndAlpha(from) * rest + greenAndAlpha(to) * weight);
}

inline Quad over(Quad above, Quad below) {
    return above + weighted(below, fullWeight - alphaOf(above));
}

inline Quad added(Quad above, Quad below) {
    const auto light = reinterpret_cast<QuadBytes>(above);
    const auto room = reinterpret_cast<QuadBytes>(~below);
    return below + reinterpret_cast<Quad>(light < room ? light : room);
}

inline Quad premultiplied(Quad straight) {
    return weighted(straight | opaqueBlack, alphaOf(straight) + 1);
}

}  // namespace sarvento
