/*
 * Places the asset pack in the program's read-only data and parses it at the first request into a
 * map by name. Names and bytes are views into that data, so they stay valid while the program
 * runs.
 */
#include "runtime/assets/assets.h"

#include <charconv>
#include <stdexcept>
#include <string>

// The pack that tools/bake.py writes.
asm(".pushsection .rodata\n"
    "sarventoPackBegin: .incbin \"" SARVENTO_ASSET_PACK
    "\"\n"
    "sarventoPackEnd:\n"
    ".popsection");
extern "C" const char sarventoPackBegin[];
extern "C" const char sarventoPackEnd[];

namespace sarvento {
namespace {

// Each word must be followed by a space or a line feed, which is removed with it.
std::string_view takeWord(std::string_view& pack) {
    const std::string_view word = pack.substr(0, pack.find_first_of(" \n"));
    pack.remove_prefix(word.size() + 1);
    return word;
}

int takeNumber(std::string_view& pack) {
    const std::string_view word = takeWord(pack);
    int number = 0;
    // A word that is not a number leaves 0.
    std::from_chars(word.data(), word.data() + word.size(), number);
    return number;
}

std::map<std::string_view, Asset> readPack(std::string_view pack) {
    std::map<std::string_view, Asset> assets;
    while (!pack.empty()) {
        // Braces evaluate in order, which the reading relies on: after "sun 40 30 5" and a line
        // feed come 5 raw bytes, then the next name. Being taken by size, the bytes may contain
        // spaces and line feeds.
        Asset asset{.name = takeWord(pack), .width = takeNumber(pack), .height = takeNumber(pack)};
        const int size = takeNumber(pack);
        asset.bytes = pack.substr(0, size);
        pack.remove_prefix(size);
        if (!assets.emplace(asset.name, asset).second) {
            throw std::logic_error("two assets are named " + std::string(asset.name));
        }
    }
    return assets;
}

}  // namespace

const std::map<std::string_view, Asset>& embeddedAssets() {
    // A local static is initialised once, even when several threads ask first together.
    static const auto assets = readPack({sarventoPackBegin, sarventoPackEnd});
    return assets;
}

const Asset& embeddedAsset(std::string_view name) {
    const auto found = embeddedAssets().find(name);
    if (found == embeddedAssets().end()) throw std::logic_error("no asset is named " + std::string(name));
    return found->second;
}

}  // namespace sarvento
