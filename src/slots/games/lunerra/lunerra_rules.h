#pragma once

#include "slots/engine/rules/slot_properties.h"

namespace sarvento {

/// The wild stands three cells high, and twenty free games pay four times.
const SlotRules& lunerraRules();

struct LunerraProperties : SlotProperties {
    explicit LunerraProperties(Callback saveHandler) : SlotProperties(lunerraRules(), std::move(saveHandler)) {}
};

/// Which third of a wild block a cell shows.
enum class WildPiece { None = -1, Bottom, Middle, Top };

WildPiece wildPieceAt(const Column& column, int row);

}  // namespace sarvento
