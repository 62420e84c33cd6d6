#pragma once

#include "slots/engine/cabinet/slot_theme.h"

namespace sarvento {

/// The game's scene behind a veil of its own darkest colours, from 0 (none) to 1 (opaque). Merely dimmed, a light
/// scene would turn grey.
inline void addScenery(Clip& clip, const SlotTheme& theme, double veil) {
    const Palette& palette = theme.palette;
    clip.addPicture(theme.picture("scene"), pageArea);
    clip.addBox(pageArea, {.fill = {palette.well.withAlpha(veil), palette.panel.bottom.withAlpha(veil)}});
}

}  // namespace sarvento
