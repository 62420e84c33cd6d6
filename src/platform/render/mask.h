#pragma once

#include "platform/render/image.h"

namespace sarvento {

/// Adds `shape` to `target`, scaled to fill `area`. That need not lie on whole pixels.
void stamp(Mask& target, const Mask& shape, const Rect& area);

/// The shape grown by `radius` pixels all round. The mask must have that much room, and a pixel more, at its edges.
Mask grown(const Mask& shape, double radius);

}  // namespace sarvento
