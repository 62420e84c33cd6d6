#pragma once

#include "runtime/library.h"

namespace sarvento {

/// Every clip and sound of the game.
const Library& movieLibrary();

}  // namespace sarvento
