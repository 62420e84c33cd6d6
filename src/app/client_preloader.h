#pragma once

#include "runtime/display/clip.h"

namespace sarvento {

/// The loading picture: as high as the screen, in its own proportions, and centred.
class ClientPreloader final : public Clip {
public:
    ClientPreloader(double displayWidth, double displayHeight);

    /// Lays a notice over the picture, saying why the game cannot start.
    void showFailure(const std::string& reason);
};

void addPreloaderClip(Library& library);

}  // namespace sarvento
