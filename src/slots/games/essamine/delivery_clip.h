#pragma once

#include "runtime/display/clip.h"

namespace sarvento {

/// Adds `bonus_animation_mc`, in whose `animation_mc` the angel flies a heart to each of the fifteen cells. Nothing of
/// it shows on the first and the last frame of a flight.
void addDeliveries(Clip& page);

}  // namespace sarvento
