#pragma once

#include "runtime/library.h"

namespace sarvento {

/// The sounds of the machine itself, which all games and both bonus pages use. They are in C major.
void addSharedSounds(Library& library);

}  // namespace sarvento
