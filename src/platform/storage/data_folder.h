#pragma once

#include <filesystem>
#include <optional>

#include "platform/system/file.h"

namespace sarvento {

/// The app's private folder, held by one copy of the game at a time: two would overwrite each other's balance.
class DataFolder {
public:
    /// Creates the folder when it is missing. Throws `std::runtime_error` when it cannot be written or is taken.
    explicit DataFolder(const std::filesystem::path& path);

    /// The game's folder in the user's XDG data folder.
    static std::filesystem::path standardPath();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::optional<File> lock_;
};

}  // namespace sarvento
