/*
 * Prepares the data folder in three steps, each of which must succeed: create it, check that it is
 * writable, and lock it.
 */
#include "platform/storage/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace sarvento {
namespace {

std::filesystem::path pathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value == nullptr ? "" : value;
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& path) : path_(std::filesystem::absolute(path)) {
    try {
        std::filesystem::create_directories(path_);
        // An existing folder gets past the line above even if it is read-only. Creating files in
        // it takes search permission as well.
        if (::access(path_.c_str(), W_OK | X_OK) != 0) throw std::system_error(errno, std::generic_category());
        lock_.emplace(path_ / "lock", O_RDWR | O_CREAT);
    } catch (const std::system_error& error) {
        throw std::runtime_error("cannot write to the data folder " + path_.string() + ": " + error.code().message());
    }
    if (!lock_->tryLock()) throw std::runtime_error("another copy is already running on " + path_.string());
}

std::filesystem::path DataFolder::standardPath() {
    // An unset variable gives an empty path, which is not absolute either, so both unset and
    // relative values fall through to `HOME`.
    if (const auto dataHome = pathIn("XDG_DATA_HOME"); dataHome.is_absolute()) return dataHome / "sarvento";
    if (const auto home = pathIn("HOME"); !home.empty()) return home / ".local/share/sarvento";
    throw std::runtime_error("HOME is not set: name a data folder with --data-dir");
}

}  // namespace sarvento
