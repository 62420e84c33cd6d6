#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sarvento {

struct Options {
    std::optional<std::string> dataDir;
    std::optional<std::string> timeServer;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool help = false;
    bool version = false;
};

/// Takes both `--name value` and `--name=value`. Throws `std::invalid_argument` with one line for the user.
Options parseOptions(const std::vector<std::string>& arguments);

std::string_view usage();

}  // namespace sarvento
