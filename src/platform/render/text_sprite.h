/*
 * Turns a text into pixels, at `density` pixels per box unit.
 */
#pragma once

#include "platform/render/sprite.h"

namespace sarvento {

Sprite rasteriseText(const Text& text, Point density);

}  // namespace sarvento
