#pragma once

namespace sarvento {

// A cover's lights run in groups. Each diagonal of covers starts one group on, so the lights sweep across the screen.
constexpr int lightGroups = 3;
constexpr int framesPerLight = 2;

}  // namespace sarvento
