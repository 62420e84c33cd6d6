#pragma once

// SDL's own images. Only source files include this, so that SDL stays out of the interfaces.

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "platform/render/image.h"

namespace sarvento {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] inline void failInSdl(const std::string& attempt) {
    throw std::runtime_error("cannot " + attempt + ": " + SDL_GetError());
}

/// Takes over what an SDL function has made, or throws its error.
inline Surface ownSurface(SDL_Surface* surface, const std::string& attempt) {
    if (surface == nullptr) failInSdl(attempt);
    return {surface, SDL_FreeSurface};
}

/// Lets SDL read the image's pixels, without a copy.
inline Surface surfaceOver(const Image& image, SDL_PixelFormatEnum format) {
    return ownSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), image.width,
                                                         image.height, 32, image.width * 4, format),
                      "wrap an image");
}

inline const std::uint8_t* rowOf(const SDL_Surface& surface, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
}

inline SDL_RWops* streamOver(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace sarvento
