#pragma once

namespace sarvento {

/// Where a cover begins to open.
constexpr const char* openingLabel = "f1";

// A cover's lights run in groups. Each diagonal of covers starts one group on, so the lights sweep across the screen.
constexpr int lightGroups = 3;
constexpr int framesPerLight = 2;

}  // namespace sarvento
