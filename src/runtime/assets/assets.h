#pragma once

#include <map>
#include <string_view>

namespace sarvento {

/// A picture ("korvane/sun") or a font ("fonts/RobotoSlab-Bold") embedded in the program.
struct Asset {
    std::string_view name;
    int width = 0;  // In drawing units; the encoded picture has several pixels to each.
    int height = 0;
    std::string_view bytes;  // PNG, JPEG (for an opaque picture) or OpenType.
};

const std::map<std::string_view, Asset>& embeddedAssets();

/// A missing asset is a programming error, and throws.
const Asset& embeddedAsset(std::string_view name);

}  // namespace sarvento
