#pragma once

#include "runtime/library.h"

namespace sarvento {

/// The host and its control buttons.
void addHostClips(Library& library);

}  // namespace sarvento
