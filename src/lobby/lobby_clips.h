/*
 * Declares the function that registers the lobby's clips in a library.
 */
#pragma once

#include "runtime/library.h"

namespace sarvento {

void addLobbyClips(Library& library);

}  // namespace sarvento
