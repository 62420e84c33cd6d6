#pragma once

#include "runtime/display/art.h"
#include "runtime/library.h"

namespace sarvento {

/// The pay lines and their bet markers, which all games share.
void addLineClips(Library& library);

/// Lines count from 1.
Color lineColor(int line);

}  // namespace sarvento
