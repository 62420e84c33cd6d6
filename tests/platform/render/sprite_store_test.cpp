#include "platform/render/sprite_store.h"

#include <gtest/gtest.h>

#include "runtime/assets/assets.h"

namespace sarvento {
namespace {

// A page waits for its backdrop, the one picture that a single thread decodes while the others share the rest. A PNG
// of that size takes twice as long as a JPEG, which the baker makes of every picture that nothing shows through.
TEST(SpriteStore, EveryBackdropIsOpaqueAndSoBakedAsAJpeg) {
    int backdrops = 0;
    for (const auto& [name, asset] : embeddedAssets()) {
        if (!SpriteStore::isBackdrop(Picture{&asset, {1.0 * asset.width, 1.0 * asset.height}})) continue;
        ++backdrops;
        EXPECT_TRUE(asset.bytes.starts_with("\xff\xd8")) << name << " lets the screen behind it show through";
    }
    EXPECT_GT(backdrops, 11);
}

}  // namespace
}  // namespace sarvento
